#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "config/known_row.h"
#include "pack/tables/table_set.h"

// The rules that the game relies on without testing them, so that a bad edit fails the build and not the game. Each
// check stops at the first row that breaks one.
namespace pack {

// All of the checks below but CheckAssets.
void CheckTables(const TableSet& tables);

void CheckTexts(const TableSet& tables);
void CheckCast(const TableSet& tables);
void CheckEconomy(const TableSet& tables);
void CheckFeatures(const TableSet& tables);
void CheckBuffs(const TableSet& tables);
void CheckArena(const TableSet& tables);
void CheckChapters(const TableSet& tables);
void CheckGlobals(const TableSet& tables);
// Every name in the tables and in the game's constants leads to an asset.
void CheckAssets(const Packer& packer, const TableSet& tables);

// What the checks share.

// An amount of gold. The game would read anything but digits with an optional fraction as 0.
void ExpectAmount(const Place& row, std::string_view column, std::string_view text);
// The highest placeholder number in a text plus one, so 0 for a text without any.
int CountArguments(std::string_view text);
// The text exists and, in each language, takes no more arguments than the game hands it.
void RequireText(const TableSet& tables, int id, int arguments, const Place& wantedBy);
// The item exists and is a box.
void RequireBox(const TableSet& tables, int itemId, const Place& wantedBy);
// The characters of the merge chain.
int CountMergeCharacters(const TableSet& tables);

inline bool IsArena(int sceneId) {
    return sceneId != game::KnownRow::STAGE_SCENE && sceneId != game::KnownRow::GACHA_SCENE;
}

template <class T>
bool InRange(T value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    return value >= lowest && value <= highest;
}

// Whether a number is one of an enumeration's values from `first` to `last`.
template <class Enum>
bool IsOneOf(int value, Enum first, Enum last) {
    return InRange(value, static_cast<int>(first), static_cast<int>(last));
}

// Two numbers, the lower one first.
template <class T>
bool IsRange(const std::vector<T>& numbers) {
    return numbers.size() == 2 && numbers[0] <= numbers[1];
}

template <class T>
bool IsVectorOrEmpty(const std::vector<T>& numbers) {
    return numbers.empty() || numbers.size() == 3;
}

}  // namespace pack

#pragma once

#include <algorithm>
#include <deque>
#include <limits>
#include <span>
#include <vector>

#include "data/game_data_types.h"

// Small helpers that the player data uses all over.
namespace game::data {

// What a getter hands out in place of a list before the load.
template <class List>
inline const List EMPTY;

int Count(const auto& list) {
    return static_cast<int>(list.size());
}

bool Contains(const auto& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// False when the id is not there.
inline bool RemoveFirst(std::vector<int>& ids, int id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

// -1 when the queue is empty.
inline int TakeFront(std::deque<int>& ids) {
    if (ids.empty()) return GameDataConst::NONE;
    const int id = ids.front();
    ids.pop_front();
    return id;
}

// The first character and the first blade of their tables are the ones that every profile starts with.
template <class Row>
std::span<const Row> AfterFirst(const std::vector<Row>& rows) {
    return std::span(rows).subspan(rows.empty() ? 0 : 1);
}

// Cuts toward zero. Unlike a cast, it is defined for whatever size a damaged save or a server may come up with.
inline int WholePart(double value) {
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Adds to a stored count, which stops at the largest int: a damaged save may hold that already.
inline int CountUp(int& count, int by = 1) {
    count = count > std::numeric_limits<int>::max() - by ? std::numeric_limits<int>::max() : count + by;
    return count;
}

}  // namespace game::data

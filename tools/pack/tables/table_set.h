#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/all_tables.h"
#include "pack/tables/sheet.h"

namespace pack {

class Packer;

inline constexpr std::array<std::string_view, 2> LANGUAGES{"zh", "en"};

// One for each of LANGUAGES.
template <class T>
using Translated = std::array<T, LANGUAGES.size()>;

struct SensitiveWord : Place {
    std::string word;
};

// Where the words of a language are written, one on a line, within the content.
std::string SensitiveWordsFile(std::string_view language);
// The file that the game reads.
engine::Bytes EncodeSensitiveWords(const std::vector<SensitiveWord>& words);

// Every table as content/tables and content/texts have it. Other recipes may read it too, to fit a map to its scene
// row, say.
struct TableSet {
    // Fails on a file that is not well formed. What the values mean is left to CheckTables.
    explicit TableSet(const Packer& packer);

    void Write(Packer& packer) const;

    // The ids are the same in both languages, as the two come from the same lines.
    void RequireAudio(int id, const Place& wantedBy) const { audios[0].Require(id, wantedBy); }

    Sheet<game::GlobalConfigItem> globals;
    Sheet<game::ChannelConfigItem> channels;
    Sheet<game::AbtestConfigItem> abTests;

    Sheet<game::PlayerConfigItem> players;
    Sheet<game::WeaponConfigItem> weapons;
    Sheet<game::ModelConfigItem> models;

    Sheet<game::MergeSystemConfigItem> mergeLevels;
    Sheet<game::RoleMergeConfigItem> mergeStages;
    Sheet<game::WeaponForgeConfigItem> forgeLevels;
    Sheet<game::LevelConfigItem> levels;
    Sheet<game::LevelExpendConfigItem> summedLevels;

    Sheet<game::SevendayConfigItem> signInDays;
    Sheet<game::GachaConfigItem> gachaPrizes;
    Sheet<game::AchievementConfigItem> achievements;

    Sheet<game::BattleConfigItem> arenaTunings;
    Sheet<game::ItemConfigItem> items;
    Sheet<game::RobotConfigItem> robots;
    Sheet<game::SceneConfigItem> scenes;
    Sheet<game::SceneConfigItem> compareScenes;
    Sheet<game::SceneUnlockConfigItem> sceneCards;
    Sheet<game::BuffConfigItem> buffs;
    Sheet<game::BuffGroupConfigItem> buffGroups;
    Sheet<game::BuffunlockConfigItem> buffUnlocks;
    Sheet<game::StarKillConfigItem> killScores;
    Sheet<game::StarRankConfigItem> rankScores;
    Sheet<game::CommentConfigItem> comments;
    Sheet<game::DanConfigItem> dans;

    Sheet<game::ChapterConfigItem> chapters;
    Sheet<game::ChapterUnlockConfigItem> chapterCards;
    Sheet<game::ChapterRewardConfigItem> chapterRewards;
    Sheet<game::BuildingConfigItem> buildings;
    Sheet<game::AttributeConfigItem> monsters;
    Sheet<game::RoleAttributeConfigItem> roleAttributes;
    Sheet<game::RpgSkillConfigItem> skills;

    Translated<Sheet<game::LanguageConfigItem>> texts;
    Translated<Sheet<game::AudioConfigItem>> audios;
    Translated<Sheet<game::RandomNameConfigItem>> robotNames;
    Translated<Sheet<game::SubtitleConfigItem>> taunts;
    Translated<Sheet<game::RpgsubtitleConfigItem>> battleCries;
    Translated<std::vector<SensitiveWord>> sensitiveWords;
};

}  // namespace pack

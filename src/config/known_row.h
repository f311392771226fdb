#pragma once

// The table rows that the code asks for by id. The packer fails the build when one of them is missing.
namespace game::KnownRow {

inline constexpr int FALLBACK_SKIN = 1;
inline constexpr int DEFAULT_TEAM_SKIN = 4;
inline constexpr int GACHA_PRESENTER_SKIN = 88;
inline constexpr int SKILL_GIVER_SKIN = 92;
inline constexpr int FORGE_WORKER_SKIN = 1001;
inline constexpr int EXTRA_FORGE_WORKER_SKIN = 1002;

// Stands for empty hands, so the blade table must not have it.
inline constexpr int NO_WEAPON = 0;
inline constexpr int START_WEAPON = 1;

inline constexpr int FALLBACK_ARENA_SCENE = 4;
inline constexpr int STAGE_SCENE = 10;
inline constexpr int GACHA_SCENE = 18;

inline constexpr int ARENA_TUNING = 1;
inline constexpr int GACHA_BOX_ITEM = 183;
inline constexpr int FIRST_GACHA_BUFF_GROUP = 8;
inline constexpr int FIRST_BUFF_UNLOCK = 1;
// In both star tables: the score of every kill count or rank without a row of its own.
inline constexpr int FALLBACK_STAR_SCORE = -1;

inline constexpr int DEFAULT_SKIN_ATTRIBUTE = 20;
inline constexpr int DEFAULT_WEAPON_ATTRIBUTE = 81;
// The developer tools and the recording build jump here.
inline constexpr int LAST_CHAPTER = 1050;

inline constexpr int BATTLE_BUFF_AB_TEST = 1;
inline constexpr int BATTLE_TIME_AB_TEST = 2;
inline constexpr int SLASH_ADS_AB_TEST = 3;

inline constexpr int DEFAULT_CHANNEL = 0;
inline constexpr int STORE_LOGO_CHANNEL = 10;

}  // namespace game::KnownRow

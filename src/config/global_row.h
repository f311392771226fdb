#pragma once

// The rows of the global table, which holds all loose tuning. A row has a text, an integer and a float, of which the
// game reads one; the groups below say which. In a text, "_" separates entries and ":" the numbers of an entry.
namespace game::GlobalRow {

// Read with GetFloatValue. Times are in seconds.
inline constexpr int AD_GOLD_RATE = 1303;
inline constexpr int RESUME_PROTECT_TIME = 1305;
inline constexpr int BORN_POS_RADIUS = 1402;
inline constexpr int NEWER_PROTECT = 1403;           // match time below which the player is a newcomer
inline constexpr int FULL_SCREEN_AD_PROTECT = 1404;  // match time below which no full-screen advertisement shows
inline constexpr int FULL_SCREEN_AD_CD = 1405;
inline constexpr int OFFLINE_NOTE_MIN_TIME = 1514;  // after a shorter absence the gold is collected silently
inline constexpr int GOLD_OUTPUT_BASE_PARAM = 1516;
inline constexpr int ONLINE_POPUP_TIME = 1517;
inline constexpr int FORGE_EGG_INIT_TIME = 1520;
inline constexpr int FLASH_CHECK_DELAY = 1529;  // "flash" is the board's quick replay of the time away
inline constexpr int FLASH_MOVE_SPEED = 1530;
inline constexpr int FLASH_CHECK_TIME = 1531;
inline constexpr int FLASH_CHECK_PARAM = 1532;
inline constexpr int FLASH_ANI_SPEED = 1533;
inline constexpr int GACHA_NORMAL_CD = 1538;
inline constexpr int FORGE_PUSH_MIN_TIME = 1539;
inline constexpr int CAPTAIN_DASH_DIS = 1547;
inline constexpr int SOLIDER_DASH_DIS = 1548;
inline constexpr int NORMAL_MONSTER_ANIM_SPEED = 1555;
inline constexpr int ELITE_MONSTER_ANIM_SPEED = 1556;
inline constexpr int BOSS_MONSTER_ANIM_SPEED = 1557;
inline constexpr int TEAMMATE_ANIM_SPEED = 1558;
inline constexpr int CAPTAIN_ANIM_SPEED = 1559;
inline constexpr int GACHA_RPG_BATTLE_CD = 1560;
inline constexpr int GACHA_MATCH_TIME_TOTAL = 1562;
inline constexpr int CHAPTER_REPEAT_GOLD_RATE = 1564;
inline constexpr int BATTLE_TALK_RATE = 1568;
inline constexpr int NEWER_SLASH_CD = 1603;  // a "slash" is a full-screen advertisement
inline constexpr int SLASH_CD = 1604;
inline constexpr int MERGE_EGG_DEFAULT_COOLDOWN = 3003;
inline constexpr int ROLE_EGG_WEIGHT = 3006;
inline constexpr int GOLD_EGG_WEIGHT = 3007;
inline constexpr int FORGE_EGG_DEFAULT_COOLDOWN = 3009;
inline constexpr int SHOW_MERGE_ROLE_PERCENT = 3014;  // the share of the board that must be free for a character egg

// Read with GetIntValue.
inline constexpr int OFFLINE_REWARD_MULTIPLE = 1401;
inline constexpr int MULTIPLE_REWARD_MIN_GOLD = 1501;
inline constexpr int WATCH_VIDEO_PARAM = 1519;  // videos a day after which eggs take longer to come
inline constexpr int SHOW_GOLD_EGG_MIN_LIMIT = 1521;
inline constexpr int MERGE_EGG_LEVEL_LIMIT = 1522;
inline constexpr int FORGE_EGG_LEVEL_LIMIT = 1523;
inline constexpr int ONLINE_REWARD_MULTIPLE = 1526;
inline constexpr int DAILY_MAX_AD_COUNT = 1527;
inline constexpr int DAILY_GACHA_TOTAL = 1537;
inline constexpr int MAX_STAMINA = 1550;
inline constexpr int RPG_BATTLE_UNLOCK_LEVEL = 1552;     // characters owned
inline constexpr int UPGRADE_SKILL_UNLOCK_LEVEL = 1553;  // a chapter id
inline constexpr int STAMINA_OFFER_AMOUNT = 1554;
inline constexpr int GACHA_MATCH_COUNT_TOTAL = 1561;
inline constexpr int CHAPTER_REWARD_MULTIPLE = 1563;
inline constexpr int EXTRA_GOLD_TOTAL = 1565;
inline constexpr int BASE_STAMINA = 1566;
inline constexpr int SMART_BATTLE_MIN_CHAPTER = 1569;
inline constexpr int SMART_BATTLE_SHOWN_NUMBER = 1570;
inline constexpr int CHECK_SERVER_TIME = 1571;
inline constexpr int RESET_SLASH_CD_BY_REWARD_VIDEO = 1605;

// Read with GetTextValue.
inline constexpr int FORGE_SPEED_UP_LEVELS = 1503;     // Level:Speed:Time:MoveSpeed:AniSpeed for each
inline constexpr int MERGE_SPEED_UP_LEVELS = 1504;     // Level:Speed:Time:MoveSpeed:AniSpeed:MergeDelay for each
inline constexpr int WORKER_EGG = 1505;                // Id:Time:Cooldown, the id being an item row
inline constexpr int ROLE_EGG = 1506;                  // likewise
inline constexpr int GOLD_EGG = 1507;                  // likewise
inline constexpr int FORGE_LAZY_TIME_RANGE = 1509;     // lowest_highest
inline constexpr int FORGE_LAZY_PERCENT_RANGE = 1510;  // lowest_highest
inline constexpr int ONLINE_OUTPUT_TIERS = 1518;       // Time:Percent for each, times rising
inline constexpr int OFFLINE_OUTPUT_TIERS_1 = 1515;    // likewise; later stages of the board use the next three
inline constexpr int OFFLINE_OUTPUT_TIERS_2 = 1534;
inline constexpr int OFFLINE_OUTPUT_TIERS_3 = 1535;
inline constexpr int OFFLINE_OUTPUT_TIERS_4 = 1536;
inline constexpr int MONSTER_SCALES = 1546;  // normal_elite_boss

// Read with GetFloatArr.
inline constexpr int CAPTAIN_EXTRA_RATES = 1540;  // hit points, attack
inline constexpr int ELITE_EXTRA_RATES = 1541;
inline constexpr int BOSS_EXTRA_RATES = 1542;
inline constexpr int SPECIAL_SKIN_EXTRA_RATES = 1549;
inline constexpr int STAMINA_RECOVER = 1551;     // seconds, amount
inline constexpr int SCENE_UNLOCK_STARS = 1567;  // by scene-unlock id; negative means never

}  // namespace game::GlobalRow

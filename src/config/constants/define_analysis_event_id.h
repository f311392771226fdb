/*
 * Gives the code one constant for each analytics event name, so that a report isn't keyed by a
 * string typed at the call. The constant and its text can differ widely, as GAME_LOST and
 * "progress" do, so look for an event in the reports by its text. Renaming a constant affects only
 * the code, while changing a text starts a new series in the reports and cuts off the old one.
 */
#pragma once

namespace game {

// The analytics events. Reports are keyed by these names, so their misspellings stay.
struct DefineAnalysisEventId {
    static constexpr const char* GAME_REGISTER = "regist";
    static constexpr const char* GAME_LOGIN = "login";
    static constexpr const char* GAME_ONLINE = "online";
    // Reported as "progress", a key that gives no hint of the constant's name.
    static constexpr const char* GAME_LOST = "progress";
    static constexpr const char* PLAYER_GAME_TIME = "player_game_time";
    static constexpr const char* MATCH_DATA = "match_data";
    static constexpr const char* MATCH_AI_DATA = "match_ai_data";
    static constexpr const char* PLAYER_OFFLINE_GOLD = "player_offline_gold";
    static constexpr const char* PLAYER_EARN_GOLD = "player_earn_gold";
    static constexpr const char* PLAYER_EXPEND_GOLD = "player_expend_gold";
    static constexpr const char* PLAYER_MOVESPEED_LEVEL = "player_movespeed_level";
    static constexpr const char* PLAYER_ATTACK_LEVEL = "player_expend_level";
    static constexpr const char* PLAYER_OFFLINE_LEVEL = "player_offline_level";
    static constexpr const char* PLAYER_UNLOCK_WEAPON = "player_unlock_weapon";
    static constexpr const char* PLAYER_UNLOCK_SKIN = "player_unlock_skin";
    // The key says "star" where the constant says START; the same holds for the next one.
    static constexpr const char* PLAYER_EARN_START = "player_earn_star";
    static constexpr const char* PLAYER_EARN_START_NEW = "player_earn_star_new";
    // Its key, "advertise", lacks the player prefix that most of its neighbours have;
    // PLAYER_AD_ERROR extends it to "advertise_error".
    static constexpr const char* PLAYER_CLICK_AD = "advertise";
    static constexpr const char* PLAYER_SYNC_GOLD = "sync_gold";
    static constexpr const char* PLAYER_WEAPON_FORGE_END = "player_weapon_forge_end";
    static constexpr const char* PLAYER_WEAPON_EQUIP = "player_weapon_equip";
    static constexpr const char* PLAYER_SKIN_EQUIP = "player_skin_equip";
    // Not the same event as PLAYER_UNLOCK_SKIN: "player_skin_unlock" and "player_unlock_skin" are
    // separate keys, and using one for the other would split the counts.
    static constexpr const char* PLAYER_SKIN_UNLOCK = "player_skin_unlock";
    static constexpr const char* PLAYER_GUIDE_STEP_BEGIN = "player_guide_step_begin";
    static constexpr const char* PLAYER_GUIDE_STEP_END = "player_guide_step_end";
    static constexpr const char* PLAYER_GUIDE_STEP_PASS = "player_guide_step_pass";
    static constexpr const char* PLAYER_GUIDE_SKIP = "player_guide_skip";
    static constexpr const char* PLAYER_SELECT_SCENE = "player_select_scene";
    static constexpr const char* PLAYER_SWAP_SKIN = "player_swap_skin";
    static constexpr const char* PLAYER_SWAP_WEAPON = "player_swap_weapon";
    static constexpr const char* PLAYER_AD_ERROR = "advertise_error";
    // "cliked" is part of the key here and in the other events that end so, and correcting it
    // would break the link with earlier reports.
    static constexpr const char* PLAYER_FORGE_CLIKED = "player_forge_cliked";
    static constexpr const char* PLAYER_SKIN_CLIKED = "player_skin_cliked";
    static constexpr const char* GACHA_CLOSE = "gacha_close";
    static constexpr const char* GACHA_CLOSE_BATTLE = "gacha_close_battle";
    // Belongs with the guide step events above, though it is listed apart from them.
    static constexpr const char* PLAYER_GUIDE_STEP_PRE = "player_guide_step_pre";
    static constexpr const char* GAME_UID = "game_uid";
    static constexpr const char* PLAYER_RPG_BATTLE_CLIKED = "player_rpg_battle_cliked";
    static constexpr const char* PLAYER_UPGRADE_SKILL_CLIKED = "player_upgrade_skill_cliked";
    static constexpr const char* PLAYER_RPG_BATTLE_CHAPTER_PASS = "player_rpg_battle_chapter_pass";
    static constexpr const char* PLAYER_RPG_BATTLE_CHAPTER_ENTER = "player_rpg_battle_chapter_enter";
    static constexpr const char* PLAYER_RPG_BATTLE_CHAPTER_FAILED = "player_rpg_battle_chapter_failed";
    static constexpr const char* GAME_TIME_CHEAT = "game_time_cheat";
    static constexpr const char* GAME_NET_ERROR = "game_net_error";
    static constexpr const char* GAME_SERVER_FILE_ERROR = "game_server_file_error";
};

}  // namespace game

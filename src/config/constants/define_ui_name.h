/*
 * Gives the game's window prefabs compile-time names, so that the code that opens a window and the
 * code that closes it can use the same asset path. The members are static constexpr pointers to
 * string literals: they need no instance and no set-up order, and stay valid for the whole run.
 * The compiler checks a constant's name but not the path behind it, so a mistyped path still
 * builds. Since these are plain char pointers, == between two of them compares addresses; compare
 * the text instead, for example through std::string_view.
 */
#pragma once

namespace game {

// A window is shown, refreshed and hidden by the path of its asset.
struct DefineUIName {
    static constexpr const char* UI_GAME_START = "data/ui/ui_game_start.prefab";
    static constexpr const char* UI_FORG_WEAPON = "data/ui/ui_forg_weapon.prefab";
    static constexpr const char* UI_GAME_INFO = "data/ui/ui_game_info.prefab";
    static constexpr const char* UI_GAME_OVER = "data/ui/ui_game_over.prefab";
    static constexpr const char* UI_JOYSTICK = "data/ui/ui_joystick.prefab";
    static constexpr const char* UI_PLAYER_INFO = "data/ui/ui_player_info.prefab";
    static constexpr const char* UI_UNLOCK_SKIN = "data/ui/ui_unlock_skin.prefab";
    static constexpr const char* UI_GAME_REVIVE = "data/ui/ui_game_revive.prefab";
    static constexpr const char* UI_OFFLINE_NOTE = "data/ui/ui_offline_note.prefab";
    static constexpr const char* UI_GAME_PREPARE = "data/ui/ui_game_prepare.prefab";
    // The asset name is plural, ui_game_buffs, so the path can't be worked out from the constant's
    // name.
    static constexpr const char* UI_GAME_BUFF = "data/ui/ui_game_buffs.prefab";
    static constexpr const char* UI_SELECT_BATTLE = "data/ui/ui_select_battle.prefab";
    static constexpr const char* UI_BUFF_POPUP = "data/ui/ui_buff_popup.prefab";
    // Plural in the path here too.
    static constexpr const char* UI_GAME_SETTING = "data/ui/ui_game_settings.prefab";
    static constexpr const char* UI_UNLOCK_POPUP = "data/ui/ui_unlock_popup.prefab";
    static constexpr const char* UI_GAME_NOTICE = "data/ui/ui_game_notice.prefab";
    static constexpr const char* UI_GAME_GUIDE = "data/ui/ui_game_guide.prefab";
    static constexpr const char* UI_TEST_RECORD = "data/ui/ui_test_record.prefab";
    // The path has "sevenday" as one word, without the constant's second underscore.
    static constexpr const char* UI_SEVEN_DAY = "data/ui/ui_sevenday.prefab";
    static constexpr const char* UI_GAME_GACHA = "data/ui/ui_game_gacha.prefab";
    static constexpr const char* UI_BATTLE_DYNAMIC = "data/ui/ui_battle_dynamic.prefab";
    static constexpr const char* UI_HPBAR = "data/ui/ui_hpbar.prefab";
    static constexpr const char* UI_DAMAGE = "data/ui/ui_damage.prefab";
    static constexpr const char* UI_BATTLE_CAMERA_OPERATION = "data/ui/ui_battle_camera_operation.prefab";
    static constexpr const char* UI_RPG_GETSKILL = "data/ui/ui_rpg_getskill.prefab";
    static constexpr const char* UI_RPG_UPGRADESKILL = "data/ui/ui_rpg_upgradeskill.prefab";
    static constexpr const char* UI_BATTLE_MAIN = "data/ui/ui_battle_main.prefab";
    static constexpr const char* UI_SELECT_CHAPTER = "data/ui/ui_select_chapter.prefab";
    static constexpr const char* UI_CHAPTER_OVER = "data/ui/ui_chapter_over.prefab";
    static constexpr const char* UI_RPG_PAUSE = "data/ui/ui_rpg_pause.prefab";
    static constexpr const char* UI_LOADING = "data/ui/ui_loading.prefab";
    static constexpr const char* UI_CONNECTING = "data/ui/ui_connecting.prefab";
    static constexpr const char* UI_BATTLE_SMART = "data/ui/ui_battle_smart.prefab";
};

}  // namespace game

#pragma once

#include <string>

#include "core/game_text.h"

// What the files of the home window share.
namespace game::home {

inline constexpr const char* BTN_START = "bottom_panel_2/btn_start";
inline constexpr const char* BTN_BUFF_START = "bottom_panel_2/btn_buffStart";
inline constexpr const char* BTN_CHANNEL_LINK = "right_panel/btn_oppoLink";
inline constexpr const char* BTN_FORGE = "bottom_panel/btn_forg_weapon";
inline constexpr const char* BTN_BOARD = "bottom_panel/btn_unlock_skin";
inline constexpr const char* BTN_SCENES = "bottom_panel/btn_select_battle";
inline constexpr const char* BTN_SKILLS = "bottom_panel/btn_skill_upgrade";
inline constexpr const char* BTN_CHAPTERS = "bottom_panel/btn_rpg_battle";

// Fills a text with the name of the chapter that opens the skill upgrades. Empty when there is no such chapter.
std::string WithSkillChapter(const GameText& text);

}  // namespace game::home

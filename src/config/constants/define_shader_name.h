/*
 * Names the shaders for materials made in code; these are shader names with slashes in them, not
 * file paths.
 */
#pragma once

namespace game {

// The shaders of the materials that the code makes.
struct DefineShaderName {
    static constexpr const char* PLAYER_ENTITY_TOON = "Dawnmoth/Dawnmoth_StandardPBR01";
    // An alias, so a change to the player's shader changes the weapons' too. MAP_SCALE_NOTICE
    // follows ATTACK_NOTICE_COLOR_ALPHA likewise.
    static constexpr const char* WEAPON_ENTITY_TOON = PLAYER_ENTITY_TOON;
    static constexpr const char* ITEM_TEXTURE_COLOR = "Zelth/Zelth_Texture_Color";
    static constexpr const char* ATTACK_NOTICE_COLOR_ALPHA = "Zelth/Zelth_Color_Alpha_NoZWrite";
    static constexpr const char* MAP_SCALE_NOTICE = ATTACK_NOTICE_COLOR_ALPHA;
    static constexpr const char* UI_GREY = "Zelth/UI/Default Grey";
    static constexpr const char* TRAIL = "Zelth/Alpha_Blended";
    static constexpr const char* UI_FLASH = "Zelth/Zelth_Texture_Light";
    static constexpr const char* UI_GLOW = "Zelth/Zelth_Color_Glow";
};

}  // namespace game

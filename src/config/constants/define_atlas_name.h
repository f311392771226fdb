#pragma once

namespace game {

// Sprite atlases and the title pictures. LocallizationSystem picks from the pairs that depend on the language.
struct DefineAtlasName {
    static constexpr const char* UI_LOGO_PATH_EN = "data/textures/logo_en.png";
    static constexpr const char* UI_LOGO_PATH_ZH = "data/textures/logo_zh.png";
    static constexpr const char* UI_MAIN_PATH_EN = "data/atlas/ui_en.png";
    static constexpr const char* UI_MAIN_PATH_ZH = "data/atlas/ui_zh.png";
    static constexpr const char* ICON_BUFF_PATH = "data/atlas/ui_icons.png";
    static constexpr const char* ICON_EMOJI_PATH = "data/atlas/ui_face.png";
    static constexpr const char* ICON_UI_ALL = "data/atlas/ui_all.png";
    static constexpr const char* ICON_UI_ALL_SUB = "data/atlas/ui_all_sub.png";
};

}  // namespace game

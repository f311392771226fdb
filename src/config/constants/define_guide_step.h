#pragma once

namespace game {

// The steps of the tutorial. The codes go out with analytics events, so they never change.
struct DefineGuideStep {
    static constexpr int GS_NONE = -1;
    static constexpr int GS_UNLOCK_SKIN_SELECT = 1000;
    static constexpr int GS_UNLOCK_SKIN_BUY = 1001;
    static constexpr int GS_UNLOCK_SKIN_SPEEDUP = 1002;
    static constexpr int GS_UNLOCK_SKIN_EGG = 1003;
    static constexpr int GS_WEAPON_SELECT = 2000;
    static constexpr int GS_WEAPON_BUY = 2001;
    static constexpr int GS_WEAPON_SPEEDUP = 2002;
    static constexpr int GS_WEAPON_EGG = 2003;
    static constexpr int GS_SCENE_SELECT = 3000;
    static constexpr int GS_RPG_BATTLE = 4000;
    static constexpr int GS_UPGRADE_SKILL = 5000;
};

}  // namespace game

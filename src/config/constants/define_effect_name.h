/*
 * Lists the prefab paths of the particle effects that the code starts itself. They are plain text,
 * so moving or renaming a prefab means changing its path here too.
 */
#pragma once

#include <array>

namespace game {

// The particle effects that the code starts by itself. Those of buffs are named by the buff table.
struct DefineEffectName {
    static constexpr const char* HIT1 = "data/effects/coins_1.prefab";
    static constexpr const char* HIT2 = "data/effects/coins_2.prefab";
    static constexpr const char* HIT3 = "data/effects/coins_3.prefab";
    static constexpr const char* HIT_FINAL = "data/effects/coins_3fast.prefab";
    static constexpr const char* HIT_FLOOR = "data/effects/scar.prefab";
    static constexpr const char* PLAYER_DIE = "data/effects/char_brust.prefab";
    static constexpr const char* PLAYER_MERGE = "data/effects/char_heartbrust.prefab";
    static constexpr const char* BOX_HIT = "data/effects/columnfx.prefab";
    static constexpr const char* BUFF_NOTICE = "data/effects/groundcircle.prefab";
    static constexpr const char* UI_GLOW = "data/effects/glowui.prefab";
    static constexpr const char* SHOW_FORGE_WEAPON = "data/effects/hit_base.prefab";
    static constexpr const char* CAPTAIN_EFFECT = "data/effects/Captain_FX.prefab";
    // Built from the constants above, which must be declared first, so a new path for HIT1 to HIT3
    // carries over. HIT_FINAL is not among them; valid indices are 0 to 2.
    static constexpr std::array<const char*, 3> DISAPPEAR_ARR{HIT1, HIT2, HIT3};
};

}  // namespace game

#pragma once

namespace game {

// The attributes of a fighter in the chapter battle. The two revives are only what a skill can do, and index nothing.
enum class EBattlePlayerAttribute {
    None = -1,
    MoveSpeed,
    DashSpeed,
    Atk,
    AtkSpeed,
    Hp,
    HpMax,
    AtkDis,
    CritRate,
    CriteDamage,
    Max,
    ReviveCaptain = 100,
    ReviveTeamate = 101
};

}  // namespace game

#pragma once

namespace game {

// An object's layer decides what it collides with and which cameras draw it.
struct DefineLayer {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Player = 8;
    static constexpr int Weapon = 9;
    static constexpr int Item = 10;
    static constexpr int Effect = 11;
    static constexpr int Ground = 12;
    static constexpr int Wall = 13;
    static constexpr int UIEffect = 14;
    static constexpr int UIModelEffect_Light = 15;
    static constexpr int UIModelEffect_NoLight = 16;
    static constexpr int SliceItem = 17;
    static constexpr int NoCollisionWeapon = 18;
    static constexpr int ShowEgg = 19;
    static constexpr int PlayerTeam = 20;
    static constexpr int WeaponTeam = 21;
    static constexpr int Hidden = 31;
};

}  // namespace game

#pragma once

namespace game {

// The boosts and gifts that the screens around the arena offer.
enum class BuffType {
    None,
    ForgeSpeedUp,
    ForgeExtraWorkers,
    MergeSpeedUp,
    MergeGold,
    MergeExtraRole,
    MergeExtraGold,
    WeaponLevelReward,
    SkinLevelReward,
    AddEnergy,
};

}  // namespace game

/*
 * Parses the forge's big-number columns once on load and draws blade groups by weight.
 */
#include "config/economy/weapon_forge_config.h"

#include "engine/scene/random.h"

using super_calculator::BigNumber;

namespace game {

void WeaponForgeConfigItem::Init() {
    _price = BigNumber(price);
    _incomeAddParam = BigNumber(incomeAddParam);
    _offlineOutput = BigNumber(offlineOutput);
}

int WeaponForgeConfigItem::GetRandomGroup(const std::set<int>& checkRange) const {
    int sum = 0;
    for (int group : checkRange) sum += EntryOr(randomPriority, group, 0);

    // With all weights 0 the draw stays 0, no group takes it below 0, and the result is -1.
    int draw = sum > 0 ? engine::Random::Range(0, sum) : 0;
    for (int group : checkRange) {
        // Weights 10 and 30 with a draw of 25: 15 is left, then -15, so the second group wins.
        draw -= EntryOr(randomPriority, group, 0);
        if (draw < 0) return group;
    }
    return -1;
}

WeaponForgeConfig::WeaponForgeConfig()
    : ProgressTable(TablePath(NAME), {.duplicate = "The forge table has id {0} again in row {1}"}) {}

}  // namespace game

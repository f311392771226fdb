/*
 * Derives a buff's trail colour from its row and yields its strength, fixed or random.
 */
#include "config/buffs/buff_config.h"

#include "engine/scene/random.h"

namespace game {

void BuffConfigItem::Init() {
    const std::vector<float>& rgba = weaponTrailColors;
    // Fewer than four numbers give white; numbers after the fourth are ignored.
    _weaponTrailColor = rgba.size() >= 4 ? engine::Color{rgba[0], rgba[1], rgba[2], rgba[3]} : engine::WHITE;
}

float BuffConfigItem::GetModifyValue() const {
    // A single value is returned as it stands, and an empty list gives 0.
    if (modifyValue.size() < 2) return EntryOr(modifyValue, 0, 0);
    return engine::Random::Range(modifyValue[0], modifyValue[1]);
}

BuffConfig::BuffConfig() : KeyedTable(TablePath(NAME), {.duplicate = "buff config the buff id = {0} is exists"}) {}

}  // namespace game

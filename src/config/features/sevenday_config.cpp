/*
 * Serves the sign-in days by row order and fills in defaults for rewards that lack a pose.
 */
#include "config/features/sevenday_config.h"

#include "config/table/row_values.h"

namespace game {

constexpr float DEFAULT_REWARD_SCALE = 0.4f;

engine::Vec3 SevendayConfigItem::GetPosition(int index) const {
    return LeadingVector(EntryOr(positions, index, {}));
}

float SevendayConfigItem::GetScale(int index) const {
    return EntryOr(scales, index, DEFAULT_REWARD_SCALE);
}

float SevendayConfigItem::GetRotateAngle(int index) const {
    return EntryOr(rotateAngles, index, 0);
}

SevendayConfig::SevendayConfig() : RowTable(TablePath(NAME)) {}

const SevendayConfigItem* SevendayConfig::GetItemByIndex(int index) const {
    // Index 7 of a seven-row table gives null.
    return EntryOr(_rewards, index, nullptr);
}

void SevendayConfig::Index(std::vector<Row>& rows) {
    // Keeps addresses into `rows`, so that vector must not reallocate while the list is in use.
    for (const Row& row : rows) _rewards.push_back(&row);
}

}  // namespace game

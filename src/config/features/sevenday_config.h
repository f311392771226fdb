#pragma once

#include "config/table/row_table.h"
#include "engine/base/maths.h"

namespace game {

enum class ESevenDayRewardType { None, Gold, Star, Skin, Weapon, Max };

// The rewards of one sign-in day, and how the window poses the model of each.
struct SevendayConfigItem {
    int id = 0;
    // For each reward its ESevenDayRewardType, then an amount, a character id or a blade id.
    std::vector<std::vector<int>> reward;
    std::vector<float> scales;
    std::vector<std::vector<float>> positions;
    std::vector<float> rotateAngles;

    TABLE_COLUMNS(id, reward, scales, positions, rotateAngles)

    // Each has a default for a reward that the row does not pose.
    engine::Vec3 GetPosition(int index) const;
    float GetScale(int index) const;
    float GetRotateAngle(int index) const;
};

// The seven-day sign-in. The place of a row, not its id, says which day it is.
class SevendayConfig : public RowTable<SevendayConfigItem> {
public:
    static constexpr std::string_view NAME = "sevendayconfig";

    SevendayConfig();

    void UnInitialize() override { _rewards.clear(); }

    const RowList& Rewards() const { return _rewards; }
    // Index 0 is the first day. Null outside the table.
    const SevendayConfigItem* GetItemByIndex(int index) const;

private:
    void Index(std::vector<Row>& rows) override;

    RowList _rewards;
};

}  // namespace game

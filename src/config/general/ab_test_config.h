#pragma once

#include "config/table/row_table.h"

namespace game {

struct AbtestConfigItem {
    int id = 0;
    std::vector<float> weights;  // of each group, the first one first
    int influenceOldUser = 0;    // the group of a player whose profile is older than the test
    int close = 0;               // 1: the test is over

    TABLE_COLUMNS(id, weights, influenceOldUser, close)
};

// The A/B tests and how they divide the players.
class ABTestConfig : public KeyedTable<AbtestConfigItem> {
public:
    static constexpr std::string_view NAME = "abtestconfig";

    ABTestConfig();

    const AbtestConfigItem* GetConfigItem(int id) const { return GetItem(id); }
    // Draws a group, taking the weights as chances out of 1. Group 0 when the draw or the id finds nothing.
    int RandomIndex(int id) const;
};

}  // namespace game

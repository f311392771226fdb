#pragma once

#include "config/table/row_table.h"

namespace game {

// A Normal item can be cut, a Barrier throws the attacker back, a Show item is decoration and a Box gives a buff.
enum class EItemType { None, Normal, Barrier, Show, Box, Max };

struct ItemConfigItem {
    int id = 0;
    float pp = 0;              // its worth, for hit points and for blade growth
    std::vector<int> hpRange;  // the lowest and highest multiple of `pp`
    float destroyExtraRate = 0;
    int itemType = 0;  // an EItemType
    int modelId = 0;
    std::vector<float> explosionAreas;
    std::vector<float> explosionForce;
    std::vector<float> explosionPower;
    std::vector<float> explosionRadius;
    std::vector<float> explosionUpModifier;
    float baseMass = 0;
    float disappearPercent = 0;  // a piece with a smaller share of the mass vanishes
    std::vector<int> buffs;      // a box gives the first

    TABLE_COLUMNS(id, pp, hpRange, destroyExtraRate, itemType, modelId, explosionAreas, explosionForce, explosionPower,
                  explosionRadius, explosionUpModifier, baseMass, disappearPercent, buffs)

    EItemType Type() const { return static_cast<EItemType>(itemType); }
};

// The things that stand on a map, and the eggs and chests of the stage.
class ItemConfig : public KeyedTable<ItemConfigItem> {
public:
    static constexpr std::string_view NAME = "itemconfig";

    ItemConfig();
};

}  // namespace game

#pragma once

#include "config/table/row_table.h"
#include "engine/base/maths.h"

namespace game {

// A buff changes an attribute, forces a state, or calls two copies of the character to its side.
enum class EBuffType { None, ChangeAttribute, ChangeState, Harmonic };
enum class EBuffContinueType { None, Time, Fixed };
enum class EBuffAttribute { None, MoveSpeed, AttackRate, WeaponLengthRate, SliceItemAddRate, AttackPlayerScaleRate };
enum class EBuffModifyPattern { None, Fixed, Percent };

struct BuffConfigItem {
    // In place of an effect's path: show the trail of the character or the blade.
    static constexpr std::string_view TRAIL_EFFECT = "SP_Trial";

    int id = 0;
    int buffType = 0;      // an EBuffType
    int continueType = 0;  // an EBuffContinueType
    float continueParam = 0;
    int attrType = 0;                // an EBuffAttribute, or the state to force
    int modifyType = 0;              // an EBuffModifyPattern
    std::vector<float> modifyValue;  // one value, or a range to draw from
    std::string icon;
    std::string playerEffect;
    std::string weaponEffect;
    std::vector<float> weaponTrailColors;
    int isFollow = 0;  // 1: the effects move with their owner
    int buffdescr = 0;
    int buffGroupID = 0;  // a buff renews one of the same group instead of adding to it

    TABLE_COLUMNS(id, buffType, continueType, continueParam, attrType, modifyType, modifyValue, icon, playerEffect,
                  weaponEffect, weaponTrailColors, isFollow, buffdescr, buffGroupID)
    void Init();

    EBuffType BuffType() const { return static_cast<EBuffType>(buffType); }
    EBuffContinueType BuffContinueType() const { return static_cast<EBuffContinueType>(continueType); }
    EBuffAttribute AttributeType() const { return static_cast<EBuffAttribute>(attrType); }
    EBuffModifyPattern ModifyPattern() const { return static_cast<EBuffModifyPattern>(modifyType); }
    // Seconds, or -1 for a buff that is not timed.
    float ContinueTime() const { return BuffContinueType() == EBuffContinueType::Time ? continueParam : -1.0f; }
    const engine::Color& WeaponTrailColor() const { return _weaponTrailColor; }
    // A range is drawn from anew at every call.
    float GetModifyValue() const;

private:
    engine::Color _weaponTrailColor;
};

// The powers that boxes and the gacha give in the arena.
class BuffConfig : public KeyedTable<BuffConfigItem> {
public:
    static constexpr std::string_view NAME = "buffconfig";

    BuffConfig();
};

}  // namespace game

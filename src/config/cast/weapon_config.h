#pragma once

#include "config/cast/get_source.h"
#include "config/table/row_table.h"
#include "engine/base/maths.h"

namespace game {

struct WeaponConfigItem {
    int id = 0;
    std::string name;
    int modelId = 0;
    float collideRate = 0;  // makes the collider longer than the blade, the more so the smaller it is
    float addAttackRate = 0;
    float unlockTime = 0;  // 0 or less: owned from the start
    int descId = 0;
    std::vector<int> audios;  // rows of the audio table, played in turn
    std::vector<float> rotation;
    int randomLevelGroup = 0;  // which weight of a forge row applies; -1: never forged
    int onSell = 0;            // a GetSource

    TABLE_COLUMNS(id, name, modelId, collideRate, addAttackRate, unlockTime, descId, audios, rotation, randomLevelGroup,
                  onSell)
    void Init();

    const engine::Quat& LocalRotation() const { return _localRotation; }
    game::GetSource GetSource() const { return static_cast<game::GetSource>(onSell); }
    // Whether the forge can turn it out.
    bool IsForged() const { return GetSource() == game::GetSource::Game && randomLevelGroup != -1; }

private:
    engine::Quat _localRotation;
};

// The blades.
class WeaponConfig : public SortedTable<WeaponConfigItem> {
public:
    static constexpr std::string_view NAME = "weaponconfig";

    WeaponConfig();

    // The first blade that needs no unlocking.
    int GetDefaultWeapon() const;
    // The blades that robots and monsters carry: every one in a forge group but the starting blade, group by group.
    std::vector<int> GetSpecialIdLst() const { return _specialLst; }

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    std::vector<int> _specialLst;
};

}  // namespace game

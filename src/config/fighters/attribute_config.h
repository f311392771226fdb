#pragma once

#include "config/table/row_table.h"

namespace game {

class GlobalConfig;

enum class EMonsterType { None, Boss, Elite, Normal, Max };

struct AttributeConfigItem {
    int id = 0;
    float hp = 0;
    float moveSpeed = 0;
    float attackSpeed = 0;
    float attackValue = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    int attributeType = 0;  // an EMonsterType
    float attackRadius = 0;

    TABLE_COLUMNS(id, hp, moveSpeed, attackSpeed, attackValue, criticalRate, criticalDamage, attributeType,
                  attackRadius)

    EMonsterType Type() const { return static_cast<EMonsterType>(attributeType); }
    // How large a monster of this kind is drawn; 1 where the global table does not say.
    float ScaleCoeff() const;

private:
    friend class AttributeConfig;

    const GlobalConfig* _globals = nullptr;
};

// The monsters of the chapter battle. Asking for one that is missing is logged.
class AttributeConfig : public KeyedTable<AttributeConfigItem> {
public:
    static constexpr std::string_view NAME = "attributeconfig";

    explicit AttributeConfig(const GlobalConfig& globals);

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    const GlobalConfig& _globals;
};

}  // namespace game

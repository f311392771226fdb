#pragma once

#include "config/table/row_table.h"

namespace game {

struct SubtitleConfigItem {
    int id = 0;
    std::string text;
    int type = 0;

    TABLE_COLUMNS(id, text, type)
};

using RpgsubtitleConfigItem = SubtitleConfigItem;

// Lines that characters say over their heads, in the player's language, sorted by the occasion that `type` names.
class LineTable : public RowTable<SubtitleConfigItem> {
public:
    void UnInitialize() override { _linesByType.clear(); }

protected:
    using RowTable::RowTable;

    // Empty when there is no line of that type.
    std::string RandomLine(int type) const;

private:
    void Index(std::vector<Row>& rows) override;

    std::unordered_map<int, std::vector<std::string>> _linesByType;
};

// The taunts of the arena.
class SubtitleConfig : public LineTable {
public:
    static constexpr std::string_view NAME = "subtitleconfig";
    static constexpr int NORMAL = 1;
    static constexpr int KILL = 2;

    SubtitleConfig();

    std::string GetNormalText() const { return RandomLine(NORMAL); }
    std::string GetKillText() const { return RandomLine(KILL); }
};

// The cries of the chapter battle.
class RpgSubtitleConfig : public LineTable {
public:
    static constexpr std::string_view NAME = "rpgsubtitleconfig";
    static constexpr int RETREAT = 1;
    static constexpr int ATTACK = 2;

    RpgSubtitleConfig();

    std::string GetAttackText() const { return RandomLine(ATTACK); }
    std::string GetRetreatText() const { return RandomLine(RETREAT); }
};

}  // namespace game

#pragma once

#include "config/table/row_table.h"

namespace game {

// How the robots of one difficulty behave. Times are in seconds and chances in percent.
struct RobotConfigItem {
    int id = 0;
    float checkRadiusRate = 0;  // how far aggression widens a robot's sight
    int attackArg = 0;          // the least aggression, out of 10
    float attackRobotRate = 0;  // scales the chance to attack when the target is a robot
    float checkTargetPosTime = 0;
    float attackValue = 0;  // the chance to attack rather than dodge
    float attackCheckTime = 0;
    float attackTargetCheckTime = 0;
    float defenceCDTime = 0;
    float runawayCheckTime = 0;
    std::vector<float> addWeaponLengthRange;    // growth that a robot out of sight gets for nothing
    float awayMapValue = 0;                     // the chance to stay outside the closing area
    std::vector<float> attackPlayerMoveAngles;  // how far off a robot aims when it heads for the player

    TABLE_COLUMNS(id, checkRadiusRate, attackArg, attackRobotRate, checkTargetPosTime, attackValue, attackCheckTime,
                  attackTargetCheckTime, defenceCDTime, runawayCheckTime, addWeaponLengthRange, awayMapValue,
                  attackPlayerMoveAngles)

    // The neighbours in file order; 0 at either end.
    int PreRobotId() const { return _preRobotId; }
    int NextRobotId() const { return _nextRobotId; }
    void SetPreRobotId(int robotId) { _preRobotId = robotId; }
    void SetNextRobotId(int robotId) { _nextRobotId = robotId; }

private:
    int _preRobotId = 0;
    int _nextRobotId = 0;
};

// The ladder of difficulties, which the player climbs by winning. A higher id is harder.
class RobotConfig : public SortedTable<RobotConfigItem> {
public:
    static constexpr std::string_view NAME = "robotconfig";

    RobotConfig();

    // The ends of the ladder; 0 until a table with rows has been read.
    int DEFAULT_MIN_AI_ID() const { return _minId; }
    int DEFAULT_MAX_AI_ID() const { return _maxId; }

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    int _minId = 0;
    int _maxId = 0;
};

}  // namespace game

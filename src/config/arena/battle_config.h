#pragma once

#include "config/table/row_table.h"

namespace game {

struct BattleConfigItem {
    int id = 0;
    float matchTime = 0;
    float fieldFactor = 0;  // how far the camera pulls back for the longest blade
    float weaponBaseLength = 0;
    float weaponMaxRenderLength = 0;  // a longer blade is drawn no longer
    float weaponMaxRenderRate = 0;    // how much larger it is drawn by then
    float attackHoldRate = 0;
    float defenceRotateFactor = 0;
    float playerCollisionRate = 0;
    float attackPauseTime = 0;
    float checkRecoverDis = 0;
    float weaponAddMin = 0;
    float weaponAddMax = 0;
    float itemScoreRate = 0;
    float killPlayerAddLength = 0;  // the least growth for a kill
    float killPlayerAddRate = 0;    // the share of a longer blade's lead that its killer gains
    int robotDefaultAttackArg = 0;
    // The robots toughen during a match: each of three of their values moves by a delta, as far as a limit.
    float attackValueDelta = 0;
    float attackValueLimit = 0;
    float attackCheckTimeDelta = 0;
    float attackCheckTimeLimit = 0;
    float attackTargetCheckTimeDelta = 0;
    float attackTargetCheckTimeLimit = 0;
    // Clashing blades throw both owners back at A; unequal ones the shorter at A + B and the longer at A - B.
    float explosionSpeedA = 0;
    float explosionSpeedB = 0;
    float flyKnifeRotateAngle = 0;
    float flyKnifeScale = 0;

    TABLE_COLUMNS(id, matchTime, fieldFactor, weaponBaseLength, weaponMaxRenderLength, weaponMaxRenderRate,
                  attackHoldRate, defenceRotateFactor, playerCollisionRate, attackPauseTime, checkRecoverDis,
                  weaponAddMin, weaponAddMax, itemScoreRate, killPlayerAddLength, killPlayerAddRate,
                  robotDefaultAttackArg, attackValueDelta, attackValueLimit, attackCheckTimeDelta, attackCheckTimeLimit,
                  attackTargetCheckTimeDelta, attackTargetCheckTimeLimit, explosionSpeedA, explosionSpeedB,
                  flyKnifeRotateAngle, flyKnifeScale)
};

// The tuning of an arena match (despite its name it has nothing to do with the chapter battle).
class BattleConfig : public KeyedTable<BattleConfigItem> {
public:
    static constexpr std::string_view NAME = "battleconfig";

    BattleConfig();
};

}  // namespace game

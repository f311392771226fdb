/*
 * Offers the tuning of an arena match as static getters. Each one reads a single field of the
 * shared set through the private Values, so there is no object to create or pass around. Load
 * should run before code that depends on a table row, because until then the getters answer with
 * the built-in numbers.
 */
#pragma once

#include "config/arena/battle_config.h"

namespace game {

// The tuning of an arena match: built-in values, over which start-up loads a row of the battle table. That table's
// header says what they mean. The chapter battle uses none of them.
class BattleData {
public:
    // An id that the table lacks changes nothing.
    static void Load(int configId);

    // Like the other getters this returns a copy, so a caller that keeps the number across a Load
    // goes on using the old one.
    static float MatchTime() { return Values().matchTime; }
    static float FieldFactor() { return Values().fieldFactor; }
    static float WeaponBaseLength() { return Values().weaponBaseLength; }
    // In the built-in set this is 56, which equals the base length 14 times the maximum rate 4.
    // The three are separate fields and none is computed from the others, so changing one in a row
    // leaves the other two as they are.
    static float WeaponMaxRenderLength() { return Values().weaponMaxRenderLength; }
    static float WeaponMaxRenderRate() { return Values().weaponMaxRenderRate; }
    static float AttackHoldRate() { return Values().attackHoldRate; }
    static float DefenceRotateFactor() { return Values().defenceRotateFactor; }
    static float PlayerCollisionRate() { return Values().playerCollisionRate; }
    static float AttackPauseTime() { return Values().attackPauseTime; }
    static float CheckRecoverDis() { return Values().checkRecoverDis; }
    static float WeaponAddMin() { return Values().weaponAddMin; }
    static float WeaponAddMax() { return Values().weaponAddMax; }
    static float ItemScoreRate() { return Values().itemScoreRate; }
    static float KillPlayerAddLength() { return Values().killPlayerAddLength; }
    static float KillPlayerAddRate() { return Values().killPlayerAddRate; }
    static int RobotDefaultAttackArg() { return Values().robotDefaultAttackArg; }
    static float AttackValueDelta() { return Values().attackValueDelta; }
    static float AttackValueLimit() { return Values().attackValueLimit; }
    static float AttackCheckTimeDelta() { return Values().attackCheckTimeDelta; }
    static float AttackCheckTimeLimit() { return Values().attackCheckTimeLimit; }
    static float AttackTargetCheckTimeDelta() { return Values().attackTargetCheckTimeDelta; }
    static float AttackTargetCheckTimeLimit() { return Values().attackTargetCheckTimeLimit; }
    static float ExplosionSpeedA() { return Values().explosionSpeedA; }
    static float ExplosionSpeedB() { return Values().explosionSpeedB; }
    static float FlyKnifeRotateAngle() { return Values().flyKnifeRotateAngle; }
    // The one getter whose name differs from its field, which is flyKnifeScale.
    static float FlyKnifeWeaponScale() { return Values().flyKnifeScale; }

private:
    // Defined in the source file, which keeps the storage type out of this header.
    static const BattleConfigItem& Values();
};

}  // namespace game

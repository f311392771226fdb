/*
 * Stores the one set of tuning values that arena code reads. The set lives in a service, starts
 * with the numbers below and is replaced as a whole by Load. Values returns a reference to it, so
 * reads after a Load see the new row.
 */
#include "arena/match/battle_data.h"

#include "config/config_manager.h"
#include "core/global.h"

namespace game {

using namespace engine;

namespace {

// The robots' deltas and limits stay 0, so it is the table that makes them tougher as a match goes on.
struct Tuning : Service {
    BattleConfigItem values{.matchTime = 120,
                            .fieldFactor = 1.3f,
                            .weaponBaseLength = 14,
                            .weaponMaxRenderLength = 56,
                            .weaponMaxRenderRate = 4,
                            .attackHoldRate = 0,
                            .defenceRotateFactor = 1,
                            .playerCollisionRate = 1,
                            .attackPauseTime = 0.08f,
                            .checkRecoverDis = 25,
                            .weaponAddMin = 4,
                            .weaponAddMax = 40,
                            .itemScoreRate = 0.1f,
                            .killPlayerAddLength = 4,
                            .killPlayerAddRate = 1,
                            .robotDefaultAttackArg = 5,
                            .explosionSpeedA = 20,
                            .explosionSpeedB = 10,
                            .flyKnifeRotateAngle = -13,
                            .flyKnifeScale = 0.24f};
};

}  // namespace

void BattleData::Load(int configId) {
    if (const BattleConfigItem* row = Global::ConfigManager()->BattleConfig().GetItem(configId)) {
        // The whole row is copied, not merged: a field that is 0 in the row also replaces its
        // built-in number. A row therefore has to fill in every field that matters.
        Use<Tuning>().values = *row;
    }
}

const BattleConfigItem& BattleData::Values() {
    return Use<Tuning>().values;
}

}  // namespace game

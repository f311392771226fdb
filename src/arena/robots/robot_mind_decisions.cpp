/*
 * Turns what is around a robot into one state, one target and one direction. Somebody to fight
 * comes first, then an item to pick up, and walking on is what is left. Whichever it is,
 * SetPlayerAgentInfo records it in the agent component with the current time, and Bend may replace
 * the direction before it is steered.
 */
#include <ranges>

#include "arena/character/player_entity.h"
#include "arena/items/item_entity.h"
#include "arena/match/match_entity.h"
#include "arena/robots/ai_manager.h"
#include "arena/robots/robot_mind.h"
#include "config/arena/item_config.h"
#include "config/arena/robot_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/random.h"
#include "framework/util.h"

// How a robot chooses what to do next.
namespace game {

using namespace engine;
using framework::Util;

namespace {

// One way to compare candidates. The best value so far goes in by reference, as the search loop
// does not update it itself, and worstValue is where it starts.
struct Criterion {
    bool (*accepts)(const PlayerEntity& playerEntity, float p1, float& targetValue);
    float worstValue;
};

constexpr Criterion CRITERIA[] = {{AIManager::CheckMinWeaponLength, INFINITY},
                                  {AIManager::CheckMaxWeaponLength, -INFINITY},
                                  {AIManager::CheckMinDis, INFINITY},
                                  {AIManager::CheckMaxDis, -INFINITY}};

// An item that would take this many hits is not worth the trouble.
constexpr float TOO_MANY_HITS = 5;

// Each step of aggression away from the middle changes the chance to attack by ten points.
constexpr int MIDDLE_AGGRESSION = 5;
constexpr int CHANCE_PER_AGGRESSION = 10;
constexpr float FLIGHT_SPREAD = 110;

// For a while after leaving the closing strip a careful robot keeps heading away from it.
constexpr float WARY_SECONDS = 5;
constexpr float WARY_ANGLE = 80;

// In the first arena the easiest robots keep coming at the player, from this match time on.
constexpr int LAST_ROOKIE_ROBOT = 3;
constexpr float ROOKIE_LURE_TIME = 30;
constexpr int ROOKIE_ANGLE = 90;

// Until this match time nobody runs straight at a newcomer.
constexpr float NEWCOMER_GRACE_TIME = 20;
constexpr float NEWCOMER_LEAST_ANGLE = 20;
constexpr float NEWCOMER_MOST_ANGLE = 170;

// Bounds of 20 and 170 give a turn of at least 20 degrees, to one side or the other at random.
template <class Number>
float AngleToEitherSide(Number min, Number max) {
    const int side = Util::RandomSign();
    return static_cast<float>(side * Random::Range(min, max));
}

}  // namespace

bool RobotMind::CheckPlayerAction() {
    if (const PlayerEntity* target = CheckResponseAreaHasPlayer()) {
        DoFightAction(*target);
        return true;
    }
    const ItemEntity* item = CheckResponseAreaHasItem();
    item ? DoPickAction(*item) : DoMoveAction();
    return item != nullptr;
}

PlayerEntity* RobotMind::CheckResponseAreaHasPlayer() const {
    // One rule is drawn for the whole search, so the same surroundings can give a different target
    // next time.
    const Criterion& criterion = Random::Pick(CRITERIA);
    float bestValue = criterion.worstValue;
    PlayerEntity* choice = nullptr;
    for (const auto& candidate : _match.alivePlayerEntities | std::views::reverse) {
        // Its own twins have no mind, so they would be taken at once, and they can never be fought.
        if (candidate.get() == &_robot || _robot.HarmonicCheck(*candidate) || candidate->IsEnterDefence()) continue;
        const float distance = SqrLength(OffsetTo(candidate->Position()));
        // sqrtCheckRadius meets a squared distance, so it must hold the radius squared: 64 for a
        // reach of 8.
        if (distance >= _agent.sqrtCheckRadius || !criterion.accepts(*candidate, distance, bestValue)) continue;
        choice = candidate.get();
        // The first accepted candidate that is not a robot ends the search, even if a later one
        // would score better.
        if (!choice->IsAgent()) break;
    }
    return choice;
}

ItemEntity* RobotMind::CheckResponseAreaHasItem() const {
    ItemEntity* choice = nullptr;
    float nearest = _agent.sqrtCheckRadius;
    float lowestWorth = INFINITY;
    for (const auto& [id, item] : _match.itemEntities) {
        if (item->Type() == EItemType::Barrier || item->runtime.curHp >= TOO_MANY_HITS * _robot.Damage()) continue;
        // A later item replaces the choice only if it is lower in pp and also nearer, so the
        // result depends on the order of the collection.
        if (item->runtime.config->pp >= lowestWorth) continue;
        const float distance = SqrLength(OffsetTo(item->Position()));
        if (distance >= nearest) continue;
        choice = item.get();
        nearest = distance;
        lowestWorth = item->runtime.config->pp;
    }
    return choice;
}

void RobotMind::DoFightAction(const PlayerEntity& target) {
    // With attackValue 50 and attackArg 7 the chance is 50 + 2 * 10 = 70; against another robot,
    // an attackRobotRate of 0.5 makes it 35. At zero or less it never attacks.
    float chance =
        _agent.attackValue + static_cast<float>((_agent.attackArg - MIDDLE_AGGRESSION) * CHANCE_PER_AGGRESSION);
    if (target.IsAgent()) chance *= _row.attackRobotRate;
    const Vec2 towards = DirectionTo(target.Position());
    if (chance > Random::Range(0.0f, 100.0f)) {
        _agent.lastCheckAttackTargetTime = _now + _agent.attackTargetCheckTime;
        SetPlayerAgentInfo(EAgentState::Attack, towards, target.EntityId());
    } else {
        // The spread is around straight away from the target, so at the full 110 degrees the robot
        // still runs 70 degrees off the target's direction.
        const Vec2 away = -Turned(towards, Random::Range(-FLIGHT_SPREAD, FLIGHT_SPREAD));
        SetPlayerAgentInfo(EAgentState::RunAway, away, target.EntityId());
    }
}

void RobotMind::DoPickAction(const ItemEntity& item) {
    SetPlayerAgentInfo(EAgentState::Pick, DirectionTo(item.Position()), item.EntityId());
}

void RobotMind::DoMoveAction() {
    SetPlayerAgentInfo(EAgentState::Move, _agent.targetMoveDir.value_or(Vec2()),
                       DefineConstant::PLAYER_INVALID_ENTITYID);
}

void RobotMind::SetPlayerAgentInfo(EAgentState state, const Vec2& moveDir, uint64_t targetId) {
    _agent.agentState = state;
    _agent.targetEntity = targetId;
    _agent.enterStateTime = _now;
    // A zero direction has no angle to measure, so it is steered as it is.
    Steer(Approximately(moveDir, Vec2()) ? moveDir : Bend(moveDir));
}

// The first case whose condition holds decides, even when it leaves the direction alone. A
// direction that breaks its rule is dropped, not corrected: 120 degrees off inwards becomes a
// random 1 to 80 degrees to either side of inwards.
Vec2 RobotMind::Bend(const Vec2& moveDir) const {
    if (_agent.awayMapValue <= 0 && _now - _agent.awaySuccessTime < WARY_SECONDS) {
        if (AngleBetween(moveDir, Inwards()) > WARY_ANGLE)
            return Turned(Inwards(), AngleToEitherSide(1.0f, WARY_ANGLE));
    } else if (_match.IsRookieScene() && _now > ROOKIE_LURE_TIME && _agent.robotId <= LAST_ROOKIE_ROBOT) {
        const Vec2 toSelf = DirectionToSelf();
        if (AngleBetween(moveDir, toSelf) > ROOKIE_ANGLE) return Turned(toSelf, AngleToEitherSide(1, ROOKIE_ANGLE));
    } else if (_now < NEWCOMER_GRACE_TIME && Global::GameDataManager()->NewerProtect()) {
        const Vec2 toSelf = DirectionToSelf();
        if (AngleBetween(moveDir, toSelf) < NEWCOMER_LEAST_ANGLE) {
            return Turned(toSelf, AngleToEitherSide(NEWCOMER_LEAST_ANGLE, NEWCOMER_MOST_ANGLE));
        }
    }
    return moveDir;
}

}  // namespace game

/*
 * Moves the characters on the stage through their states. A worker drops in with ForgeFly,
 * recovers, and goes on to the state held in forgeEnterComplete. A new character on the merge
 * board goes from MergeEnter through its recovery to ShowIdle, and a merged one takes the same
 * course from MergeFly. The states keep no data themselves: positions, speeds and scales lie in
 * the player's components and have to be filled in before the state is entered.
 */
#include <algorithm>

#include "config/constants/define_anim_name.h"
#include "engine/scene/random.h"
#include "forge_merge/stage/stage_state_machines.h"

namespace game {

using namespace engine;
using framework::StateId;
using State = EPlayerShowState;

namespace {

// Squared distances at which a flight and a walk have arrived.
constexpr float LANDED = 0.5f;
// Being squared, 1 is a distance of 1 as well, while the 0.5 for landing is a distance of about
// 0.71.
constexpr float WALKED = 1;

// The next state plays the stored animation in its OnEnter through PlayNextAnim, so the two are
// set together. A state queued without an animation would leave that call with an older one.
void GoOn(PlayerEntity& player, StateId state, std::string_view animation) {
    player.SetNextAnimState(animation);
    player.SetNextState(state);
}

void FaceCenter(PlayerEntity& player) {
    player.SetLocalRotation(SystemEntity::SlotFacing(player.showProperty.bornAngle));
}

// `posDelta` is the whole way, so a move takes the same time whatever its length.
Vec3 NextPoint(const SystemEntity& stage, const PlayerEntity& player, const PositionTranComponent& move) {
    // The steps add up to the whole way once the summed time multiplied by the speed reaches 1. A
    // speed of 2 therefore takes half a second, for 3 units as for 30.
    return stage.MakeSureInSide(player.Position() + move.posDelta * stage.deltaTime * move.speed);
}

class PlayerShowBaseState : public framework::BaseState<SystemEntity, PlayerEntity> {
public:
    // Registered under None, this class is also the state of a character that does nothing. The
    // others override only the steps they need.
    StateId ActionType() const override { return State::None; }
    bool TryEnter(SystemEntity&, PlayerEntity&) override { return true; }
    void OnEnter(SystemEntity&, PlayerEntity&) override {}
    void OnUpdate(SystemEntity&, PlayerEntity&) override {}
    void OnExit(SystemEntity&, PlayerEntity&) override {}
};

class PlayerShowMoveState : public PlayerShowBaseState {
    StateId ActionType() const override { return State::ShowMove; }

    void OnEnter(SystemEntity&, PlayerEntity& player) override {
        player.PlayNextAnim(true);
        // The way is measured from startPos, but the character is not put there, so startPos has
        // to be the place where it already stands. ForgeRecover sees to that before a walk.
        player.showMove.posDelta = player.showMove.targetPos - player.showMove.startPos;
    }

    void OnUpdate(SystemEntity& stage, PlayerEntity& player) override {
        const PositionTranComponent& move = player.showMove;
        const Vec3 next = NextPoint(stage, player, move);
        const Vec3 left = move.targetPos - next;
        // The product turns negative once the target lies behind. On a way of (10, 0, 0) to x =
        // 10, a step to x = 12 leaves -2, which gives -20. The distance alone, 4 when squared,
        // would let the character walk on.
        const bool hasPassed = glm::dot(left, move.posDelta) < 0;
        if (!hasPassed && SqrLength(left) >= WALKED) return player.SetPosition(next);
        player.SetPosition(move.targetPos);
        GoOn(player, State::ShowIdle, Random::Pick(DefineAnimName::Show_Idles));
    }
};

// There is no update, so a character stays here until something else sets its next state. It turns
// to the center on entering, since a walk may have left it facing elsewhere.
class PlayerShowIdleState : public PlayerShowBaseState {
    StateId ActionType() const override { return State::ShowIdle; }

    void OnEnter(SystemEntity&, PlayerEntity& player) override {
        player.PlayNextAnim(true);
        FaceCenter(player);
    }
};

// Hammering is standing with another animation.
class PlayerShowForgeState : public PlayerShowIdleState {
    StateId ActionType() const override { return State::ShowForge; }
};

class PlayerShowDisappearState : public PlayerShowBaseState {
    StateId ActionType() const override { return State::ShowDisappear; }

    void OnEnter(SystemEntity& stage, PlayerEntity& player) override {
        // The character is told while it is still on the stage. RemovePlayer comes last because it
        // takes the character out of the list that Update is walking through.
        player.OnDisappear();
        stage.RemovePlayer(player);
    }
};

// The fall from above a slot.
class PlayerShowDropState : public PlayerShowBaseState {
    // The fall is the same for the forge and the board, and only what follows the landing differs.
    virtual void OnLanded(PlayerEntity& player) const = 0;

    void OnEnter(SystemEntity&, PlayerEntity& player) override {
        player.PlayNextAnim(true);
        player.SetPosition(player.showFly.startPos);
        player.showFly.posDelta = player.showFly.targetPos - player.showFly.startPos;
    }

    void OnUpdate(SystemEntity& stage, PlayerEntity& player) override {
        const Vec3 next = NextPoint(stage, player, player.showFly);
        if (SqrLength(next - player.showFly.targetPos) >= LANDED) return player.SetPosition(next);
        // The fall ends up to 0.71 units short of the slot, so the rest is made up in one step.
        player.SetPosition(player.showFly.targetPos);
        OnLanded(player);
    }
};

class PlayerShowForgeFlyState : public PlayerShowDropState {
    StateId ActionType() const override { return State::ForgeFly; }

    void OnLanded(PlayerEntity& player) const override {
        GoOn(player, State::ForgeRecover, DefineAnimName::Show_Forge_Recover);
    }
};

class PlayerShowForgeRecoverState : public PlayerShowBaseState {
    StateId ActionType() const override { return State::ForgeRecover; }

    void OnEnter(SystemEntity&, PlayerEntity& player) override { player.PlayNextAnim(true); }

    void OnUpdate(SystemEntity&, PlayerEntity& player) override {
        if (!player.IsAnimCompleted()) return;
        // The walk to the blade is prepared before the state changes, because ShowMove computes
        // its way from these two points when it is entered.
        player.showMove.startPos = player.Position();
        player.showMove.targetPos = SystemEntity::CENTER;
        // The body has to be able to collide before the walk starts, as its contact with the blade
        // is what tells the worker that it has arrived.
        player.SetBoxColliderEnable(true);
        player.SetWeaponActive(true);
        // The state to follow is set from outside, so this one need not know whether the worker
        // walks to the anvil or does something else.
        GoOn(player, player.forgeEnterComplete.state, player.forgeEnterComplete.animState);
    }
};

class PlayerShowMergeEnterState : public PlayerShowDropState {
    StateId ActionType() const override { return State::MergeEnter; }

    void OnLanded(PlayerEntity& player) const override {
        GoOn(player, State::MergeEnterRecover, DefineAnimName::Show_Merge_Recover);
    }
};

// Report is the only thing that a finished merge flight does differently, so the state for that
// derives from this one.
class PlayerShowMergeEnterRecoverState : public PlayerShowBaseState {
    StateId ActionType() const override { return State::MergeEnterRecover; }

    virtual void Report(SystemEntity& stage, const PlayerEntity& player) const { stage.OnMergePlayerLoaded(player); }

    // A character without a slot of its own stays where it has landed.
    void OnEnter(SystemEntity&, PlayerEntity& player) override {
        player.PlayNextAnim(true);
        // The slots may have been dealt out again during the flight.
        player.SetPosition(player.showProperty.bornPosition.value_or(player.Position()));
        FaceCenter(player);
    }

    void OnUpdate(SystemEntity& stage, PlayerEntity& player) override {
        if (!player.IsAnimCompleted()) return;
        // The idle state is queued before the report. If the receiver sets another state for the
        // character, that one then stands instead of being overwritten here.
        GoOn(player, State::ShowIdle, Random::Pick(DefineAnimName::Show_Merge_Idles));
        Report(stage, player);
    }
};

class PlayerShowMergeFlyState : public PlayerShowBaseState {
    StateId ActionType() const override { return State::MergeFly; }

    void OnEnter(SystemEntity&, PlayerEntity& player) override {
        PositionTranComponent& fly = player.showFly;
        player.PlayNextAnim(true);
        player.SetPosition(fly.startPos);
        const Vec3 way = fly.targetPos - fly.startPos;
        // The time comes from the horizontal distance: for a way of (6, 0, 8) at speed 5 it is 10
        // / 5 = 2 seconds. Half a turn then makes 90 degrees a second, and a scale going from 1 to
        // 0.5 changes by -0.25 a second. Both rates divide by this time, so start and target have
        // to differ in x or z.
        const float seconds = glm::length(Vec2(way.x, way.z)) / player.mergeFly.speed;
        player.mergeFly.hSpeed = Normalized(way) * player.mergeFly.speed;
        player.mergeFly.curAngle = 0;
        player.mergeFly.deltaAngle = 180 / seconds;
        fly.scaleDelta = (fly.targetScale - fly.startScale) / seconds;
    }

    void OnUpdate(SystemEntity& stage, PlayerEntity& player) override {
        const PositionTranComponent& fly = player.showFly;
        // Unlike in NextPoint, the speed here is in units per second, so a longer flight takes
        // longer.
        const Vec3 next = stage.MakeSureInSide(player.Position() + player.mergeFly.hSpeed * stage.deltaTime);
        // Height is left out, so a character that is above or below its slot still counts as
        // arrived.
        const Vec3 left = (fly.targetPos - next) * Vec3(1, 0, 1);
        // A fast flight can step over a slot that lies well inside the ring.
        const bool hasPassed = glm::dot(left, player.mergeFly.hSpeed) < 0;
        if (!hasPassed && SqrLength(left) >= LANDED) {
            player.SetPosition(next);
            return player.SetLocalScale(
                std::max(player.LocalScale().x + fly.scaleDelta * stage.deltaTime, fly.targetScale));
        }
        player.SetPosition(fly.targetPos);
        player.SetLocalScale(fly.targetScale);
        GoOn(player, State::MergeFlyRecover, DefineAnimName::Show_Merge_Recover);
    }
};

class PlayerShowMergeFlyRecoverState : public PlayerShowMergeEnterRecoverState {
    StateId ActionType() const override { return State::MergeFlyRecover; }

    void Report(SystemEntity& stage, const PlayerEntity& player) const override { stage.OnMergeFlyComplete(player); }
};

}  // namespace

// Each state is added under its ActionType, so a state that GoOn names has to be listed here too.
void PlayerShowStateMachine::CreateStates() {
    AddState<PlayerShowBaseState>();
    AddState<PlayerShowForgeFlyState>();
    AddState<PlayerShowForgeRecoverState>();
    AddState<PlayerShowForgeState>();
    AddState<PlayerShowIdleState>();
    AddState<PlayerShowMoveState>();
    AddState<PlayerShowDisappearState>();
    AddState<PlayerShowMergeFlyState>();
    AddState<PlayerShowMergeFlyRecoverState>();
    AddState<PlayerShowMergeEnterState>();
    AddState<PlayerShowMergeEnterRecoverState>();
}

void PlayerShowStateMachine::Update(SystemEntity& systemEntity) {
    // Backwards, as a character leaves the list in its own step. A window that hears of one may clear the stage.
    const PlayerList& players = systemEntity.allPlayerEntities;
    for (auto i = std::ssize(players) - 1; i >= 0; --i) {
        // The size is checked again on each turn. If the character at index 4 causes the stage to
        // be cleared, the indexes 3 to 0 are passed over instead of reading beyond the list.
        if (i < std::ssize(players)) BaseStateMachine::Update(systemEntity, *players[i]);
    }
}

}  // namespace game

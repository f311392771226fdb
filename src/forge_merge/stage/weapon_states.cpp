/*
 * Moves a weapon on the stage through its states: it drops in, is forged, turns upright at its
 * resting point and then spins. The state objects hold no data; the path lives in the weapon's
 * `fly` and `complete` components, which OnEnter fills and OnUpdate and OnExit read. A moving
 * state ends by asking for the next one with SetNextState and putting the weapon exactly on its
 * target. The drop takes its successor from `fly.nextStateId`, which must be set beforehand, while
 * the turn goes on to ForgeComplete.
 */
#include "config/cast/weapon_config.h"
#include "core/global.h"
#include "forge_merge/stage/stage_state_machines.h"

namespace game {

using namespace engine;
using framework::StateId;

namespace {

// The drop and the turn each cover their whole way that many times a second.
constexpr float DROP_RATE = 2;
constexpr float TURN_RATE = 2;
// The squared distance at which the turn is over.
constexpr float TURNED = 1;
// One full turn takes six seconds.
constexpr float SPIN_DEGREES_PER_SECOND = 60;

// Does nothing itself and supplies defaults, so a derived state overrides only the steps it needs.
// It is also registered, as the state for None.
class WeaponBaseState : public framework::BaseState<SystemEntity, ShowWeaponEntity> {
public:
    StateId ActionType() const override { return EWeaponState::None; }
    bool TryEnter(SystemEntity&, ShowWeaponEntity&) override { return true; }
    void OnEnter(SystemEntity&, ShowWeaponEntity&) override {}
    void OnUpdate(SystemEntity&, ShowWeaponEntity&) override {}
    void OnExit(SystemEntity&, ShowWeaponEntity&) override {}
    void Reset(SystemEntity& stage, ShowWeaponEntity& blade) override { blade.state.enterTime = stage.time; }
};

class WeaponFlyState : public WeaponBaseState {
    StateId ActionType() const override { return EWeaponState::Fly; }

    void OnEnter(SystemEntity&, ShowWeaponEntity& blade) override {
        // The whole way, not a step. With a rate of 2 it is covered in half a second: from height
        // 10 to 0, a tick of 0.02 s moves the weapon by -10 * 0.02 * 2 = -0.4.
        blade.fly.posDelta = blade.fly.targetPos - blade.fly.startPos;
        blade.SetPosition(blade.fly.startPos);
        const WeaponConfigItem* config = blade.runtime.config;
        if (config && !config->audios.empty()) Global::PlayAudio(config->audios.front());
    }

    void OnUpdate(SystemEntity& stage, ShowWeaponEntity& blade) override {
        const Vec3 next = blade.Position() + blade.fly.posDelta * stage.deltaTime * DROP_RATE;
        // Only the height decides, so the target has to lie below the start. A level flight ends
        // on its first update.
        if (next.y > blade.fly.targetPos.y) return blade.SetPosition(next);
        blade.SetNextState(blade.fly.nextStateId);
        // The last step would reach or pass the target, so the weapon is put right on it.
        blade.SetPosition(blade.fly.targetPos);
    }

    // Also lands the weapon when the state is left in mid-flight.
    void OnExit(SystemEntity&, ShowWeaponEntity& blade) override { blade.SetPosition(blade.fly.targetPos); }
};

class WeaponForgeState : public WeaponBaseState {
    StateId ActionType() const override { return EWeaponState::Forge; }

    void OnEnter(SystemEntity& stage, ShowWeaponEntity& blade) override {
        blade.SetLocalRotation(IDENTITY);
        stage.OnForgeWeaponLoaded();
    }
};

class WeaponShowState : public WeaponBaseState {
    StateId ActionType() const override { return EWeaponState::Show; }
};

// The hilt slides to the centre while the tip rises.
class WeaponForgeTranState : public WeaponBaseState {
    StateId ActionType() const override { return EWeaponState::ForgeTran; }

    void OnEnter(SystemEntity&, ShowWeaponEntity& blade) override {
        // The start pose is read after this call, so a change that it makes to the weapon is taken
        // into account.
        blade.OnForgeComplete();
        PositionTranComponent& turn = blade.complete;
        turn.startPos = blade.Position();
        turn.targetPos = blade.RestingPoint(blade.LocalScale().x);
        turn.posDelta = turn.targetPos - turn.startPos;
        turn.startEuler = EulerAngles(blade.LocalRotation());
        turn.targetEuler = ShowWeaponEntity::UPRIGHT;
        // Subtracted angle by angle, so this need not be the shorter way round: from 350 to 0 it
        // gives -350, not 10.
        turn.eulerDelta = turn.targetEuler - turn.startEuler;
    }

    void OnUpdate(SystemEntity& stage, ShowWeaponEntity& blade) override {
        const PositionTranComponent& turn = blade.complete;
        // The share of the whole way for one update: an interval of 0.02 s gives 0.04, or 25
        // updates for the full way.
        const float step = DefineConstant::FRAME_INTERVAL() * TURN_RATE;
        const Vec3 next = blade.Position() + turn.posDelta * step;
        if (SqrLength(next - turn.targetPos) < TURNED) {
            blade.SetNextState(EWeaponState::ForgeComplete);
            // Sets the final pose within this update. OnExit only assigns fixed values, so running
            // it again changes nothing.
            return OnExit(stage, blade);
        }
        blade.SetPosition(next);
        // Small turns multiplied together only approximate the target angles; OnExit sets them
        // exactly.
        blade.SetLocalRotation(blade.LocalRotation() * Euler(turn.eulerDelta * step));
    }

    void OnExit(SystemEntity&, ShowWeaponEntity& blade) override {
        blade.SetPosition(blade.complete.targetPos);
        blade.SetLocalRotation(Euler(blade.complete.targetEuler));
    }
};

class WeaponForgeCompleteState : public WeaponBaseState {
    StateId ActionType() const override { return EWeaponState::ForgeComplete; }

    void OnEnter(SystemEntity& stage, ShowWeaponEntity&) override { stage.PlayWeaponCompleteAudio(); }

    void OnUpdate(SystemEntity& stage, ShowWeaponEntity& blade) override {
        const Quat spin = Euler(0, 0, stage.deltaTime * SPIN_DEGREES_PER_SECOND);
        // The rotation builds on its own last value, so without normalizing, rounding errors would
        // pile up.
        blade.SetLocalRotation(Normalized(blade.LocalRotation() * spin));
    }

    void OnExit(SystemEntity& stage, ShowWeaponEntity&) override { stage.StopWeaponCompleteAudio(); }
};

}  // namespace

void WeaponStateMachine::CreateStates() {
    AddState<WeaponBaseState>();
    AddState<WeaponFlyState>();
    AddState<WeaponForgeState>();
    AddState<WeaponShowState>();
    AddState<WeaponForgeTranState>();
    AddState<WeaponForgeCompleteState>();
}

void WeaponStateMachine::Update(SystemEntity& systemEntity) {
    // Without a weapon on the stage no state runs.
    if (systemEntity.weaponEntity) BaseStateMachine::Update(systemEntity, *systemEntity.weaponEntity);
}

}  // namespace game

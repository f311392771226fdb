/*
 * Plays the presenter's act as a chain of states. Enter leads to Idle and Lottery to Fixed as soon
 * as the clip is over, while Idle waits for DuckMasterManager::StartLottery. The states hold no
 * data of their own: which act is played is read from the presenter's animIndex.
 */
#include "home/gacha/duck_state_machine.h"

#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"
#include "core/global.h"

namespace game {

using framework::StateId;

namespace {

// Places among the clips and the sounds of an act.
enum Clip { APPEAR_CLIP, IDLE_CLIP, DRAW_CLIP };
// Idling has no sound, so the draw is 1 here but 2 among the clips; an index of one enum does not
// fit the other's table.
enum Sound { APPEAR_SOUND, DRAW_SOUND };

void Play(PlayerEntity& duck, Clip clip) {
    duck.SetNextAnimState(DefineAnimName::Duck_Anims[duck.duck.animIndex][clip]);
    duck.PlayNextAnim(false);
}

void Play(PlayerEntity& duck, Clip clip, Sound sound) {
    Play(duck, clip);
    // animIndex is drawn from the size of Duck_Anims alone, so this table needs a row for every
    // act in that one.
    Global::PlayAudio(DefineAudioName::DUCK_MASTER_AUDIOS[duck.duck.animIndex][sound]);
}

// The next state is set before the report because the listener may leave the booth, which lets go
// of the presenter.
void MoveOnAfterClip(DuckSystemEntity& booth, PlayerEntity& duck, EDuckState from, EDuckState to) {
    if (!duck.IsAnimCompleted()) return;
    duck.SetNextState(to);
    booth.ReportStateChange(from, to);
}

// Also serves as the None state itself.
class DuckBaseState : public framework::BaseState<DuckSystemEntity, PlayerEntity> {
public:
    StateId ActionType() const override { return EDuckState::None; }
    bool TryEnter(DuckSystemEntity&, PlayerEntity&) override { return true; }
    void OnEnter(DuckSystemEntity&, PlayerEntity&) override {}
    void OnUpdate(DuckSystemEntity&, PlayerEntity&) override {}
    void OnExit(DuckSystemEntity&, PlayerEntity&) override {}
};

class DuckEnterState : public DuckBaseState {
public:
    StateId ActionType() const override { return EDuckState::Enter; }
    void OnEnter(DuckSystemEntity&, PlayerEntity& duck) override { Play(duck, APPEAR_CLIP, APPEAR_SOUND); }

    void OnUpdate(DuckSystemEntity& booth, PlayerEntity& duck) override {
        MoveOnAfterClip(booth, duck, EDuckState::Enter, EDuckState::Idle);
    }
};

class DuckIdleState : public DuckBaseState {
public:
    StateId ActionType() const override { return EDuckState::Idle; }
    void OnEnter(DuckSystemEntity&, PlayerEntity& duck) override { Play(duck, IDLE_CLIP); }
};

class DuckLotteryState : public DuckBaseState {
public:
    StateId ActionType() const override { return EDuckState::Lottery; }
    void OnEnter(DuckSystemEntity&, PlayerEntity& duck) override { Play(duck, DRAW_CLIP, DRAW_SOUND); }

    void OnUpdate(DuckSystemEntity& booth, PlayerEntity& duck) override {
        MoveOnAfterClip(booth, duck, EDuckState::Lottery, EDuckState::Fixed);
    }
};

// With the empty OnEnter no clip is started, and with the empty OnUpdate nothing follows.
class DuckFixedState : public DuckBaseState {
public:
    StateId ActionType() const override { return EDuckState::Fixed; }
};

}  // namespace

// One line for each value of EDuckState below Max, in the same order. A new state needs its value
// before Max and a line here.
void DuckStateMachine::CreateStates() {
    AddState<DuckBaseState>();
    AddState<DuckEnterState>();
    AddState<DuckIdleState>();
    AddState<DuckLotteryState>();
    AddState<DuckFixedState>();
}

}  // namespace game

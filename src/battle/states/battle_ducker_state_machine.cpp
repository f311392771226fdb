/*
 * Plays the ducker's clips and sounds and tells the battle when a clip has ended. Show passes into
 * Keep and Leave into Hidden by themselves, but Keep lasts until something outside sets another
 * state, as BattleEntity::SelectSkills does with Leave.
 */
#include "battle/states/battle_ducker_state_machine.h"

#include "battle/states/battle_player_base_state.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"
#include "core/global.h"

namespace game {

namespace {

constexpr engine::Vec3 OUT_OF_SIGHT{99999, 99999, 99999};

class BattleDuckerIdleState : public BattlePlayerBaseState<EBattleDuckerState::Idle> {
    void OnEnter(BattleEntity&, BattlePlayerEntity& ducker) override {
        ducker.PlayClip(DefineAnimName::Battle_Duck_Idle);
    }
};

class BattleDuckerShowState : public BattlePlayerBaseState<EBattleDuckerState::Show> {
    void OnEnter(BattleEntity&, BattlePlayerEntity& ducker) override {
        Global::PlayAudio(DefineAudioName::BATTLE_DUCK_SHOW);
        ducker.PlayClip(DefineAnimName::Battle_Duck_Show);
    }

    void OnUpdate(BattleEntity& battle, BattlePlayerEntity& ducker) override {
        if (!ducker.IsAnimCompleted()) return;
        // The switch to Keep is requested before the battle is told, so a state that the battle
        // sets in its reply comes after it.
        ducker.SetNextState(EBattleDuckerState::Keep);
        battle.OnDuckerAnimComplete();
    }
};

class BattleDuckerKeepState : public BattlePlayerBaseState<EBattleDuckerState::Keep> {
    void OnEnter(BattleEntity& battle, BattlePlayerEntity& ducker) override {
        // The id is kept in the battle's runtime because this state has no fields; the sound is
        // stopped on exit, whichever state follows.
        battle.Runtime().duckerKeepAudioId = Global::PlayAudio(DefineAudioName::BATTLE_DUCK_KEEP, true);
        ducker.PlayClip(DefineAnimName::Battle_Duck_Keep);
    }

    void OnExit(BattleEntity& battle, BattlePlayerEntity&) override { battle.StopDuckerKeepAudio(); }
};

class BattleDuckerLeaveState : public BattlePlayerBaseState<EBattleDuckerState::Leave> {
    void OnEnter(BattleEntity&, BattlePlayerEntity& ducker) override {
        Global::PlayAudio(DefineAudioName::BATTLE_DUCK_LEAVE);
        ducker.PlayClip(DefineAnimName::Battle_Duck_Leave);
    }

    void OnUpdate(BattleEntity& battle, BattlePlayerEntity& ducker) override {
        if (!ducker.IsAnimCompleted()) return;
        ducker.SetNextState(EBattleDuckerState::Hidden);
        // SelectSkills relies on this call to carry the battle on after the choice.
        battle.OnDuckerLeave();
    }
};

class BattleDuckerHiddenState : public BattlePlayerBaseState<EBattleDuckerState::Hidden> {
    void OnEnter(BattleEntity&, BattlePlayerEntity& ducker) override {
        ducker.PlayClip(DefineAnimName::Battle_Duck_Idle);
        // Hiding only moves the ducker far away; the entity itself remains.
        ducker.SetPosition(OUT_OF_SIGHT);
    }
};

}  // namespace

void BattleDuckerStateMachine::CreateStates() {
    // The default argument is EBattlePlayerState::None, which has the same underlying value, 0, as
    // EBattleDuckerState::None.
    AddState<BattlePlayerBaseState<>>();
    AddState<BattleDuckerIdleState>();
    AddState<BattleDuckerShowState>();
    AddState<BattleDuckerKeepState>();
    AddState<BattleDuckerLeaveState>();
    AddState<BattleDuckerHiddenState>();
}

}  // namespace game

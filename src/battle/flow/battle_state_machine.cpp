/*
 * Defines what a battle does in each of its states, from the opening fly-over to the celebration
 * at the end. ShowScene, Prepare and ChapterOver time themselves and then call BattleEntity to
 * move on, while OperateCamera returns to Battle by itself. The state classes have no fields:
 * their timers live in the battle's camera component and runtime, so a state must set its timer on
 * entry before its updates read it.
 */
#include "battle/flow/battle_state_machine.h"

#include <algorithm>

#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "battle/flow/camera_system.h"
#include "config/chapter/chapter_config.h"
#include "config/chapter/chapter_info.h"
#include "config/constants/define_constant.h"
#include "core/global.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// The camera holds still that long before the fly-over, and again after it.
constexpr float CAMERA_DELAY = 1;
constexpr float CELEBRATION_SECONDS = 2;
// After a drag the camera stays that long where the player left it.
constexpr float PAN_HOLD_SECONDS = 2;

// A battle drives itself, so both arguments of every step are the same.
template <EBattleState STATE>
class BattleBaseState : public BaseState<BattleEntity, BattleEntity> {
public:
    StateId ActionType() const override { return STATE; }
    bool TryEnter(BattleEntity&, BattleEntity&) override { return true; }
    void OnEnter(BattleEntity&, BattleEntity&) override {}
    void OnUpdate(BattleEntity&, BattleEntity&) override {}
    void OnExit(BattleEntity&, BattleEntity&) override {}
    // No state below overrides this, so enterTime is stamped in the same way for them all.
    void Reset(BattleEntity& battle, BattleEntity&) override { battle.state.enterTime = battle.Time(); }
};

// Counts the camera's delay down, and says whether it was still running.
bool WaitOutDelay(BattleEntity& battle) {
    // The update that takes the delay below zero still counts as waiting. From 1 with steps of
    // 0.5, three calls return true and the fourth false. After that the value stays negative until
    // a state sets it again.
    if (battle.camera.delayTime < 0) return false;
    battle.camera.delayTime -= battle.DeltaTime();
    return true;
}

Vec3 AtCameraHeight(const Vec3& position) {
    // Only x and z come from the chapter's points; the height is the same for both ends of the
    // fly-over.
    return {position.x, DefineConstant::BATTLE_CAMERA_Y_OFSSET, position.z};
}

using BattleEnterState = BattleBaseState<EBattleState::Enter>;
using BattleExitState = BattleBaseState<EBattleState::Exit>;

class BattleShowSceneState : public BattleBaseState<EBattleState::ShowScene> {
    void OnEnter(BattleEntity& battle, BattleEntity&) override {
        battle.camera.delayTime = CAMERA_DELAY;
        // An empty animTime means that the fly-over hasn't started, so clearing it here lets the
        // scene play again on another entry.
        battle.camera.animTime.reset();
        Global::SetCameraPosition(AtCameraHeight(battle.Property().chapterInfo->cameraStartPosition));
    }

    void OnUpdate(BattleEntity& battle, BattleEntity&) override {
        if (WaitOutDelay(battle)) return;
        // A reference is needed, as the countdown has to survive in the camera component between
        // updates.
        std::optional<float>& secondsLeft = battle.camera.animTime;
        // This branch runs once per entry: it fills the countdown with the same duration the
        // animation gets. Later updates count it down, and the first one to find it below zero
        // prepares the battle.
        if (!secondsLeft) {
            const ChapterInfo& map = *battle.Property().chapterInfo;
            secondsLeft = battle.Property().config->cameraStartTime;
            Global::PlayCameraLineAnimation(AtCameraHeight(map.cameraStartPosition),
                                            AtCameraHeight(map.cameraEndPosition), *secondsLeft, {});
        } else if (*secondsLeft < 0) {
            battle.PrepareBattle();
        } else {
            *secondsLeft -= battle.DeltaTime();
        }
    }
};

class BattlePrepareState : public BattleBaseState<EBattleState::Prepare> {
    // ShowScene left the shared delay below zero, so without this line the wait would be over at
    // once.
    void OnEnter(BattleEntity& battle, BattleEntity&) override { battle.camera.delayTime = CAMERA_DELAY; }

    void OnUpdate(BattleEntity& battle, BattleEntity&) override {
        if (WaitOutDelay(battle)) return;
        CameraSystem::UpdateBattleCameraTarget(battle);
        // The landing counts as dropping too, so the battle can't start while a member is still
        // recovering from the fall.
        const auto isDropping = [](const auto& member) {
            return member->state.curState == EBattlePlayerState::Fly ||
                   member->state.curState == EBattlePlayerState::FlyRecover;
        };
        // With an empty team none_of is true, and the battle starts as soon as the delay is over.
        if (std::ranges::none_of(battle.SelfPlayerEntities(), isDropping)) battle.StartBattle();
    }
};

class BattleBattleState : public BattleBaseState<EBattleState::Battle> {
    void OnUpdate(BattleEntity& battle, BattleEntity&) override { CameraSystem::UpdateBattleCameraTarget(battle); }
};

class BattleCameraOperateState : public BattleBaseState<EBattleState::OperateCamera> {
    // Running one update on entry pans at once and sets nextOperateTime, so the next update
    // doesn't compare against the time of an earlier drag.
    void OnEnter(BattleEntity& battle, BattleEntity&) override { OnUpdate(battle, battle); }

    void OnUpdate(BattleEntity& battle, BattleEntity&) override {
        if (battle.camera.cameraOperate != 0) {
            CameraSystem::Pan(battle);
            // The hold is renewed with each tick of the drag. If the last one comes at second 10,
            // the first update after second 12 goes back to Battle.
            battle.camera.nextOperateTime = battle.Time() + PAN_HOLD_SECONDS;
        } else if (battle.Time() > battle.camera.nextOperateTime) {
            battle.SetNextState(EBattleState::Battle);
        }
    }

    // A leftover value would read as a running drag on the next entry.
    void OnExit(BattleEntity& battle, BattleEntity&) override { battle.camera.cameraOperate = 0; }
};

class BattleMissionOverState : public BattleBaseState<EBattleState::MissionOver> {
    void OnEnter(BattleEntity& battle, BattleEntity&) override {
        // The offset changes even when the mission has no ducker; the target then stays where it
        // was.
        Global::SetCameraOffset(DefineConstant::BATTLE_CAMERA_MISSIONOVER_OFFSET);
        const BattlePlayerEntity* ducker = battle.GetMissionDucker(battle.Runtime().curMission);
        if (!ducker) return;
        battle.camera.target->SetPosition({ducker->Position().x, 0, ducker->Position().z});
        Global::SetCameraTarget(battle.camera.target);
    }

    void OnExit(BattleEntity&, BattleEntity&) override {
        // The offset is a global camera setting that the other states don't touch, so it has to be
        // put back here.
        Global::SetCameraOffset(DefineConstant::BATTLE_CAMERA_BATTTLE_OFFSET);
    }
};

class BattleChapterOverState : public BattleBaseState<EBattleState::ChapterOver> {
    // This stamp starts the celebration; the camera keeps following until more than
    // CELEBRATION_SECONDS have passed.
    void OnEnter(BattleEntity& battle, BattleEntity&) override { battle.Runtime().chapterOverTime = battle.Time(); }

    void OnUpdate(BattleEntity& battle, BattleEntity&) override {
        CameraSystem::UpdateBattleCameraTarget(battle);
        if (battle.Time() - battle.Runtime().chapterOverTime > CELEBRATION_SECONDS) battle.ShowChapterResult();
    }
};

}  // namespace

void BattleStateMachine::CreateStates() {
    // None, Enter and Exit use the base class as it is, so that these values have a state object
    // as well.
    AddState<BattleBaseState<EBattleState::None>>();
    AddState<BattleEnterState>();
    AddState<BattleShowSceneState>();
    AddState<BattlePrepareState>();
    AddState<BattleBattleState>();
    AddState<BattleCameraOperateState>();
    AddState<BattleMissionOverState>();
    AddState<BattleChapterOverState>();
    AddState<BattleExitState>();
}

}  // namespace game

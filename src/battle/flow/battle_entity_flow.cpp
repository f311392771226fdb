/*
 * Carries a chapter battle from the first sight of the scene to its result. PrepareBattle starts
 * the clock and mission 0, and StartBattle opens the controls or a window before them. Each
 * mission ends in OnCurrentMissionOver, which leads to a skill giver, the next mission or the
 * celebration. The walks between these steps go through SetFlagPos, whose callback takes up the
 * next step on arrival. The steps share the battle state and _runtime.curMission.
 */
#include <algorithm>

#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "config/chapter/chapter_config.h"
#include "config/chapter/chapter_info.h"
#include "config/config_manager.h"
#include "config/general/global_config.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "framework/logger.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// How far short of a skill giver the captain and the others stop, and likewise of the place of the celebration.
constexpr Vec3 CAPTAIN_BEFORE_DUCKER{0, 0, 4};
// With a skill giver at z = 100 the captain stops at z = 96 and the others at z = 93, so he stands
// 3 in front of them.
constexpr Vec3 TEAM_BEFORE_DUCKER{0, 0, 7};
constexpr Vec3 CAPTAIN_BEFORE_CELEBRATION{0, 0, 20};
constexpr Vec3 TEAM_BEFORE_CELEBRATION{0, 0, 23};

}  // namespace

int BattleEntity::ChapterId() const {
    return _property.config ? _property.config->id : 0;
}

int BattleEntity::MissionCount() const {
    return _property.chapterInfo ? static_cast<int>(_property.chapterInfo->missions.size()) : 0;
}

const MissionInfo* BattleEntity::GetMissionInfo(int missionLevel) const {
    // MissionCount is 0 without a map, so the range test also keeps a null chapterInfo from being
    // read.
    if (missionLevel >= 0 && missionLevel < MissionCount()) return &_property.chapterInfo->missions[missionLevel];
    CLogger::Log(ELoggerLevel::Error, "EnterMission the mission level is invalid {0}", missionLevel);
    return nullptr;
}

BattlePlayerEntity* BattleEntity::GetMissionDucker(int mission) const {
    return mission >= 0 && mission < std::ssize(duckEntities) ? duckEntities[mission].get() : nullptr;
}

UIParam BattleEntity::MissionCounter() const {
    return UIParam::Require("curMission", _runtime.curMission + 1, "totalMission", MissionCount());
}

void BattleEntity::ShowBattleScene() {
    Global::PlayNormalBGMusic();
    SetNextState(EBattleState::ShowScene);
}

void BattleEntity::PrepareBattle() {
    SetNextState(EBattleState::Prepare);
    _runtime.isStart = true;
    EnterMission(0);
    // Time 0 is already due, so the first member falls at the next check. Until here the value was
    // NEVER, which holds the drop-in back.
    drop.nextDropTime = 0;
    drop.curIndex = 0;
}

void BattleEntity::StartBattle() {
    SetNextState(EBattleState::Battle);
    // With a configured minimum of 3, chapter 2 goes straight to the controls with automatic
    // choice off, while chapter 3 gets the window first.
    if (ChapterId() < Global::ConfigManager()->GlobalConfig().GetIntValue(GlobalRow::SMART_BATTLE_MIN_CHAPTER)) {
        OnCheckAutoResult(false);
    } else {
        Windows::Show(DefineUIName::UI_BATTLE_SMART);
    }
}

void BattleEntity::OnCheckAutoResult(bool isAuto) {
    _runtime.autoSelectSkill = isAuto;
    Windows::Show(DefineUIName::UI_BATTLE_CAMERA_OPERATION);
    UIParam param = MissionCounter();
    // The other calls that show or refresh this window leave doAttack out, as the attack is then
    // ordered by StartAttack.
    param.Push("doAttack", true);
    Windows::Show(DefineUIName::UI_BATTLE_MAIN, std::move(param));
}

void BattleEntity::EnterMission(int missionLevel) {
    _runtime.missionOver = false;
    // StartAttack sends the team to find targets only if this is false. Left true from the last
    // mission, it would keep the members from being sent out again.
    _runtime.isAttacking = false;
    _runtime.isRetreating = false;
    _runtime.waiteRetreat = false;
    const MissionInfo* mission = GetMissionInfo(missionLevel);
    if (!mission) return;
    _runtime.curMission = missionLevel;
    _property.missionArea = {mission->startPosition.z, mission->endPosition.z};
    _runtime.retreatPos = mission->startPosition;
    Windows::Refresh(DefineUIName::UI_BATTLE_MAIN, MissionCounter());
}

void BattleEntity::OnCurrentMissionOver() {
    // A repeated report of the same mission's end stops here. EnterMission clears the flag for the
    // next one.
    if (std::exchange(_runtime.missionOver, true)) return;
    Windows::Hide(DefineUIName::UI_BATTLE_MAIN);
    const MissionInfo* mission = GetCurMissionInfo();
    if (!mission) return;
    // The skill giver is looked for before the last mission is, so one in the last mission still
    // performs. OnDuckerLeave then goes on to the celebration.
    if (GetMissionDucker(_runtime.curMission)) {
        const Vec3& place = mission->ducker.pos;
        SetFlagPos(place - CAPTAIN_BEFORE_DUCKER, place - TEAM_BEFORE_DUCKER, Bind(this, &BattleEntity::ShowDuckAnim));
    } else if (IsLastMission()) {
        OnChapterOver();
    } else {
        EnterNextMission();
    }
}

void BattleEntity::ShowDuckAnim() {
    SetNextState(EBattleState::MissionOver);
    Windows::Hide(DefineUIName::UI_BATTLE_MAIN);
    if (BattlePlayerEntity* ducker = GetMissionDucker(_runtime.curMission))
        ducker->SetNextState(EBattleDuckerState::Show);
}

void BattleEntity::OnDuckerAnimComplete() {
    Windows::Show(DefineUIName::UI_RPG_GETSKILL, MissionCounter());
}

void BattleEntity::OnDuckerLeave() {
    SetNextState(EBattleState::Battle);
    if (IsLastMission()) return OnChapterOver();
    EnterNextMission();
    // The attack is ordered without waiting for the flags. When DoAutoAtk calls StartAttack later,
    // isAttacking is already set and that call just shows the controls.
    StartAttack();
}

void BattleEntity::StopDuckerKeepAudio() {
    // The id is set to 0 as it is read, so a second call finds nothing to stop.
    if (const uint64_t hum = std::exchange(_runtime.duckerKeepAudioId, 0)) Global::StopAudio(hum);
}

void BattleEntity::EnterNextMission() {
    // Both callers handle the last mission themselves, so this return is just a guard.
    if (++_runtime.curMission >= MissionCount()) return;
    EnterMission(_runtime.curMission);
    SelfPlayerMoveToMissionTargetPos();
}

void BattleEntity::OnChapterOver() {
    const ChapterInfo& map = *_property.chapterInfo;
    // The old upper end becomes the new lower one. If the last mission ran from z = 300 to 400 and
    // the map ends at 460, the player may now pan from 400 to 460.
    _property.missionArea = {_property.missionArea.y, map.endPosition.z};
    SetFlagPos(map.celebratePosition - CAPTAIN_BEFORE_CELEBRATION, map.celebratePosition - TEAM_BEFORE_CELEBRATION,
               Bind(this, &BattleEntity::OnChapterCelebrate));
}

void BattleEntity::OnChapterCelebrate() {
    SetNextState(EBattleState::ChapterOver);
    for (const auto& member : _selfPlayerEntities) member->SetNextState(EBattlePlayerState::Celebrate);
}

void BattleEntity::ShowChapterResult() {
    if (std::exchange(_runtime.isShowResult, true)) return;
    SetNextState(EBattleState::Exit);
    // A win needs a living member and no living monster. An empty team cannot win, since all_of is
    // true for an empty list.
    const bool win = !std::ranges::all_of(_selfPlayerEntities, &BattlePlayerEntity::IsDead) &&
                     std::ranges::all_of(_enemyPlayerEntities, &BattlePlayerEntity::IsDead);
    const int maxLevels = _property.config->maxLevels;
    const GameDataManager& data = *Global::GameDataManager();
    // Worked out before SaveProgress, which writes the very progress that is compared here.
    const bool isFirst = ChapterId() >= data.CurChapter() && (!win || data.CurChapterLevel() < maxLevels);
    SaveProgress(win);

    Windows::CloseAllButNotices();
    Windows::Show(DefineUIName::UI_CHAPTER_OVER, UIParam::Require("win", win, "chapterId", ChapterId(), "curMission",
                                                                  win ? maxLevels : _runtime.curMission, "totalMission",
                                                                  MissionCount(), "isFirst", isFirst));
}

void BattleEntity::SaveProgress(bool win) const {
    GameDataManager& data = *Global::GameDataManager();
    const ChapterConfigItem& chapter = *_property.config;
    // Missions count from 0, so curMission is also the number completed before this one. A loss in
    // mission 2 saves 2, and a win there counts 3.
    const int completed = _runtime.curMission + (win ? 1 : 0);
    if (!win || completed < chapter.maxLevels) {
        data.SaveCompleteChapter(chapter.id, completed);
    } else if (chapter.nextChapterID > chapter.id) {
        // A finished chapter is stored as the next one with nothing completed yet.
        data.SaveCompleteChapter(chapter.nextChapterID, 0);
    } else {
        // No later chapter follows, so this one is kept with its full count.
        data.SaveCompleteChapter(chapter.id, chapter.maxLevels);
    }
}

void BattleEntity::PauseBattle() {
    Windows::Hide(DefineUIName::UI_BATTLE_MAIN);
}

void BattleEntity::ResumeBattle() {
    // The controls belong to a fight. Between two fights the team walks to a skill giver, to the next mission's flags
    // or to the celebration, and a pause can still come then: from the skill choice, or in the tick of a mission's last
    // kill. The next fight brings the controls back.
    if (!IsFighting()) return;
    Windows::Show(DefineUIName::UI_BATTLE_MAIN, MissionCounter());
}

void BattleEntity::SetCameraOperation(float delta) {
    if (delta != 0 && state.curState != EBattleState::OperateCamera) {
        // A pan can begin only during a running fight. A delta of 0 skips this test, so the end of
        // a drag gets through in any state.
        if (state.curState != EBattleState::Battle || _runtime.missionOver) return;
        SetNextState(EBattleState::OperateCamera);
    }
    camera.cameraOperate = delta;
}

}  // namespace game

/*
 * Tracks which guide steps the player has finished and decides when buttons, features and hints
 * appear. A step is set with SetCurGuideStep, shown through BeginGuide and DoGuideAction, and
 * ended by SetStepDone, which reports it, clears the current step and saves its flag. STEP_FLAGS
 * ties each step code to its flag and save function, so a new step needs a row there. Missing data
 * reads as finished for steps and first uses, which keeps hints away and lets the setters return
 * early. The match thresholds work together with the double counting in AddMatchTime.
 */
#include <algorithm>

#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_ui_name.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"
#include "framework/settings/setting.h"

namespace game {

using namespace data;

namespace {

// The speech bubbles of the board are over at this index.
constexpr int SPEECH_OVER = 2;
// Counted matches after which the home screen shows its buttons, and after which it points at each.
constexpr int MATCHES_FOR_BUTTONS = 2;
// The thresholds are even because a long match counted as 1, 3, 5 or 7 is raised by one more in
// AddMatchTime. One that lasts long enough therefore reaches 2, 4, 6 or 8 at once.
constexpr int MATCHES_FOR_FORGE_GUIDE = 4;
constexpr int MATCHES_FOR_SCENE_GUIDE = 6;
constexpr int MATCHES_FOR_BOARD_GUIDE = 8;

// Where the end of a step is noted, and how that is saved.
struct StepFlag {
    int step;
    bool GameDataInfo::*flag;
    // Flags are saved with the V4 data unless a row names another function, as the two V9 steps
    // do.
    void (GameDataInfo::*save)() = &GameDataInfo::SaveDataV4;
};

constexpr StepFlag STEP_FLAGS[] = {
    {DefineGuideStep::GS_UNLOCK_SKIN_SELECT, &GameDataInfo::v4_selectSkinClicked},
    {DefineGuideStep::GS_UNLOCK_SKIN_BUY, &GameDataInfo::v4_buyRoleClicked},
    {DefineGuideStep::GS_UNLOCK_SKIN_SPEEDUP, &GameDataInfo::v4_skinSpeedUpClicked},
    {DefineGuideStep::GS_UNLOCK_SKIN_EGG, &GameDataInfo::v4_skinEggClicked},
    {DefineGuideStep::GS_WEAPON_SELECT, &GameDataInfo::v4_selectWeaponClicked},
    {DefineGuideStep::GS_WEAPON_BUY, &GameDataInfo::v4_buyWeaponClicked},
    {DefineGuideStep::GS_WEAPON_SPEEDUP, &GameDataInfo::v4_weaponSpeedUpClicked},
    {DefineGuideStep::GS_WEAPON_EGG, &GameDataInfo::v4_weaponEggClicked},
    {DefineGuideStep::GS_SCENE_SELECT, &GameDataInfo::v4_selectSceneClicked},
    {DefineGuideStep::GS_RPG_BATTLE, &GameDataInfo::v9_rpgBattleClicked, &GameDataInfo::SaveDataV9},
    {DefineGuideStep::GS_UPGRADE_SKILL, &GameDataInfo::v9_upgradeSkillClicked, &GameDataInfo::SaveDataV9},
};

// Null for a code that is no step.
const StepFlag* FindStep(int step) {
    // Searching an array yields a pointer to the row, or the array's end when no row has this
    // code.
    const StepFlag* found = std::ranges::find(STEP_FLAGS, step, &StepFlag::step);
    return found == std::end(STEP_FLAGS) ? nullptr : found;
}

bool IsInnerTest() {
    return framework::Setting::Config().innerTest;
}

}  // namespace

void GameDataManager::SetCurGuideStep(int step) {
    _guideStep = step;
    // Setting a code that is no active step, such as GS_NONE, also takes the guide window down.
    if (!IsInGuideState()) CloseGuide();
}

void GameDataManager::BeginGuide() const {
    if (_dataInfo && IsInGuideState()) ShowWindow(DefineUIName::UI_GAME_GUIDE);
}

void GameDataManager::CloseGuide() const {
    HideWindow(DefineUIName::UI_GAME_GUIDE);
}

// Points at the target while a step is active, and otherwise closes a guide window that may still
// be open.
void GameDataManager::DoGuideAction(engine::Node* target, std::string_view tips) const {
    IsInGuideState() ? PointGuide(_guideStep, target, tips) : CloseGuide();
}

// Reads the current step, so it has to run before that step is cleared. `defaultCode` is used only
// when no guide is active.
void GameDataManager::SendGuideEvent(int defaultCode) const {
    if (IsInGuideState()) {
        ReportValue(DefineAnalysisEventId::PLAYER_GUIDE_STEP_END, _guideStep);
    } else {
        // The player found the feature before anything pointed at it.
        ReportValue(DefineAnalysisEventId::PLAYER_GUIDE_STEP_PRE, defaultCode);
    }
}

bool GameDataManager::IsStepDone(int step) const {
    const StepFlag* entry = FindStep(step);
    // A code without a row counts as done, so it never triggers a hint and never reaches the flag
    // access in SetStepDone.
    return !_dataInfo || !entry || *_dataInfo.*entry->flag;
}

void GameDataManager::SetStepDone(int step, bool value) {
    // Past this line both the data and the row exist, because IsStepDone answers true if either is
    // missing. That is why FindStep's result is used below without a null check.
    if (IsStepDone(step)) return;
    // Must come before the step is cleared; otherwise the event would report each guided step as
    // one found without help.
    SendGuideEvent(step);
    SetCurGuideStep(Step::GS_NONE);
    const StepFlag& entry = *FindStep(step);
    *_dataInfo.*entry.flag = value;
    (*_dataInfo.*entry.save)();
}

bool GameDataManager::SkinSpeedUpUse() const {
    return !_dataInfo || _dataInfo->v4_skinSpeedUpUse;
}

bool GameDataManager::SkinEggUse() const {
    return !_dataInfo || _dataInfo->v4_skinEggUse;
}

bool GameDataManager::WeaponSpeedUpUse() const {
    return !_dataInfo || _dataInfo->v4_weaponSpeedUpUse;
}

bool GameDataManager::WeaponEggUse() const {
    return !_dataInfo || _dataInfo->v4_weaponEggUse;
}

void GameDataManager::SetSkinSpeedUpUse(bool value) {
    SetFirstUse(&GameDataInfo::v4_skinSpeedUpUse, value);
}

void GameDataManager::SetSkinEggUse(bool value) {
    SetFirstUse(&GameDataInfo::v4_skinEggUse, value);
}

void GameDataManager::SetWeaponSpeedUpUse(bool value) {
    SetFirstUse(&GameDataInfo::v4_weaponSpeedUpUse, value);
}

void GameDataManager::SetWeaponEggUse(bool value) {
    SetFirstUse(&GameDataInfo::v4_weaponEggUse, value);
}

// Writes the flag only while it is still false, so a first use, once noted, is neither undone nor
// saved again.
void GameDataManager::SetFirstUse(bool GameDataInfo::*flag, bool value) {
    if (!_dataInfo || *_dataInfo.*flag) return;
    *_dataInfo.*flag = value;
    _dataInfo->SaveDataV4();
}

int GameDataManager::SkinSpeakIndex() const {
    return _dataInfo ? _dataInfo->v4_skinSpeakIndex : 0;
}

void GameDataManager::SetSkinSpeakIndex(int value) {
    // Once the index reaches 2 it is frozen and later values are ignored. The check also covers
    // missing data.
    if (!ShowSpeakDialog()) return;
    _dataInfo->v4_skinSpeakIndex = value;
    _dataInfo->SaveDataV4();
}

bool GameDataManager::ShowSpeakDialog() const {
    return _dataInfo && SkinSpeakIndex() < SPEECH_OVER;
}

int GameDataManager::GuideStep() const {
    return _dataInfo ? _dataInfo->guideStep : 0;
}

void GameDataManager::FinishGuide(int cnt) {
    if (!_dataInfo) return;
    _dataInfo->guideStep += cnt;
    _dataInfo->SaveData();
}

bool GameDataManager::IsButtonShown(int step) const {
    // A button appears after two counted matches, or earlier if its step is already done.
    return IsInnerTest() || (_dataInfo && (MatchCount() >= MATCHES_FOR_BUTTONS || IsStepDone(step)));
}

bool GameDataManager::IsRpgBattleOpened() const {
    // The limit is -1 without data, which a count of zero would pass, so the data is checked
    // first.
    return IsInnerTest() || (_dataInfo && TotalOwnedRoles() >= RpgBattleOpenLimit());
}

// Depends on the chapter reached, whereas the RPG battle depends on the number of roles owned.
bool GameDataManager::IsUpgradeSkillOpend() const {
    return IsInnerTest() || (_dataInfo && CurChapter() >= UpgradeSkillOpenLimit());
}

int GameDataManager::RpgBattleOpenLimit() const {
    return _dataInfo ? _dataInfo->v9_rpgBattleUnlockLevel : -1;
}

int GameDataManager::UpgradeSkillOpenLimit() const {
    return _dataInfo ? _dataInfo->v9_upgradeSkillUnlockLevel : -1;
}

// MatchCount is 0 without data, so neither this hint nor the two below it come up then.
bool GameDataManager::NeedGuideWeapon() const {
    return MatchCount() >= MATCHES_FOR_FORGE_GUIDE;
}

bool GameDataManager::NeedGuideScene() const {
    return MatchCount() >= MATCHES_FOR_SCENE_GUIDE;
}

bool GameDataManager::NeedGuideSkin() const {
    return MatchCount() >= MATCHES_FOR_BOARD_GUIDE;
}

}  // namespace game

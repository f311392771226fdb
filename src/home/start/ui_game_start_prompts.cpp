/*
 * Decides what the home window brings up unasked: a newly opened scene, a sign-in reward, an
 * unlock, offline gold or a tutorial step. TrackSceneUnlocks compares the stars with the scene
 * thresholds and sets the flags that the star count, the pop-up chain and the scene selection go
 * by, so it has to run before them. RunPopUpChain goes through the candidates in order and stops
 * at the first that opens something. The tutorial comes last: CheckNextGuide picks a step and
 * begins the guide, and CheckGuideAction tells it which button to point at.
 */
#include <algorithm>

#include "config/arena/scene_unlock_config.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/economy/weapon_forge_config.h"
#include "config/general/global_config.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/time.h"
#include "forge_merge/pop_up_info.h"
#include "forge_merge/pop_ups/ui_off_line_note.h"
#include "home/start/home_controls.h"
#include "home/start/ui_game_start.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;
using namespace home;

namespace {

constexpr GameText BOARD_TIP = {140144, "魔性合体玩法开启！合出新角色试试吧！"};
constexpr GameText FORGE_TIP = {140142, "恭喜学会加速技能！换把刀砍砍吧！"};
constexpr GameText SCENES_TIP = {140143, "恭喜走出菜鸟小树林！换个战场再砍砍吧！"};
constexpr GameText CHAPTERS_TIP = {180076, "恭喜角色库达到{0}级\n可带队出征全世界啦"};
constexpr GameText SKILLS_TIP = {180078, "恭喜到达{0}\n可升级武功秘笈啦"};

constexpr int MATCHES_FOR_SIGN_IN = 5;

// No unlock pop-up opens over one of these.
constexpr const char* BUSY_WINDOWS[] = {
    DefineUIName::UI_UNLOCK_POPUP,     DefineUIName::UI_OFFLINE_NOTE,   DefineUIName::UI_SELECT_BATTLE,
    DefineUIName::UI_RPG_UPGRADESKILL, DefineUIName::UI_SELECT_CHAPTER, DefineUIName::UI_SEVEN_DAY,
};

// What the home windows of this run have seen of the scenes.
struct SeenScenes : Service {
    static constexpr int NOT_LOOKED = -1;

    // The first one that was still locked.
    int lastScene = NOT_LOOKED;
    // The opening of the very last one has been noted.
    bool lastSceneUnlocked = false;
};

// A step of the tutorial that points at a button of the home window.
struct Prompt {
    int step;
    const char* button;
    bool (GameDataManager::*isReady)() const;
    // Builds the text only when it is needed, since two of the tips contain values looked up at
    // run time.
    std::string (*tip)();

    bool IsDue() const {
        const GameDataManager& data = *Global::GameDataManager();
        return !data.IsStepDone(step) && (data.*isReady)();
    }
};

// Of several that are due, the first is shown.
constexpr Prompt PROMPTS[] = {
    {DefineGuideStep::GS_SCENE_SELECT, BTN_SCENES, &GameDataManager::NeedGuideScene, [] { return SCENES_TIP.Get(); }},
    {DefineGuideStep::GS_WEAPON_SELECT, BTN_FORGE, &GameDataManager::NeedGuideWeapon, [] { return FORGE_TIP.Get(); }},
    {DefineGuideStep::GS_UNLOCK_SKIN_SELECT, BTN_BOARD, &GameDataManager::NeedGuideSkin,
     [] { return BOARD_TIP.Get(); }},
    {DefineGuideStep::GS_RPG_BATTLE, BTN_CHAPTERS, &GameDataManager::NeedGuideRpgBattle,
     [] { return CHAPTERS_TIP.Format(Global::GameDataManager()->RpgBattleOpenLimit()); }},
    {DefineGuideStep::GS_UPGRADE_SKILL, BTN_SKILLS, &GameDataManager::NeedGuideUpgradeSkill,
     [] { return WithSkillChapter(SKILLS_TIP); }},
};

// Makes the first step that is due the current one, and says whether there was one.
bool CheckGuideState() {
    const Prompt* prompt = std::ranges::find_if(PROMPTS, &Prompt::IsDue);
    if (prompt == std::end(PROMPTS)) return false;
    Global::GameDataManager()->SetCurGuideStep(prompt->step);
    return true;
}

void ShowUnlockPopUp(int id, int displayType) {
    Windows::Show(DefineUIName::UI_UNLOCK_POPUP,
                  UIParam::Require("view", DefineUIName::UI_GAME_START, "id", id, "displayType", displayType));
}

bool CanAffordNextBlade() {
    const GameDataManager& data = *Global::GameDataManager();
    // The test of next has to stand before Price(), which would otherwise be called through a null
    // pointer when there is no blade to forge.
    const WeaponForgeConfigItem* next = data.CurForgingConfigItem();
    return data.HaveWeaponToForge() && next && next->Price() <= data.Gold();
}

}  // namespace

// The first home window of a run only notes where the player stands. A later one that finds another scene to be the
// first locked one has news.
void UIGameStart::TrackSceneUnlocks() {
    // Shared by the home windows of a run, whereas the flags set below belong to this window
    // alone.
    SeenScenes& seen = Use<SeenScenes>();
    const bool hasLooked = seen.lastScene != SeenScenes::NOT_LOOKED;
    const int stars = Global::GameDataManager()->Star();
    const SceneUnlockConfig& scenes = Global::ConfigManager()->SceneUnlockConfig();
    const auto scoreOf = [&](int index) {
        const SceneUnlockConfigItem* scene = scenes.GetItem(index);
        // A missing row counts as a threshold of 0, which does not hold up the search below.
        return scene ? scene->unlockScore : 0;
    };

    // With thresholds of 0, 10 and 30, 5 stars give firstLocked 1 and _needScore 10. If a later
    // window finds 12 stars, firstLocked is 2 and differs from the noted 1, so _sceneUpgrade is
    // set and SceneToFocus yields 2 - 1 = 1, the scene just opened.
    int firstLocked = 0;
    while (firstLocked < scenes.GetTotalCnt() && stars >= scoreOf(firstLocked)) ++firstLocked;
    if (firstLocked < scenes.GetTotalCnt()) {
        _needScore = scoreOf(firstLocked);
        _sceneUpgrade = hasLooked && firstLocked != seen.lastScene;
        seen.lastScene = firstLocked;
    } else {
        _needScore = stars;
        // No scene is locked any more. Moving lastScene on by one lets SceneToFocus subtract one
        // as usual, and lastSceneUnlocked keeps this from being news twice. If the first look of a
        // run already finds every scene open, lastScene stays NOT_LOOKED and nothing is announced.
        _sceneUpgrade = hasLooked && !seen.lastSceneUnlocked;
        if (_sceneUpgrade) {
            ++seen.lastScene;
            seen.lastSceneUnlocked = true;
        }
    }
    _unlockedNewScene = _sceneUpgrade && seen.lastScene > 0;
}

int UIGameStart::SceneToFocus() const {
    return _sceneUpgrade ? Use<SeenScenes>().lastScene - 1 : Global::GameDataManager()->CurSelectSceneIndex();
}

void UIGameStart::AnnounceNewScene() {
    if (!_unlockedNewScene) return;
    // A time in the past lifts the click delay, which could otherwise make OnSelectBattleClick
    // return early.
    _clickDelay = Time::PreciseNow() - 1;
    Windows::Hide(DefineUIName::UI_UNLOCK_POPUP);
    Global::PlayAudio(DefineAudioName::COMPLETE);
    // This clears both scene flags, so a second call does nothing. Once a start has set
    // _isGoFighting, the window stays shut and the flags stay set.
    OnSelectBattleClick();
}

void UIGameStart::RunPopUpChain() {
    if (ParamOr("showChapter", false)) return ShowSelectChapter();
    // A new scene is announced when the stars have been counted.
    if (_unlockedNewScene) return;
    const GameDataManager& data = *Global::GameDataManager();
    if (data.MatchCount() >= MATCHES_FOR_SIGN_IN && data.CheckSevendayReward()) {
        return Windows::Show(DefineUIName::UI_SEVEN_DAY);
    }
    // The first check that opens a window ends the chain. CheckWeaponUnlock also updates the forge
    // reminder, so placed later it could be skipped. CheckOfflineGold may pay out quietly and
    // return false, and the chain then goes on to the tutorial.
    if (CheckWeaponUnlock() || CheckNewBuffUnlock() || CheckOfflineGold()) return;
    CheckNextGuide();
}

bool UIGameStart::MayShowUnlockPopUp() const {
    return !_isGoFighting && !Global::GameDataManager()->IsInGuideState() &&
           std::ranges::none_of(BUSY_WINDOWS, Windows::IsShowing);
}

bool UIGameStart::CheckWeaponUnlock() {
    const GameDataManager& data = *Global::GameDataManager();
    const bool announces = data.HaveNewWeaponForged() && MayShowUnlockPopUp();
    if (announces) ShowUnlockPopUp(data.UnlockedNewWeapon(), PopUpInfo::WEAPON);
    // Set even when no pop-up may open now, so the new weapon is still pointed out. It also shows
    // when the next blade can be paid for.
    _knifeReminder.Show(data.HaveNewWeaponForged() || CanAffordNextBlade());
    return announces;
}

bool UIGameStart::CheckNewBuffUnlock() {
    const GameDataManager& data = *Global::GameDataManager();
    if (data.BattleBuffABTest() == EABTest::TestB || !data.HaveNewBuffUnlocked() || !MayShowUnlockPopUp()) return false;
    ShowUnlockPopUp(data.UnlockedNewBuffId(), PopUpInfo::BUFF_BOX);
    return true;
}

bool UIGameStart::CheckOfflineGold() {
    GameDataManager& data = *Global::GameDataManager();
    // The pot waits until there is a video with which to multiply it.
    if (!Global::SDKManager()->IsRewardAdLoaded(sdk::AdsPosType::Pos0) || data.OfflineGold() <= 0) return false;
    const float noteAfter = Global::ConfigManager()->GlobalConfig().GetFloatValue(GlobalRow::OFFLINE_NOTE_MIN_TIME);
    // A short absence, or a tutorial under way, gets no window: the gold is collected at once with
    // a factor of 1. If a gold count is running, the label catches up when that ends.
    if (static_cast<float>(data.OfflinelineGoldOutputTotalTime()) <= noteAfter || data.IsInGuideState()) {
        data.CollectOfflineGold(1);
        RefreshGold();
        return false;
    }
    Windows::Show(DefineUIName::UI_OFFLINE_NOTE, UIParam::Require("outputType", UIOffLineNote::OFFLINE));
    return true;
}

void UIGameStart::CheckNextGuide() {
    const GameDataManager& data = *Global::GameDataManager();
    // The first condition keeps a step that is under way from being replaced. CheckGuideState
    // makes the new step current before the guide begins.
    if (!data.IsInGuideState() && CheckGuideState()) data.BeginGuide();
}

void UIGameStart::CheckGuideAction() {
    GameDataManager& data = *Global::GameDataManager();
    if (!data.IsInGuideState()) return;
    const Prompt* prompt = std::ranges::find(PROMPTS, data.CurGuideStep(), &Prompt::step);
    if (prompt != std::end(PROMPTS)) {
        // The step may have been done, or its condition lost, since it was chosen. It is then
        // given up, and the guide is answered without a target. A step that is not in PROMPTS gets
        // the same answer but stays current.
        if (prompt->IsDue()) return data.DoGuideAction(Child(prompt->button), prompt->tip());
        data.SetCurGuideStep(DefineGuideStep::GS_NONE);
    }
    data.DoGuideAction(nullptr);
}

}  // namespace game

/*
 * Runs the forge window from opening to leaving: it sets up the list and the stage, takes the
 * payment for a blade and reacts when the work is finished. Messages arrive in RefreshImpl as a
 * tag with parameters, while UpdateImpl polls GameDataManager for the work left and drives the
 * slower steps. OnUnlockClicked starts a forge and OnForgeCompleted ends it; in between,
 * _curForgingWeapon marks the entry concerned and _startForge tells whether its blade has landed.
 * Texts, prices and stage sizes depend on the two tier pointers, which ReadTiers fetches again
 * when a level is reached.
 */
#include "forge_merge/forge/ui_forg_weapon.h"

#include "arena/match/match_manager.h"
#include "config/cast/weapon_config.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/economy/weapon_forge_config.h"
#include "config/general/global_config.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/settings/setting.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText CANCEL = {140101, "取消选择"};
constexpr GameText LEVEL = {140056, "武器库{0}级"};
constexpr GameText INCOME = {140057, "战斗收益{0}"};
constexpr GameText READY_IN = {140062, "{0}后锻造完成"};
constexpr GameText BUY_TIPS[] = {
    {140077, "感谢支付，马上为您安排锻造事宜！"},
    {140078, "成功支付，新的武器正在打造中！"},
};
constexpr GameText INFO_TIPS[] = {
    {140072, "铛铛铛，你需要更多的人来打造你强大的武器。"},
    {140073, "小黄人，他们的疯狂你值得拥有"},
    {140096, "人更多，锻造得更快。"},
    {140097, "每个人的武器库都是不一样的。"},
    {140098, "看视频可以获得大量临时工。"},
    {140099, "有了加速X4才知道锻刀这么简单。"},
    {140100, "锻造好了的刀随时都可以耍起来。"},
};

constexpr int NONE = GameDataConst::NONE;
constexpr int FLOATING_TEXTS = 5;
constexpr float EGG_BUTTON_LIFT = 20;
constexpr double STEP_SECONDS = 1;
// The work of every blade in a test build.
constexpr int INNER_TEST_WORK = 20;
// For how long the finished blade has the stage to itself.
constexpr float ANNOUNCE_DELAY = 3;

}  // namespace

void UIForgWeapon::AwakeImpl() {
    FindControls(FLOATING_TEXTS);
    _imgForgeProgressBg = Child("move_parent/panel/img_forgeProgressBg");
    _imgForgeProgress = Util::FindChild<Image>(_imgForgeProgressBg, "img_forgeProgress");
    _txtForgeProgress = Util::FindChild<Text>(_imgForgeProgressBg, "txt_forgeProgress");
    // EndRest is static and touches no member, so it can serve as a plain click handler. It wakes
    // the resting workers.
    OnClick("btn_block", &UIForgWeapon::EndRest);

    const GlobalConfig& tuning = Global::ConfigManager()->GlobalConfig();
    _speedUpBuffDatas = SpeedUpTable::OfForge();
    _egg.Init(Child("btn_egg"), EGG_BUTTON_LIFT, GlobalRow::FORGE_EGG_DEFAULT_COOLDOWN);
    _egg.Define(BuffType::ForgeExtraWorkers, GlobalRow::WORKER_EGG);
    _showEggInitTime = tuning.GetFloatValue(GlobalRow::FORGE_EGG_INIT_TIME);
    _showEggLevelLimit = tuning.GetIntValue(GlobalRow::FORGE_EGG_LEVEL_LIMIT);
    _lazyTimeRange = ReadRange(GlobalRow::FORGE_LAZY_TIME_RANGE);
    _lazyPercentRange = ReadRange(GlobalRow::FORGE_LAZY_PERCENT_RANGE);
}

void UIForgWeapon::InitStaticLanguage() {
    CANCEL.ShowAt(this, "move_parent/panel/btn_cancelSelect/txt_cancelSelect");
}

void UIForgWeapon::OnShow() {
    ReadTiers();
    // There is no forge before the player's data is loaded.
    if (!_curForgeConfigItem) return;
    const GameDataManager& data = *Global::GameDataManager();
    Global::ChangeCameraState(ECameraState::ForgeOrMerge);
    _lastCheckTime = Time::PreciseNow();
    _figure.ShowBlade(data.CurSkinId(), data.CurWeaponId());
    // The list comes first because it sets _curForgingWeapon and fills the entries that the
    // tutorial later searches for the buy button.
    InitScrollList();
    InitView();
    OnStartForgeWeapon(true);
    CheckNextGuide();
    ShowRandomTips(INFO_TIPS);
    PlayAnimation("weapon_forge");
}

void UIForgWeapon::ReadTiers() {
    _curForgeConfigItem = Global::GameDataManager()->CurForgeConfigItem();
    _curForgingConfigItem = Global::GameDataManager()->CurForgingConfigItem();
}

void UIForgWeapon::InitView() {
    RefreshGoldText();
    RefreshSpeedUp();
    RefreshInfos();
    Util::SetActive(_imgForgeProgressBg, Global::GameDataManager()->IsForgingWeapon());
    UpdateForgeProgress();
    SwitchInfos(true);
    // A top-level boost may still be running from before the window opened, so its music is
    // resumed here.
    PlayTopSpeedMusic();
}

void UIForgWeapon::RefreshInfos() {
    Util::SetText(_txtLevel, LEVEL.Format(_curForgeConfigItem->id));
    Util::SetText(_txtInfo, INCOME.Format(_curForgeConfigItem->IncomeAddParam().ShowString(GOLD_DECIMALS)));
}

// Each tag is one kind of message, and a missing parameter falls back to a default such as NONE or
// false. A tag not listed here does nothing.
void UIForgWeapon::RefreshImpl() {
    const auto tag = ParamOr<std::string>("tag");
    if (tag == "unlock") {
        OnForgeCompleted(ParamOr("id", NONE), ParamOr("nextId", NONE));
    } else if (tag == "swap") {
        OnSwapped(ParamOr("oldId", NONE), ParamOr("newId", NONE));
    } else if (tag == "useNew") {
        if (ParamOr("use", false)) OnUseNew(ParamOr("id", NONE));
    } else if (tag == "updateGold") {
        RefreshGoldText();
    } else if (tag == "startBuff") {
        OnStartBuff();
    } else if (tag == "levelReward") {
        const bool isOurs = ParamOr("buffType", BuffType::None) == BuffType::WeaponLevelReward;
        if (isOurs) PayLevelReward(GoldSource::WeaponLevelReward);
        // The list is redrawn whatever the buff type, since LookOf compares the price with the
        // gold at hand.
        RefreshItems();
    } else if (tag == "speedUpBuffTimeOut") {
        RefreshSpeedUp();
        Global::PlayBGMusic(DefineAudioName::MAIN_MUSIC);
    } else if (tag == "workerBuffTimeOut") {
        DismissTempWorkers();
    } else if (tag == "guide") {
        OnGuideShown();
    }
}

// Worker arrivals need every frame because they are spaced by fractions of a second. The rest runs
// about once a second: after a step at 100.0 the next one comes in the first frame later than
// 101.0. The egg and rest counters rely on this, as they add one per call.
void UIForgWeapon::UpdateImpl() {
    UpdateWorkerArrivals();
    if (Time::PreciseNow() <= _lastCheckTime) return;
    _lastCheckTime = Time::PreciseNow() + STEP_SECONDS;
    const GameDataManager& data = *Global::GameDataManager();
    UpdateForgeProgress();
    _speedUp.UpdateClock(data.ForgeSpeedUpBuffRemainTime());
    // Eggs and rests wait until the forging blade has landed, and their counters stand still
    // during a tutorial step.
    if (!_startForge || data.IsInGuideState()) return;
    UpdateEgg();
    UpdateRest();
}

// The bar empties as the work gets done.
void UIForgWeapon::UpdateForgeProgress() {
    const float work = Global::GameDataManager()->ForgingWeaponRemainTime();
    // With no work left the bar and its text keep their last state, and OnForgeCompleted hides
    // them. Otherwise 30 left of a tier's 120 fills a quarter of the bar. The text rounds up, so
    // 0.4 still reads as 1 and not as 0.
    if (work <= 0) return;
    if (_imgForgeProgress) _imgForgeProgress->SetFillAmount(work / static_cast<float>(_curForgingConfigItem->time));
    Util::SetText(_txtForgeProgress, READY_IN.Format(Util::FormatTime(CeilToInt(work))));
}

void UIForgWeapon::OnUnlockClicked(int position) {
    GameDataManager& data = *Global::GameDataManager();
    // Set before the checks, so even a click that fails for lack of gold ends the tutorial's
    // buying step.
    data.SetBuyWeaponClicked(true);
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    const WeaponForgeConfigItem& tier = *_curForgingConfigItem;
    if (data.IsForgingWeapon() || tier.Price() > data.Gold()) return;
    // The forge must start before the gold is taken: if GameDataManager refuses, the method
    // returns and the player has paid nothing.
    if (!data.StartForgeWeaponTime(Setting::Config().innerTest ? INNER_TEST_WORK : tier.time)) return;

    _curForgingWeapon = position;
    data.ModifyGold(-tier.Price(), GoldSource::BuyWeapon, true);
    RefreshGoldText();
    Util::SetActive(_imgForgeProgressBg, true);
    UpdateForgeProgress();
    // The state changes before the redraw, because LookOf chooses between the buy button and the
    // forging label by it.
    _weaponItems[position].State = WeaponState::Forging;
    RefreshItems();
    data.InitForgeBuffDatas();
    RefreshSpeedUp();
    OnStartForgeWeapon(false);
    ShowBuyTip(BUY_TIPS);
    // With the click recorded and the forge running, the only step that can be due now is the
    // egg's, provided enough work is left.
    CheckNextGuide();
}

// Closes the finished forge and opens the next purchase. The first block runs only if the finished
// id belongs to the current entry. ReadTiers must come before the refreshes there, since level,
// income and stage size are taken from the new tiers. Clearing _startForge stops worker arrivals,
// rests and eggs until the next blade lands.
void UIForgWeapon::OnForgeCompleted(int id, int nextId) {
    const bool hasEntry = _curForgingWeapon != NO_POSITION;
    if (hasEntry && FindBlade(id) == _curForgingWeapon) {
        Util::SetActive(_imgForgeProgressBg, false);
        _weaponItems[_curForgingWeapon].State = WeaponState::Owned;
        ReadTiers();
        RefreshInfos();
        RefreshSpeedUp();
        RefreshUseButton();
        Global::MatchManager()->OnWeaponForgeComplete();
        ShowLevel();
        SetCameraOffset();
        _startForge = false;
    }
    // Moves _curForgingWeapon on to the next blade, so it has to follow the block that marks the
    // old entry as owned.
    if (hasEntry && nextId != NONE) RevealNextBlade(nextId);
    RefreshItems();
    RemoveEgg();
    Windows::Hide(DefineUIName::UI_BUFF_POPUP);
    StartRoutine(CoOnWeaponForgeFinished(id));
}

Routine UIForgWeapon::CoOnWeaponForgeFinished(int id) {
    co_await Seconds{ANNOUNCE_DELAY};
    // Tested after the wait, so that an unlock popup opened in the meantime does not get a second
    // announcement on top.
    if (!Windows::IsShowing(DefineUIName::UI_UNLOCK_POPUP))
        Announce(DefineUIName::UI_FORG_WEAPON, id, DisplayType::Blade);
}

// GameDataManager clears its count of resting workers by itself.
void UIForgWeapon::OnGetFocus() {
    RefreshSpeedUp();
    Global::MatchManager()->ForgeExitLazy();
}

void UIForgWeapon::OnBackBtnClicked() {
    GameDataManager& data = *Global::GameDataManager();
    CloseGuide();
    data.SetUnlockedNewWeapon(NONE);
    Global::MatchManager()->ExitSystem();
    Global::MatchManager()->RefreshWeapon(data.CurWeaponId());
    // UpdateRest starts no rest while this count is above zero, so it is cleared on the way out.
    data.SetLazyCount(0);
    Leave(DefineUIName::UI_FORG_WEAPON);
}

}  // namespace game

/*
 * Drives the window of the merge board. AwakeImpl prepares the controls and decides whether a
 * replay of the absence is due, OnShow fills the window, and UpdateImpl then advances the board in
 * fixed steps, by CheckFlashState during a replay and by CheckNormalState otherwise. Both store
 * the time of the next step in _lastCheckTime. Other parts of the game reach the window through
 * RefreshImpl, where a tag selects the action, and leaving clears _startMerge so that no further
 * step runs.
 */
#include "forge_merge/board/ui_unlock_skin.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "config/constants/define_ui_name.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "config/general/global_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/time.h"
#include "framework/widgets/ui_actions.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText BOARD_LEVEL = {140040, "角色库{0}级"};
constexpr GameText PER_SECOND = {140041, "{0}/秒"};
constexpr GameText CANCEL_SELECTION = {140090, "取消选择"};
constexpr GameText REPLAY = {140155, "离开期间自动合成回放"};
constexpr GameText INFO_TIPS[] = {
    {140070, "购买低等级角色可以合成高级等级的。"},
    {140071, "加速吧，骚年！加速合成让你快速走上人生巅峰！"},
    {140091, "买得更多，合体更高。"},
    {140092, "单个英雄买得多，价格更高。"},
    {140093, "看视频免费获得更多高级角色。"},
    {140094, "加速X2没有加速X4快。"},
    {140095, "台子上站不下时，就买不了。"},
};

constexpr int OUTPUT_TEXTS = 20;
// The board acts in steps of that many seconds, and its clocks count steps.
constexpr float STEP = 0.12f;
// The replay's step, shorter than STEP, so the board is advanced more often.
constexpr float FLASH_STEP = 0.05f;
// How often each character shows what it has earned, and how far above its feet.
constexpr int EARNINGS_SECONDS = 5;
constexpr float EARNINGS_LIFT = 120;

// The replay shows as a speed-up beyond every level, which also disables the button.
constexpr int FLASH_LEVEL = 99;
constexpr float FLASH_SPEED = 4;
constexpr float FLASH_TIME = 999;

}  // namespace

GameDataManager& UIUnlockSkin::Data() {
    return *Global::GameDataManager();
}

void UIUnlockSkin::AwakeImpl() {
    FindControls(OUTPUT_TEXTS);
    InitGuideDialogs();
    InitEggs();
    _speedUpBuffDatas = SpeedUpTable::OfBoard();
    // Must come before InitFlash, which may put the replay's figures here; the other way round
    // they would be wiped.
    _curBuffData = SpeedUpData();
    InitFlash();
}

void UIUnlockSkin::InitStaticLanguage() {
    CANCEL_SELECTION.ShowAt(this, "move_parent/panel/btn_cancelSelect/txt_cancelSelect");
    REPLAY.ShowAt(this, "move_parent/panel/img_flash/txt_flash");
}

void UIUnlockSkin::OnShow() {
    Global::ChangeCameraState(ECameraState::ForgeOrMerge);
    // The first step is due as soon as the clock moves on.
    _lastCheckTime = Time::PreciseNow();
    _figure.LoadDisplayModel(Data().CurSkinId(), Data().CurWeaponId());
    InitScrollList();
    // RefreshInfos reads this item without a check, so without one the rest of the set-up is
    // skipped.
    if (!_curMergeConfigItem) return;

    RefreshGold();
    RefreshSpeedUp();
    SwitchInfos(true);
    CheckSpeedUpMusic();
    OnStartMerge(true);
    CheckNextGuide(true);
    ShowRandomTips(INFO_TIPS);
    RefreshInfos();
    CheckStoredGold();
    PlayAnimation("unlock_skin");
}

// Whatever pays gold refreshes this window again, and the parameters are gone after that. So they are read first.
void UIUnlockSkin::RefreshImpl() {
    const auto tag = ParamOr<std::string>("tag");
    if (tag == "startBuff") {
        BuffType type;
        float param = 0;
        // type has no value until the first call succeeds, so both parameters must be there before
        // it is used.
        if (TryGetParam("buffType", type) && TryGetParam("buffParam", param)) OnStartBuff(type, param);
        Data().SyncGameData();
    } else if (tag == "speedUpBuffTimeOut") {
        OnSpeedUpTimeOut();
    } else if (tag == "showGold") {
        ShowGoldEffect(ParamOr("triple", false));
    } else if (tag == "useNew") {
        // Without a "use" parameter the new character counts as declined.
        if (ParamOr("use", false)) OnUseNew(ParamOr("id", NO_KIND));
    } else if (tag == "guide") {
        OnGuideShown();
    } else if (tag == "swap") {
        int oldId = 0;
        int newId = 0;
        if (TryGetParam("oldId", oldId) && TryGetParam("newId", newId)) OnSwap(oldId, newId);
    } else if (tag == "levelReward") {
        // The tag alone is not enough: a reward of another buff type pays nothing here.
        if (ParamOr<BuffType>("buffType") == BuffType::SkinLevelReward) PayLevelReward(GoldSource::SkinLevelReward);
    }
}

void UIUnlockSkin::UpdateImpl() {
    if (!_startMerge) return;
    const bool isDue = Time::PreciseNow() > _lastCheckTime;
    // During a replay the method returns early, so guide dialogs are not refreshed until it has
    // ended.
    if (IsInFlashMode()) {
        if (isDue) CheckFlashState();
        return;
    }
    if (isDue) CheckNormalState();
    RefreshGuideDialog();
}

void UIUnlockSkin::CheckNormalState() {
    ShowFlashMask(false);
    UpdateSpeedUpBuff();
    // Counted from now rather than from the last due time, so a long frame costs one step and is
    // not made up for by several.
    _lastCheckTime = Time::PreciseNow() + STEP;
    // The guide holds the board still: eggs, merges, automatic falls and earnings all wait, and
    // their clocks with them. The speed-up above goes on.
    if (Data().IsInGuideState()) return;

    UpdateEgg(STEP);
    StepBoard(STEP);
    if ((_autoFallDelay += STEP) >= _autoFallTime) {
        DoAutoFall();
        _autoFallDelay = 0;
    }
    RefreshGold();
    // Steps of 0.12 pass 5 seconds at the 42nd, at 5.04.
    if ((_showOutputDelay += STEP) >= EARNINGS_SECONDS) {
        ShowEarnings();
        _showOutputDelay = 0;
    }
}

void UIUnlockSkin::OnBackBtnClicked() {
    GameDataManager& data = Data();
    // The window lives to the end of the tick, and must not touch the board again.
    _startMerge = false;
    // Asks for a replay on a later visit; InitFlash reads the flag and decides whether there is
    // enough to show.
    if (data.MergeSpeedUpBuffLevel() > 0 && data.HaveStoredRole() && _usedRoleEgg) data.SetIsInFlashMode(true);
    CloseGuide();
    data.BeginCalculateOnlineGold();
    Global::MatchManager()->ExitSystem();
    Global::MatchManager()->RefreshSkin(data.CurSkinId());
    Leave(DefineUIName::UI_UNLOCK_SKIN);
}

bool UIUnlockSkin::IsInFlashMode() const {
    // The flag alone is not enough, since leaving the window raises it for a later visit. Only
    // InitFlash gives the replay a length, and EndFlash takes it away.
    return Data().IsInFlashMode() && _flashTotalTime > 0;
}

void UIUnlockSkin::InitFlash() {
    const GlobalConfig& tuning = Global::ConfigManager()->GlobalConfig();
    const SpeedUpBuffData flashBuffData = {.Level = FLASH_LEVEL,
                                           .Speed = FLASH_SPEED,
                                           .Time = FLASH_TIME,
                                           .MoveSpeed = tuning.GetFloatValue(GlobalRow::FLASH_MOVE_SPEED),
                                           .AniSpeed = tuning.GetFloatValue(GlobalRow::FLASH_ANI_SPEED),
                                           .MergeDelay = tuning.GetFloatValue(GlobalRow::FLASH_CHECK_DELAY)};
    const float absence = Data().OnlineGoldOutputTotalTime();
    const float absencePerSecond = tuning.GetFloatValue(GlobalRow::FLASH_CHECK_PARAM);
    // The replay blocks the screen, so tuning under which it could never end counts as none.
    const bool canEnd = absencePerSecond > 0 && flashBuffData.MoveSpeed > 0 && flashBuffData.AniSpeed > 0;
    if (Data().IsInFlashMode() && canEnd && absence > tuning.GetFloatValue(GlobalRow::FLASH_CHECK_TIME)) {
        // The replay's length in seconds. An absence of 600 at 20 per second gives 30, which is
        // 600 steps of 0.05.
        _flashTotalTime = absence / absencePerSecond;
        _curBuffData = flashBuffData;
    } else {
        // Too short an absence or unusable tuning drops the request, so the window starts in
        // normal play.
        Data().SetIsInFlashMode(false);
    }
    ShowFlashMask(IsInFlashMode());
}

void UIUnlockSkin::CheckFlashState() {
    UpdateSpeedUpBuff();
    _lastCheckTime = Time::PreciseNow() + FLASH_STEP;
    StepBoard(FLASH_STEP);
    RefreshGold();
    _flashTime += FLASH_STEP;
    // Whichever comes first: the time is up, or no stored character is left to replay.
    if (_flashTime >= _flashTotalTime || !Data().HaveStoredRole()) EndFlash();
}

void UIUnlockSkin::EndFlash() {
    _flashTime = 0;
    // From here on IsInFlashMode is false, and the next update takes the normal path.
    _flashTotalTime = NO_REPLAY;
    Data().SetIsInFlashMode(false);
    // A new kind still noted in _newId is announced now that the replay is over.
    if (_newId != NO_KIND) AnnounceNewRole();
    ShowFlashMask(false);
    // Drops the replay's speed before the speed-up display is refreshed.
    _curBuffData = SpeedUpData();
    RefreshSpeedUp();
}

// CheckNormalState calls this with false on every step, so hiding must stay harmless when
// repeated.
void UIUnlockSkin::ShowFlashMask(bool show) {
    Util::SetActive(Child("flash_mask"), show);
    Util::SetActive(Child("move_parent/panel/img_flash"), show);
    auto* mark = Child<UIFade>("move_parent/panel/img_flash/img_flashMark");
    if (mark) show ? mark->DoFade() : mark->StopFade();
}

void UIUnlockSkin::RefreshGold() {
    RefreshGoldText();
    RefreshItems();
}

void UIUnlockSkin::RefreshInfos() {
    // Needs _curMergeConfigItem to be set; OnShow returns early when it is null.
    Util::SetText(_txtLevel, BOARD_LEVEL.Format(_curMergeConfigItem->id));
    RefreshGoldOutput();
}

void UIUnlockSkin::RefreshGoldOutput() {
    Util::SetText(_txtInfo, PER_SECOND.Format(_board.GoldOutput().ShowString(GOLD_DECIMALS)));
}

void UIUnlockSkin::ShowEarnings() {
    for (const RoleData& slot : _board.All()) {
        // Characters that are falling or merging show nothing here, although RefreshGoldOutput
        // counts them in the total.
        if (slot.State != RoleState::StandBy || !slot.MergeConfig) continue;
        const PlayerEntity* character = Global::MatchManager()->GetSystemEntity(slot.EntityId);
        // A slot can name an entity that is not found on the stage; it is passed over.
        if (!character) continue;
        // The output is per second, so a character that earns 30 shows 150.
        ShowOutputText(WindowPositionOf(character->RenderPosition()), slot.MergeConfig->GoldOutput() * EARNINGS_SECONDS,
                       FloatClip::PLAIN, EARNINGS_LIFT);
    }
}

void UIUnlockSkin::ShowOutputText(const Vec2& pos, const BigNumber& content, std::string_view aniName, float deltaY) {
    // Only the display is raised: an amount of 0.4 appears as 1, and what is paid does not change.
    const BigNumber shown = content < 1 ? BigNumber(1) : content;
    ShowTipsText({pos.x, pos.y + deltaY}, "+" + shown.ShowString(GOLD_DECIMALS), aniName, 1);
}

}  // namespace game

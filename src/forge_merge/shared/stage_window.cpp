/*
 * Drives the parts that both stage windows share: the panel with its two faces, the tips, the
 * pop-ups and the tutorial steps. FindControls has to run first, since the other methods work on
 * the handles that it fills. SwitchInfos sets _isShowingDetails and RefreshDetails applies it, so
 * the panel can be redrawn at any later time from that flag. A tutorial step runs from StartGuide
 * through OnGuideShown to CheckGuideAction, and _guideSequence holds the delay that may still be
 * pending before the overlay is shown.
 */
#include "forge_merge/shared/stage_window.h"

#include "config/constants/define_audio_name.h"
#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/widgets/ui_3d_effect.h"
#include "framework/widgets/ui_list.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText USE = {140065, "使用"};
constexpr GameText IN_USE = {20001, "使用中"};

// Before the camera of its view.
constexpr Vec3 FIGURE_POSITION{-0.51f, -4.3f, 9.85f};

constexpr float TIP_FADE_SECONDS = 0.5f;
constexpr float TIP_HOLD_SECONDS = 5;
constexpr float TIP_GAP_SECONDS = 0.5f;

constexpr float GUIDE_ACTION_DELAY = 0.25f;

}  // namespace

void StageWindow::FindControls(int outputTexts) {
    _panel = Child("move_parent/panel");
    _uiList = Util::FindChild<UIList>(_panel, "scroll_view");
    _txtLevel = Util::FindChild<Text>(_panel, "txt_level");
    _txtInfo = Util::FindChild<Text>(_panel, "txt_info");
    _txtCount = Child<Text>("top_panel/panel_gold/txt_count");
    _imgGold = Child("top_panel/panel_gold/img_icon");
    _speedUp.Init(Child("top_panel/panel_speedUp"));
    // The figure may arrive while the details are closed.
    _figure.Init(Util::FindChild<UI3DEffect>(_panel, "rawImage_display"), FIGURE_POSITION,
                 Bind(this, &StageWindow::RefreshDetails));

    // These handlers are mostly pure virtual, so a click reaches the version of the concrete
    // window. The cancel button is the exception, as it does the same in both.
    OnClick("move_parent/btn_back", &StageWindow::OnBackBtnClicked);
    OnClick("move_parent/panel/btn_use", &StageWindow::OnEquipClicked);
    OnClick("move_parent/panel/btn_cancelSelect", &StageWindow::OnCancelSelectButtonClicked);
    OnClick("top_panel/panel_speedUp/btn_speedUp", &StageWindow::OnSpeedButtonClicked);
    OnClick("btn_egg", &StageWindow::OnEggButtonClicked);

    _panelOutput = Child("panel_output");
    // The output panel has to be found before this loop, because AddOutputText clones it and adds
    // nothing while the handle is null.
    for (int i = 0; i < outputTexts; ++i) AddOutputText();
}

void StageWindow::RefreshGoldText() {
    Util::SetText(_txtCount, Global::GameDataManager()->Gold().ShowString(GOLD_DECIMALS));
}

// Here `show` stands for the summary, so the flag for the details is its opposite. The exchange
// clears the selection before DrawCell compares with it, which draws the old cell as unselected.
// With nothing selected, DrawCell gets NO_POSITION and returns.
void StageWindow::SwitchInfos(bool show) {
    _isShowingDetails = !show;
    RefreshDetails();
    if (show) DrawCell(std::exchange(_selectedPosition, NO_POSITION));
}

// The two lists are exact opposites, so a control belongs to one face only. The back button lies
// beside the panel, hence the "../", and it gives way to the cancel button while the details are
// open.
void StageWindow::RefreshDetails() {
    for (const char* path : {"txt_level", "txt_info", "img_knifeIcon", "../btn_back"}) {
        Util::SetActive(Util::FindChild(_panel, path), !_isShowingDetails);
    }
    for (const char* path : {"rawImage_display", "img_shadow", "btn_use", "btn_cancelSelect"}) {
        Util::SetActive(Util::FindChild(_panel, path), _isShowingDetails);
    }
}

void StageWindow::ShowUseButton(UseButton state) {
    // InUse and Locked both block the button and differ only in the text.
    if (auto* button = Util::FindChild<Button>(_panel, "btn_use")) button->SetInteractable(state == UseButton::Use);
    const GameText& text = state == UseButton::Use ? USE : (state == UseButton::InUse ? IN_USE : LOCKED);
    text.ShowAt(_panel, "btn_use/txt_use");
}

void StageWindow::ShowRandomTips(std::span<const GameText> infoTips) {
    auto* label = Util::FindChild<Text>(_panel, "txt_tips");
    // An empty list has to stop here, as the index below is taken modulo its size.
    if (!label || infoTips.empty()) return;
    _tipsIndex = 0;
    // A round takes 0.5 + 5 + 0.5 + 0.5 = 6.5 seconds. From the second round on, the text changes
    // while the label is faded out. With three tips the indexes 0, 1, 2, 3 show the first, second,
    // third and again the first.
    Sequence(*label)
        .Call(Bind(this, [this, label, infoTips] { label->SetText(infoTips[_tipsIndex++ % infoTips.size()].Get()); }))
        .Append(TweenAlpha(*label, 1, TIP_FADE_SECONDS))
        .Wait(TIP_HOLD_SECONDS)
        .Append(TweenAlpha(*label, 0, TIP_FADE_SECONDS))
        .Wait(TIP_GAP_SECONDS)
        .Loop();
}

void StageWindow::Leave(const char* uiName) {
    Global::GameDataManager()->SyncGameData();
    Global::UIManager()->SendEvent(EUIOption::Hide, uiName);
    Global::ChangeCameraState(ECameraState::Normal);
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    Global::CheckGachaState(uiName, std::nullopt);
}

void StageWindow::Offer(BuffType type, float param, const std::string& desc, bool isFree,
                        std::optional<bool> autoClose) {
    UIParam offer = UIParam::Require("buffType", type, "buffParam", param, "desc", desc, "isFree", isFree);
    if (autoClose) offer.Push("autoClose", *autoClose);
    Global::UIManager()->SendEvent(EUIOption::Show, DefineUIName::UI_BUFF_POPUP, std::move(offer));
}

void StageWindow::Announce(const char* uiName, int id, DisplayType displayType) {
    Global::UIManager()->SendEvent(EUIOption::Show, DefineUIName::UI_UNLOCK_POPUP,
                                   UIParam::Require("view", uiName, "id", id, "displayType", displayType));
}

void StageWindow::StartGuide(int step, float delay) {
    Global::GameDataManager()->SetCurGuideStep(step);
    // A delay that is already running is kept, and its call then begins the step set just above.
    // After StartGuide(a, 1) and at once StartGuide(b, 0), step b is the current one, but the
    // overlay waits for the first delay.
    if (_guideSequence.IsRunning()) return;
    if (delay <= 0) return Global::GameDataManager()->BeginGuide();
    _guideSequence = DelayedCall(*this, delay, [] { Global::GameDataManager()->BeginGuide(); });
}

void StageWindow::OnGuideShown() {
    // This delay is not kept in _guideSequence, so CloseGuide does not stop it. CheckGuideAction
    // therefore asks again whether a step is still running.
    DelayedCall(*this, GUIDE_ACTION_DELAY, [this] { CheckGuideAction(); });
}

void StageWindow::CheckGuideAction() {
    const GameDataManager& data = *Global::GameDataManager();
    if (!data.IsInGuideState()) return;
    // These pop-ups could cover the control that the tutorial points at, so they are hidden before
    // the target is looked up.
    for (const char* popup :
         {DefineUIName::UI_BUFF_POPUP, DefineUIName::UI_OFFLINE_NOTE, DefineUIName::UI_UNLOCK_POPUP}) {
        Global::UIManager()->SendEvent(EUIOption::Hide, popup);
    }
    data.DoGuideAction(FindGuideTarget());
    _guideSequence.Kill();
}

void StageWindow::CloseGuide() {
    Global::GameDataManager()->SetCurGuideStep(DefineGuideStep::GS_NONE);
    // Without this, a pending delay would still open the overlay for a step that has been closed.
    _guideSequence.Kill();
}

void StageWindow::GiveGuideGift(const BigNumber& price) {
    GameDataManager& data = *Global::GameDataManager();
    if (price < data.Gold()) data.ModifyGold(price, GoldSource::OnlineEarn, true);
}

}  // namespace game

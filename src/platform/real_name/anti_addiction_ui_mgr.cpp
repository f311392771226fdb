/*
 * Builds the real-name panel from a built-in prefab and switches its parts on and off as the check
 * proceeds. GetInstance makes the manager on demand and keeps its handle in a service; Awake
 * creates the panel, finds its parts and connects the controls. What the player types is held in
 * _userName and _cardId until the button hands it to SendUserInfo. OnRealNameSueecess destroys
 * panel and manager, and the next GetInstance starts afresh.
 */
#include "platform/real_name/anti_addiction_ui_mgr.h"

#include "core/game_text.h"
#include "core/global.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text/text.h"
#include "framework/util.h"
#include "platform/real_name/anti_addiction_sdk.h"

namespace sdk {

using namespace engine;
using framework::Util;

namespace {

constexpr float HALF_TURN_SECONDS = 0.5f;
constexpr float DIALOG_SECONDS = 1.25f;

// Paths below the panel's root, each with the text that FindParts writes there. Text 260026 names
// the days and the hour that ChildIsCanplay enforces, so the two must change together.
constexpr std::pair<std::string_view, game::GameText> LABELS[] = {
    {"RealNameCheckPanel/img_ribbon/txt_title", {260020, "实名认证"}},
    {"RealNameCheckPanel/txt_desc", {260021, "根据国家规定，游戏用户需要完成实名认证。"}},
    {"RealNameCheckPanel/input/InputName/Placeholder", {260022, "请输入真实姓名"}},
    {"RealNameCheckPanel/input/InputCard/Placeholder", {260023, "请输入身份证号"}},
    {"RealNameCheckPanel/Btn_define/Text", {260024, "提交认证"}},
    {"childTipPanel/img_ribbon/txt_title", {260025, "温馨提示"}},
    {"childTipPanel/txt_desc", {260026, "未成年玩家仅可在周五、周六和周日的 20:00 至 21:00 进行游戏。"}},
    {"childTipPanel/Btn_quitGame/Text", {260027, "退出游戏"}}};

struct CurrentManager : Service {
    Handle<AntiAddictionUIMgr> instance;
};

}  // namespace

AntiAddictionUIMgr& AntiAddictionUIMgr::GetInstance() {
    Handle<AntiAddictionUIMgr>& instance = Use<CurrentManager>().instance;
    if (!instance) instance = &framework::detail::CreateLastingNode(NAME).Add<AntiAddictionUIMgr>();
    return *instance;
}

void AntiAddictionUIMgr::Awake() {
    const auto prefab = LoadBuiltIn<Prefab>(PANEL_ASSET);
    if (!prefab) return LogError("the real-name panel is missing from the game's data");
    _panel = &prefab->Instantiate();
    // The check and a minor's block must outlast a change of scene.
    _panel->SurviveSceneLoads();
    // Has to come before ListenToControls, which searches below the nodes found here.
    FindParts();
    ListenToControls();
}

void AntiAddictionUIMgr::FindParts() {
    _realNameCheckPanel = Util::FindChild(_panel, "RealNameCheckPanel");
    _childTipPanel = Util::FindChild(_panel, "childTipPanel");
    _dialog = Util::FindChild(_panel, "Dialog");
    _dialogtext = Util::FindChild<Text>(_dialog, "BG/Text");
    _loading = Util::FindChild(_panel, "laoding");
    for (const auto& [path, text] : LABELS) text.ShowAt(*_panel, path);
}

void AntiAddictionUIMgr::ListenToControls() {
    // The fields are stored when editing ends, not with each key, so the button submits the last
    // finished entries.
    Util::FindChild<TextField>(_realNameCheckPanel, "input/InputName")
        ->onEndEdit.Add(Bind(this, [this](const std::string& text) { _userName = text; }));
    Util::FindChild<TextField>(_realNameCheckPanel, "input/InputCard")
        ->onEndEdit.Add(Bind(this, [this](const std::string& text) { _cardId = text; }));
    Util::FindChild<Button>(_realNameCheckPanel, "Btn_define")
        ->onClick.Add(Bind(this, &AntiAddictionUIMgr::DefineUserInfo));
    Util::FindChild<Button>(_childTipPanel, "Btn_quitGame")->onClick.Add(Bind(this, &AntiAddictionUIMgr::QiutGame));
}

void AntiAddictionUIMgr::Init() {
    _realNameCheckPanel->SetActive(false);
    _childTipPanel->SetActive(false);
    HideDialog();
    _loading->SetActive(true);
    // Init can run again on a panel that is already spinning. Without this a second endless tween
    // would work on the same node.
    KillTweens(*_loading);
    _loading->SetLocalRotation(IDENTITY);
    TweenLocalRotation(*_loading, {0, 0, 180}, HALF_TURN_SECONDS).SetEase(Ease::Linear).Loop().RealTime();
}

void AntiAddictionUIMgr::StartReName() {
    _realNameCheckPanel->SetActive(true);
    _loading->SetActive(false);
}

void AntiAddictionUIMgr::DefineUserInfo() {
    // Until OfferForm has set the receiver, a press of the button does nothing.
    if (SendUserInfo) SendUserInfo(_userName, _cardId, AntiAddictionSDK::Instance()->Userid());
}

void AntiAddictionUIMgr::OnRealNameSueecess() {
    _panel->Destroy();
    // The panel is a node of its own, so destroying it does not remove the manager.
    GetNode().Destroy();
    // Cleared at once, so that a GetInstance right after this makes a new manager and does not
    // return the one being destroyed.
    Use<CurrentManager>().instance = nullptr;
}

void AntiAddictionUIMgr::IsOnChild() {
    _realNameCheckPanel->SetActive(false);
    _loading->SetActive(false);
    _childTipPanel->SetActive(true);
}

void AntiAddictionUIMgr::OnRealNameParamFail(std::string_view msg) {
    // The first message's timer would cut a second one short: shown after 1 second, it would
    // vanish 0.25 seconds later.
    if (_dialog->IsActiveSelf()) return;
    _dialogtext->SetText(msg);
    _dialog->SetActive(true);
    DelayedCall(*this, DIALOG_SECONDS, [this] { HideDialog(); }).RealTime();
}

void AntiAddictionUIMgr::HideDialog() {
    _dialog->SetActive(false);
}

void AntiAddictionUIMgr::QiutGame() {
    game::Global::Quit();
}

}  // namespace sdk

/*
 * Runs the start-up screen as one coroutine, CoShow, which Awake starts. It goes step by step and
 * stops at three gates, polling a flag each frame: the consent and the real-name result in
 * Global::StartUp, set by callbacks, and _isClickGameStart, set by the start button.
 * IsUILogoShowing is raised in Awake and falls only at the coroutine's last line, after the panel
 * has been switched off.
 */
#include "core/windows/ui_logo.h"

#include "config/known_row.h"
#include "config/locallization_system.h"
#include "core/global.h"
#include "core/windows/privacy_policy_panel.h"
#include "engine/assets/fields.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "framework/settings/setting.h"
#include "framework/util.h"
#include "platform/permission_sdk.h"
#include "platform/real_name/anti_addiction_sdk.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float LOADING_SECONDS = 2;
// Our logo stays on as a watermark.
constexpr float WATERMARK_ALPHA = 0.1f;
// The one store that wants its own logo first also wants a slower pace.
constexpr float STORE_LOGO_SECONDS = 1;
constexpr float STORE_LEAVE_SECONDS = 2;

// Switches the logo on first, as it may still be inactive, and kills its running tweens so that
// two fades never pull at the same alpha.
void FadeTo(Image* logo, float alpha) {
    if (!logo) return;
    Util::SetActive(logo, true);
    KillTweens(*logo);
    TweenAlpha(*logo, alpha, FADE_SECONDS);
}

void StartRealNameCheck() {
    using sdk::AntiAddictionSDK;
    AntiAddictionSDK::Instance()->RealNameAuth(AntiAddictionSDK::GetAddtictionUserId(),
                                               [] { Global::StartUp().IsRealNameAuth = true; });
}

}  // namespace

void UILogo::Describe(Fields& fields) {
    fields("progress_bar", _progressBar);
    fields("btn_cadpa", _btnCadpa);
    fields("btn_gamestart", _btnGameStart);
    fields("cadpatf", _cadpatf);
    fields("btn_close", _btnClose);
}

void UILogo::Awake() {
    Global::StartUp().IsUILogoShowing = true;
    _canvasGroup = GetNode().Get<CanvasGroup>();
    Util::AddButtonClickEventListener(_btnCadpa, Bind(this, &UILogo::ShowCadpa));
    Util::AddButtonClickEventListener(_btnGameStart, Bind(this, &UILogo::GameStart));
    Util::AddButtonClickEventListener(_btnClose, Bind(this, &UILogo::HidCadpa));
    _imgTapTap = Util::FindChild<Image>(this, "img_bg/img_taptap");
    _imgDawnmoth = Util::FindChild<Image>(this, "img_bg/img_logo");
    _panelLoading = Util::FindChild(this, "panel_loading");
    Util::SetActive(Util::FindChild(this, "img_notice"), LocallizationSystem::IsChinese());
    Util::SetTexture(Util::FindChild<RawImage>(_panelLoading, "img_title"), LocallizationSystem::UILogoPath());
    sdk::PermissionSdk::Instance()->RequestPermissions();
    LogError("申请权限！！！");
    // CoShow dereferences the canvas group for the last fade without a check, so it is not started
    // without one.
    if (_canvasGroup) StartRoutine(CoShow());
}

void UILogo::ShowCadpa() {
    Util::SetActive(_cadpatf, true);
}

void UILogo::HidCadpa() {
    Util::SetActive(_cadpatf, false);
}

Routine UILogo::CoShow() {
    const bool hasStoreLogo = Setting::Config().channelId == KnownRow::STORE_LOGO_CHANNEL;
    if (hasStoreLogo) {
        FadeTo(_imgTapTap, 1);
        // The wait includes the fade-in: of this 1 second, 0.5 goes to the fade and the logo
        // stands in full for the other 0.5.
        co_await Seconds{STORE_LOGO_SECONDS};
        FadeTo(_imgTapTap, 0);
        co_await Seconds{FADE_SECONDS};
    }
    Util::SetActive(_imgTapTap, false);
    FadeTo(_imgDawnmoth, 1);
    co_await Seconds{hasStoreLogo ? STORE_LOGO_SECONDS : FADE_SECONDS};
    FadeTo(_imgDawnmoth, WATERMARK_ALPHA);
    co_await Seconds{FADE_SECONDS};

    // The callback does no more than set the flag. If it comes inside this call, the loop below
    // does not wait at all.
    PrivacyPolicyPanel::GetInstance().ShowPrivacyPolicyPanel([] { Global::StartUp().IsPrivcyAgree = true; });
    while (!Global::StartUp().IsPrivcyAgree) co_await NextFrame{};

    Util::SetActive(_panelLoading, true);
    co_await Seconds{LOADING_SECONDS};

    StartRealNameCheck();
    while (!Global::StartUp().IsRealNameAuth) co_await NextFrame{};

    Util::SetActive(_progressBar, false);
    Util::SetActive(_btnGameStart, true);
    while (!_isClickGameStart) co_await NextFrame{};

    Util::SetActive(_btnGameStart, false);
    TweenAlpha(*_canvasGroup, 0, FADE_SECONDS);
    // The fade takes 0.5 seconds either way. With the store's logo the wait is 2, so the node
    // stays active, fully faded, for another 1.5 seconds.
    co_await Seconds{hasStoreLogo ? STORE_LEAVE_SECONDS : FADE_SECONDS};
    Util::SetActive(_imgDawnmoth, false);
    GetNode().SetActive(false);
    Global::StartUp().IsUILogoShowing = false;
}

}  // namespace game

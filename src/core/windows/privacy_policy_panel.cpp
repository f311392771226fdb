/*
 * Holds back an action until the player has agreed to the privacy terms. GetInstance builds the
 * hidden dialog from a built-in prefab, and ShowPrivacyPolicyPanel either runs the action at once
 * or stores it and reveals the dialog. Agreeing records the consent, hides the dialog and runs the
 * stored action.
 */
#include "core/windows/privacy_policy_panel.h"

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using framework::Util;

namespace {

constexpr std::string_view CANVAS_ASSET = "PrivacyCanvas";
constexpr float TIP_SECONDS = 1.2f;

struct PanelSlot : Service {
    Handle<PrivacyPolicyPanel> instance;
};

}  // namespace

PrivacyPolicyPanel& PrivacyPolicyPanel::GetInstance() {
    Handle<PrivacyPolicyPanel>& instance = Use<PanelSlot>().instance;
    // The handle is empty before the first use and again once the panel has been destroyed, so the
    // dialog is then built anew.
    if (!instance) {
        const auto canvas = LoadBuiltIn<Prefab>(CANVAS_ASSET);
        if (!canvas) throw std::runtime_error("the privacy dialog is missing");
        instance = &canvas->Instantiate().Add<PrivacyPolicyPanel>();
        Util::SetActive(instance, false);
    }
    return *instance;
}

void PrivacyPolicyPanel::Awake() {
    _tip = Util::FindChild(this, "PrivacyPolicy/tip");
    Util::SetActive(_tip, false);
    Util::AddButtonClickEventListener(this, "PrivacyPolicy/Btn_agree", Bind(this, &PrivacyPolicyPanel::OnAgree));
    Util::AddButtonClickEventListener(this, "PrivacyPolicy/Btn_disagree", Bind(this, &PrivacyPolicyPanel::OnDisagree));
}

void PrivacyPolicyPanel::ShowPrivacyPolicyPanel(Action callBack) {
    if (Use<Preferences>().GetInt(CONSENT_KEY) != 0) return callBack();
    _onAgreed = std::move(callBack);
    GetNode().SetActive(true);
}

void PrivacyPolicyPanel::OnAgree() {
    // Recorded before the action runs, so an action that asks again finds the consent and is not
    // held back.
    Use<Preferences>().SetInt(CONSENT_KEY, 1);
    GetNode().SetActive(false);
    _onAgreed();
}

void PrivacyPolicyPanel::OnDisagree() {
    // While the hint is up, further refusals do nothing. So no second timer starts, and the hint
    // goes 1.2 seconds after the press that brought it up.
    if (!_tip || _tip->IsActiveSelf()) return;
    _tip->SetActive(true);
    DelayedCall(*this, TIP_SECONDS, [this] { Showtip(); });
}

void PrivacyPolicyPanel::Showtip() {
    Util::SetActive(_tip, false);
}

}  // namespace game

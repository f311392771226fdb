#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

// Asks the player to agree to the privacy terms, until they have done so once. The game does not go on without that, so
// a refusal only brings up a hint.
class PrivacyPolicyPanel : public engine::Component {
public:
    // The preference that holds 1 once the player has agreed.
    static constexpr std::string_view CONSENT_KEY = "IShowTip";

    // Made, hidden, on first use. It goes with the scene that it was made in.
    static PrivacyPolicyPanel& GetInstance();

    // `callBack` runs when the player agrees, or at once if they did so before.
    void ShowPrivacyPolicyPanel(engine::Action callBack);
    void OnDisagree();
    // Takes the hint away again.
    void Showtip();

private:
    void Awake() override;
    void OnAgree();

    engine::Handle<engine::Node> _tip;
    engine::Action _onAgreed;
};

}  // namespace game

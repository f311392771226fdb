#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace sdk {

// Runs the real-name panel, which covers the whole game: a spinner while the service is asked, a form for the name and
// the identity number, a short message over that, and the block that leaves a minor nothing but to quit.
class AntiAddictionUIMgr : public engine::Component {
public:
    static constexpr std::string_view NAME = "AntiAddictionUIMgr";
    // The built-in resource, and the name of its root.
    static constexpr std::string_view PANEL_ASSET = "FKOAddictionUI";

    // Makes the manager and its panel if there is none, also after OnRealNameSueecess.
    static AntiAddictionUIMgr& GetInstance();

    // Leaves only the spinner showing.
    void Init();
    void StartReName();
    // Submits what has been typed.
    void DefineUserInfo();
    // Takes the panel and this manager away.
    void OnRealNameSueecess();
    void IsOnChild();
    // Dropped while another message shows.
    void OnRealNameParamFail(std::string_view msg);

    std::function<void(const std::string& name, const std::string& number, const std::string& userId)> SendUserInfo;

private:
    void Awake() override;

    void FindParts();
    void ListenToControls();
    void HideDialog();
    void QiutGame();

    engine::Handle<engine::Node> _panel;
    engine::Handle<engine::Node> _realNameCheckPanel;
    engine::Handle<engine::Node> _childTipPanel;
    engine::Handle<engine::Node> _dialog;
    engine::Handle<engine::Text> _dialogtext;
    engine::Handle<engine::Node> _loading;
    std::string _userName;
    std::string _cardId;
};

}  // namespace sdk

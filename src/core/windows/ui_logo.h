#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

// The first screen: the logos, the privacy consent, the real-name check and at last a start button. Start-up waits only
// for the consent, and builds the home screen behind the panel in the meantime.
class UILogo : public engine::Component {
public:
    void GameStart() { _isClickGameStart = true; }
    // The age notice.
    void ShowCadpa();
    void HidCadpa();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    engine::Routine CoShow();

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    // The store's logo, and ours.
    engine::Handle<engine::Image> _imgTapTap;
    engine::Handle<engine::Image> _imgDawnmoth;
    engine::Handle<engine::Node> _panelLoading;
    engine::Handle<engine::Node> _progressBar;
    engine::Handle<engine::Button> _btnCadpa;
    engine::Handle<engine::Button> _btnGameStart;
    engine::Handle<engine::Node> _cadpatf;
    engine::Handle<engine::Button> _btnClose;
    bool _isClickGameStart = false;
};

}  // namespace game

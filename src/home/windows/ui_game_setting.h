#pragma once

#include "framework/windows/ui_base_window.h"

namespace framework {
class UIToggle;
}

namespace game {

// Vibration and the three volumes. A change is heard at once, and saved when the window closes.
class UIGameSetting : public framework::UIBaseWindow {
private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override { InitData(); }
    void OnHide() override;

    void InitData();

    engine::Handle<framework::UIToggle> _vibrateToggle;
    engine::Handle<engine::Slider> _musicSlider;
    engine::Handle<engine::Slider> _audioSlider;
    engine::Handle<engine::Slider> _playerSlider;
};

}  // namespace game

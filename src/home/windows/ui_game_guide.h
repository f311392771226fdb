#pragma once

#include <string>

#include "framework/windows/ui_base_window.h"

namespace framework {
class Guide;
}

namespace game {

// The tutorial's overlay. It darkens and blocks the screen but for a hole over one control, points a hand at that, and
// gives up after eight seconds, upon which the step counts as done.
//
// When it opens it asks the windows that have tutorial steps where to point. The one whose step it is answers through
// GameDataManager::DoGuideAction, which comes back here as a refresh with "target" and "tips".
class UIGameGuide : public framework::UIBaseWindow {
private:
    void AwakeImpl() override;
    void OnShow() override;
    void RefreshImpl() override { OnGuide(); }
    void UpdateImpl() override;

    void OnGuide();
    void ShowHand(const engine::Vec2& pos);
    void ShowTips(std::string content);

    engine::Handle<framework::Guide> _guide;
    engine::Handle<engine::Node> _handPivot;
    engine::Handle<engine::Text> _txtTips;
    // Game time for which the player has seen it.
    float _delayClose = 0;
};

}  // namespace game

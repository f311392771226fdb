#pragma once

#include "core/windows/rewarded_video.h"
#include "framework/windows/ui_base_window.h"

namespace game {

// Before the first attack: for a video, the skills of this battle choose themselves. The fight waits for the answer.
class UIBattleSmart : public framework::UIBaseWindow {
private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;

    void OnOkClicked();
    void Answer(bool isAuto);

    engine::Handle<engine::Node> _root;
    RewardedVideo _video;
};

}  // namespace game

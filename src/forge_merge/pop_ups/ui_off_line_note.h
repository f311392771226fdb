#pragma once

#include "core/windows/rewarded_video.h"
#include "framework/windows/ui_base_window.h"

namespace game {

// Shows a pot of gold that filled while the player was away, and collects it: as it is, or multiplied after a video.
// There is no way out without collecting. Show it with "outputType".
class UIOffLineNote : public framework::UIBaseWindow {
public:
    // The values of "outputType": away from the game, and away from the merge board.
    static constexpr int OFFLINE = 0;
    static constexpr int ONLINE = 1;

private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void OnHide() override { _video.Cancel(); }

    void OnDoubleGetGoldClicked();
    void CollectGold(int rate) const;

    engine::Handle<engine::Button> _thribbleButton;
    int _outputType = OFFLINE;
    int _rate = 1;
    RewardedVideo _video;
};

}  // namespace game

#pragma once

#include <deque>

#include "core/windows/rewarded_video.h"
#include "forge_merge/pop_up_info.h"
#include "forge_merge/shared/display_box.h"
#include "forge_merge/shared/display_figure.h"
#include "framework/windows/ui_base_window.h"

namespace framework {
class UI3DEffect;
}

namespace game {

struct ItemConfigItem;

// Announces new characters, blades and boxes one after another, and closes when none is left. What the player answers
// goes to the window that asked, as the refresh "useNew" or "swap".
//
// Show or refresh it with "infos", with "id", "displayType" and "view", or with both. Either adds to the queue.
class UIUnlockPopup : public framework::UIBaseWindow {
public:
    // Offers gold for the level that a character or blade has brought, from the eleventh on.
    static void ShowLevelRewardPopup(int displayType);

private:
    void AwakeImpl() override;
    void RefreshImpl() override;
    void UpdateImpl() override;
    void OnHide() override { _video.Cancel(); }
    void OnDestroyImpl() override { DropEntities(); }

    void ShowInfo();
    void OnRefreshView();
    bool MaySwap() const;
    void DescribeBox();

    void LoadDisplayModel();
    void LoadModel();
    void LoadBoxModel(const ItemConfigItem& row);
    // Ends whatever was shown or is on its way, ahead of the next thing.
    void DropEntities();

    void OnUseButtonClicked();
    void OnLaterButtonClicked() { Answer(false); }
    void Answer(bool use);
    void OnSwapButtonClicked();
    void Swap();

    engine::Handle<framework::UI3DEffect> _ui3DEffect;
    engine::Handle<engine::Node> _renderObj;
    engine::Handle<engine::Text> _txtDesc;
    engine::Handle<engine::Image> _imgItemIcon;
    engine::Handle<engine::Button> _btnSwap;
    // Keeps the panel's band under the showcase for the box's icon, as the swap button does for itself.
    engine::Handle<engine::Node> _itemDescRoom;
    DisplayFigure _displayRole;
    DisplayBox _displayItem;
    std::deque<PopUpInfo> _popInfos;
    // The announcement on the screen.
    PopUpInfo _current;
    RewardedVideo _video;
    bool _canSwap = false;
    bool _swapSuccessed = false;
    bool _isShowing = false;
};

}  // namespace game

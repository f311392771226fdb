#pragma once

#include "core/windows/rewarded_video.h"
#include "data/buff_type.h"
#include "framework/windows/ui_base_window.h"

namespace game {

// Offers one boost, for a video or for free. The window that owns the boost applies it when this one tells it to;
// only stamina is added here, and then the chapter that needed it starts.
//
// Show it with "buffType", "buffParam" (a float, handed back), "desc" and "isFree", and optionally "autoClose" and
// "selectChapter". A second Show leaves the offer as it is.
class UIBuffPopUp : public framework::UIBaseWindow {
private:
    static constexpr float AUTO_CLOSE_SECONDS = 10;

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void OnHide() override { _video.Cancel(); }
    void UpdateImpl() override;

    void OnShowBuffPopup();
    void OnWatchAdClicked();
    void OnGetButtonClikced();
    void SetOutWithStamina() const;
    static void Close();

    engine::Handle<engine::RawImage> _imgIcon;
    engine::Handle<engine::Button> _btnGet;
    engine::Handle<engine::Button> _btnGetFree;
    BuffType _selectedBuffType = BuffType::None;
    float _selectedBuffParam = 0;
    std::string _desc;
    bool _isFree = false;
    bool _isAutoPopup = false;
    RewardedVideo _video;
    float _autoCloseDelay = 0;
    int _selectChapter = 0;
};

}  // namespace game

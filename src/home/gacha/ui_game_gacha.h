#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/windows/rewarded_video.h"
#include "data/game_data_types.h"
#include "forge_merge/shared/display_box.h"
#include "forge_merge/shared/display_figure.h"
#include "framework/windows/ui_base_window.h"
#include "home/gacha/duck_state.h"
#include "home/gacha/gacha_cell_data.h"

namespace game {

// The gacha, over its presenter's booth. A video buys one draw: a character, a blade and some buffs to fight one match
// with. Once a series has four draws, the next video lets the player keep one of its characters and one of its blades.
// The window makes one offer, and leaves for that match or for the home window.
class UIGameGacha : public framework::UIBaseWindow {
private:
    static constexpr int DRAWS_IN_SERIES = 4;

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void UpdateImpl() override;
    void OnDestroyImpl() override;

    // The offer and the draw (ui_game_gacha.cpp)

    void OnPresenterStateChange(EDuckState before, EDuckState now);
    void ShowProgress(std::string_view holder);
    void ShowGachaPanel(bool show);
    void OnGachaButtonClicked();
    void OnWatchAdComplete();
    engine::Routine OnGachaAnimationEnd();
    void ShowResult();
    void OnCloseClicked(const char* eventId);
    void OnBackToGameStart();

    // The trial (ui_game_gacha_trial.cpp)

    void ShowGachaPopup();
    void ShowBoxes();
    void ShowBuffIcons();
    void ShowCountDown();
    void OnStartFight();

    // The choice at the end of a series (ui_game_gacha_keep.cpp)

    void ShowGetPopup();
    void AddCells(int type, const std::vector<int>& series);
    bool OffersChoiceOf(int type) const;
    void OnCellClicked(GachaCellData& clicked);
    void OnSelectButtonClicked();

    RewardedVideo _video;
    // The profile has never shown this window before, so the draw gives the showiest buffs.
    bool _isFirstTime = false;
    int _gachaSkinId = GameDataConst::NONE;
    int _gachaWeaponId = GameDataConst::NONE;
    std::vector<int> _gachaBuffs;

    bool _beginCountDown = false;
    float _beginDelay = 0;
    engine::Handle<engine::Text> _txtGoFight;
    DisplayFigure _displayRole;
    DisplayBox _displayItem;
    std::array<engine::Handle<framework::UI3DEffect>, 3> RawImage_boxs;

    engine::Handle<engine::Button> _btnSelect;
    std::vector<std::unique_ptr<GachaCellData>> _gachaCellDatas;
    engine::Handle<GachaCellData> _selectedSkin;
    engine::Handle<GachaCellData> _selectedWeapon;
};

}  // namespace game

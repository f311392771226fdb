/*
 * Lets the player keep one skin and one weapon out of the gacha series in the game data.
 * ShowGetPopup builds the cells through AddCells, each cell reports its click to OnCellClicked,
 * and the select button opens up once both kinds have a choice. OnSelectButtonClicked then stores
 * the two picks, empties both series and returns to the game start. The cells of both kinds share
 * one vector and are told apart by cType.
 */
#include <algorithm>
#include <set>

#include "config/constants/define_audio_name.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/ui/controls/button.h"
#include "forge_merge/pop_up_info.h"
#include "home/gacha/ui_game_gacha.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr size_t CHOICES_OF_EACH_TYPE = 3;

}  // namespace

void UIGameGacha::ShowGetPopup() {
    Util::SetActive(Child("wnd_getPopup"), true);
    if (_btnSelect) _btnSelect->SetInteractable(false);
    GameDataManager& data = *Global::GameDataManager();
    AddCells(GachaCellData::SKIN, data.GachaSkins());
    AddCells(GachaCellData::WEAPON, data.GachaWeapons());
    if (OffersChoiceOf(GachaCellData::SKIN) && OffersChoiceOf(GachaCellData::WEAPON)) return;

    // A choice is the only way out, and every later visit would end here too, so a damaged series starts afresh.
    data.CleanGachaSkins();
    data.CleanGachaWeapons();
    OnBackToGameStart();
}

// False as well when AddCells made no cell of that type, so an empty series counts as damaged.
bool UIGameGacha::OffersChoiceOf(int type) const {
    return std::ranges::any_of(_gachaCellDatas,
                               [type](const auto& cell) { return cell->cType == type && cell->CanBePicked(); });
}

void UIGameGacha::AddCells(int type, const std::vector<int>& series) {
    Node* cellTemplate = Child("wnd_getPopup/itemCell");
    Node* items = Child("wnd_getPopup/items");
    if (!cellTemplate || !items) return;
    std::set<int> shown;
    for (int id : series) {
        // Repeated ids are skipped and the set stops growing at three: 5, 5, 7, 9, 11 gives cells
        // for 5, 7 and 9.
        if (shown.size() == CHOICES_OF_EACH_TYPE || !shown.insert(id).second) continue;
        Node& cell = cellTemplate->Clone(items);
        cell.SetActive(true);
        // The selection keeps the address of a cell's data, which stays put when the vector grows
        // because each is allocated on its own.
        _gachaCellDatas.push_back(
            std::make_unique<GachaCellData>(*this, cell, type, id, Bind(this, &UIGameGacha::OnCellClicked)));
    }
}

void UIGameGacha::OnCellClicked(GachaCellData& clicked) {
    (clicked.cType == GachaCellData::SKIN ? _selectedSkin : _selectedWeapon) = &clicked;
    for (const auto& cell : _gachaCellDatas) {
        const bool isClicked = cell.get() == &clicked;
        // Cells of the other type are left alone, so picking a weapon does not undo the picked
        // skin.
        if (cell->cType == clicked.cType) cell->SetState(isClicked, !isClicked);
    }
    if (_btnSelect) _btnSelect->SetInteractable(_selectedSkin && _selectedWeapon);
}

void UIGameGacha::OnSelectButtonClicked() {
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    if (!_selectedSkin || !_selectedWeapon) return;
    // Read before the series are emptied and the view changes, so that the pop-up's list does not
    // depend on the cells.
    const int skinId = _selectedSkin->cId;
    const int weaponId = _selectedWeapon->cId;
    GameDataManager& data = *Global::GameDataManager();
    data.AddActivitySkin(skinId);
    data.RemoveLockedGachaSkin(skinId);
    data.CleanGachaSkins();
    data.AddActivityWeapon(weaponId);
    data.RemoveLockedGachaWeapon(weaponId);
    data.CleanGachaWeapons();

    OnBackToGameStart();
    const std::vector<PopUpInfo> infos = {{skinId, PopUpInfo::SKIN, DefineUIName::UI_GAME_START},
                                          {weaponId, PopUpInfo::WEAPON, DefineUIName::UI_GAME_START}};
    Windows::Show(DefineUIName::UI_UNLOCK_POPUP, UIParam::Require("view", DefineUIName::UI_GAME_START, "infos", infos));
}

}  // namespace game

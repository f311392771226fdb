#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bignumber/big_number.h"
#include "core/game_text.h"
#include "engine/tween/tween.h"
#include "forge_merge/shared/collection_cell.h"
#include "forge_merge/shared/display_figure.h"
#include "forge_merge/shared/speed_up_panel.h"
#include "forge_merge/shared/stage_egg.h"
#include "framework/windows/ui_base_window.h"

namespace framework {
class UIList;
}

namespace game {

// The clips of a floating text.
struct FloatClip {
    static constexpr const char* PLAIN = "txt_fadeout";
    static constexpr const char* BIG = "txt_fadeout_big";
    static constexpr const char* YELLOW = "txt_fadeout_yellow";
    static constexpr const char* RED = "txt_fadeout_red";
};

// What the merge board and the forge have in common: the gold and the speed-up above the stage, the egg over it, and
// below it the list with its selection and the tips. It also has their floating texts, their offers and the course of
// a tutorial step. Both layouts are made from content/windows/stage/_parts.yaml.
//
// A window keeps the entries of its list; here they are only known by their position.
class StageWindow : public framework::UIBaseWindow {
protected:
    using BigNumber = super_calculator::BigNumber;

    static constexpr int NO_POSITION = -1;
    static constexpr int GOLD_DECIMALS = 2;
    // The most unknown entries that a list starts with.
    static constexpr int MAX_UNKNOWN = 20;

    static constexpr GameText OWNED = {140061, "已拥有"};
    static constexpr GameText LOCKED = {140060, "未解锁"};

    // What the unlock pop-up announces.
    enum class DisplayType { Character, Blade };
    enum class UseButton { Use, InUse, Locked };

    // What each window does in its own way

    virtual void OnBackBtnClicked() = 0;
    virtual void OnEquipClicked() = 0;
    virtual void OnSpeedButtonClicked() = 0;
    virtual void OnEggButtonClicked() = 0;
    virtual CellLook LookOf(int position) const = 0;
    // Another entry has been selected, and the details have opened.
    virtual void OnSelected(int position) = 0;
    virtual void OnBuyClicked(int position) = 0;
    // The control for the tutorial to point at. It ends the running step if that is no longer due.
    virtual engine::Node* FindGuideTarget() = 0;

    // The frame

    // From AwakeImpl. That many floating texts are made in advance.
    void FindControls(int outputTexts);
    void RefreshGoldText();
    // Shows the level and the income, and deselects; or with `show` false, the selected entry's details.
    void SwitchInfos(bool show);
    void ShowUseButton(UseButton state);
    // One after the other, for as long as the window is open. They must outlive it.
    void ShowRandomTips(std::span<const GameText> infoTips);
    // Saves, hides the window with that path, and goes on to the gacha or the home screen.
    void Leave(const char* uiName);

    // The list

    // How many places there are for that many gifts. Their numbers run from minus that to -1, the empty ones first.
    static int ActivityPlaces(int gifts);
    // No cell is drawn before the first jump.
    void InitList(int count);
    void ResizeList(int count);
    void JumpToIndex(int position);
    // Brings the entry before it to the top.
    void ScrollTo(int position) { JumpToIndex(position - 1); }
    // Redraws the cells in view, each with the model that its entry has now.
    void RefreshItems();
    // Selects the entry, unless it is unknown or selected already.
    void OnItemClicked(int position);
    int SelectedPosition() const { return _selectedPosition; }
    // Scrolls to the entry and gives its buy button. Null for NO_POSITION.
    engine::Node* RevealBuyButton(int position);

    // Floating texts and coins. `pos` is a local position in the window, and `aniName` a FloatClip.

    void ShowTipsText(const engine::Vec2& pos, std::string_view content, std::string_view aniName, float scale);
    void ShowTip(std::string_view content, std::string_view aniName, float scale);
    // One of these, for a purchase that has been made.
    void ShowBuyTip(std::span<const GameText> buyTips);
    engine::Vec2 WindowPositionOf(const engine::Vec3& worldPos) const;
    void ShowGoldEffect(bool triple);
    // Adds the gold, with coins and a tip. `source` is a GoldSource.
    void PayGold(const BigNumber& amount, const char* source);
    void PayLevelReward(const char* source);

    // Pop-ups

    // "autoClose" is only sent when it is given.
    static void Offer(BuffType type, float param, const std::string& desc, bool isFree,
                      std::optional<bool> autoClose = {});
    // The pop-up answers the window `uiName`.
    static void Announce(const char* uiName, int id, DisplayType displayType);

    // The tutorial

    // Makes the step the running one, and shows the overlay after that many seconds, or at once for 0.
    void StartGuide(int step, float delay);
    // For the refresh "guide", with which the overlay reports that it is there.
    void OnGuideShown();
    void CloseGuide();
    // A player who has more than the price of the purchase that the tutorial asks for is given it.
    static void GiveGuideGift(const BigNumber& price);

    engine::Handle<engine::Text> _txtLevel;
    engine::Handle<engine::Text> _txtInfo;
    SpeedUpPanel _speedUp;
    // The window calls its Init and Define.
    StageEgg _egg;
    DisplayFigure _figure;

private:
    void OnCancelSelectButtonClicked() { SwitchInfos(true); }
    void RefreshDetails();
    void OnShowCellCallback(int index, engine::Node& obj);
    void OnHideCellCallback(int index, engine::Node& obj);
    void DrawCell(int position);
    engine::ClipPlayer* AddOutputText();
    engine::ClipPlayer* GetFreeOutputText();
    void CheckGuideAction();

    engine::Handle<engine::Node> _panel;
    engine::Handle<engine::Text> _txtCount;
    engine::Handle<engine::Node> _imgGold;
    engine::Handle<framework::UIList> _uiList;
    // By position; null for an entry that is out of view.
    std::vector<engine::Handle<CollectionCell>> _cells;
    int _selectedPosition = NO_POSITION;
    bool _isShowingDetails = false;
    size_t _tipsIndex = 0;
    engine::Handle<engine::Node> _panelOutput;
    std::vector<engine::Handle<engine::ClipPlayer>> _outputTextPool;
    engine::Tween _guideSequence;
};

}  // namespace game

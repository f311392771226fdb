#pragma once

#include <map>

#include "battle/windows/skills/rpg_skill_cell.h"
#include "battle/windows/skills/skill_offer.h"
#include "core/windows/rewarded_video.h"
#include "engine/tween/tween.h"
#include "framework/windows/ui_base_window.h"

namespace game {

// The skill giver's offer between two missions. The player takes one of two skills, or watches a video to get two
// others or both. In automatic mode the window chooses by itself after a while. Once a choice is made, nothing else
// counts.
//
// It is shown with "curMission" and "totalMission".
class UIRpgGetSkill : public framework::UIBaseWindow {
private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void UpdateImpl() override;

    // The offer
    void CreateCells();
    void ShowWordsAndButtons(bool show);
    void PresentOffer();
    void DrawOffer();
    // Moves the cards to that distance from the middle.
    engine::Tween SlideCards(float distance, float seconds);
    void Swap();

    // The choice
    // False once a choice is made. Otherwise it plays the click.
    bool AcceptClick() const;
    void OnCellClicked(int slot);
    void OnSwapClicked();
    void OnGetAllClicked();
    void OnPauseClicked();
    void DoAutoSelectSkill();
    void MarkSelected();
    void Take(std::initializer_list<int> slots);

    engine::Handle<engine::Image> img_bg;
    engine::Handle<engine::Text> txt_title;
    engine::Handle<engine::Text> txt_desc;
    engine::Handle<engine::Text> txt_tips;
    engine::Handle<engine::Text> txt_cur_mission;
    engine::Handle<engine::Button> btn_swap;
    engine::Handle<engine::Button> btn_getAll;
    std::array<engine::Handle<engine::Node>, SkillOffer::SLOT_COUNT> pivots;
    std::array<RpgSkillCell, SkillOffer::SLOT_COUNT> itemCells;
    engine::Tween _slide;

    // As they were when the window opened.
    TeamState _team;
    SkillOffer _offer;
    std::map<int, float> _skillDecreaseRate;

    RewardedVideo _video;
    int _swapTimes = 0;
    bool _autoSelectSkill = false;
    // The seconds that the automatic choice has waited.
    float _autoSelectSkillDelay = 0;
    bool _isSkillSelected = false;
};

}  // namespace game

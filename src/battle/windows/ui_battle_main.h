#pragma once

#include "engine/tween/tween.h"
#include "framework/windows/ui_base_window.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// The controls of a running mission: attack, retreat and pause, with the mission counter. An order sends an arrow
// across the screen, and now and then somebody shouts.
//
// It is shown and refreshed with "curMission" and "totalMission". With "doAttack" it presses its own attack button.
class UIBattleMain : public framework::UIBaseWindow {
public:
    static constexpr float ARROW_ANIM_SHOW_TIME = 0.5f;
    static constexpr float NOTICE_ANIM_SHOW_TIME = 2.0f;

private:
    // The bubble in which one kind of order is shouted.
    struct Notice {
        engine::Handle<engine::CanvasGroup> panel;
        engine::Handle<engine::Text> text;
        // Runs for as long as the bubble shows.
        engine::Tween sequence;
    };

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void RefreshImpl() override;

    void OnAttackClicked();
    void OnRetreatClicked();
    void OnPauseClicked();

    void ShowArrowAnim(bool up);
    Notice FindNotice(std::string_view path) const;
    // Whether this order gets a shout.
    bool CheckNoticeAnim(const Notice& notice) const;
    void ShowNoticeAnim(Notice& notice, std::string_view text);
    void HideNotices();

    engine::Handle<engine::Text> _curMission;
    engine::Handle<engine::CanvasGroup> _arrow;
    engine::Vec3 _originalPos;
    bool _isShowingArrow = false;
    bool _lastArrowIsUp = false;
    Notice _panelAttackNotice;
    Notice _panelRetreatNotice;
    // The chance of a shout.
    float _takeRate = 0;
};

}  // namespace game

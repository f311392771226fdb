#pragma once

#include <span>

#include "core/game_text.h"
#include "engine/base/objects/object.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace framework {
class UIScaleAction;
}

namespace game {

class PlayerEntity;

enum class ENoticeState { None, ShowMove, ShowAttackNotice, InSliceArea, NotAttack, Normal, Max };

// The hints that lead a newcomer through a match in a rookie scene: first how to move, then a warning whenever there is
// danger, and in between, for as long as the player attacks, one piece of advice after another.
class RookieNotices {
public:
    void Attach(engine::Node& window);
    // Outside a rookie scene nothing follows.
    void Begin();
    void Update();
    // For the rest of the match.
    void End();

private:
    void OnEnterNoticeState(ENoticeState state);
    void OnExitNoticeState();
    void UpdateNoticeState(const PlayerEntity& self);
    ENoticeState NextState(const PlayerEntity& self) const;
    void CheckNormalNotice();
    void SetNoticeText(const GameText& text, bool scale);

    engine::Handle<engine::Node> _guideFingerPanel;
    engine::Handle<engine::Node> _guideNoticePanel;
    engine::Handle<framework::UIScaleAction> _guideNoticeScale;
    engine::Handle<engine::Text> _guideNoticeText;

    bool _showRookieNotice = false;
    ENoticeState _curNoticeState = ENoticeState::None;
    std::span<const GameText> _curNormalNoticeLangIds;
    size_t _normalNoticeIndex = 0;
    // In game time.
    double _nextNormalNoticeTime = 0;
    double _nextHideNoticeTime = 0;
};

}  // namespace game

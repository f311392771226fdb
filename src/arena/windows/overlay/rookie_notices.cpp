/*
 * Teaches a new player through a small state machine that shows one notice at a time. Begin starts
 * with the movement hint, Update asks NextState where to go and enters it, and End hides
 * everything. Outside a rookie scene the flag stays false and no state is entered. General advice
 * rotates only while the Normal state lasts, which needs the player to be attacking.
 */
#include "arena/windows/overlay/rookie_notices.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "core/game_text.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "framework/util.h"
#include "framework/widgets/ui_actions.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText MOVE_NOTICE_LAN_ID = {140107};
constexpr GameText DEFENCE_NOTICE_LAN_ID = {140113};
constexpr GameText SLICE_NOTICE_LAN_ID = {140114};
// One piece of advice differs with the scene table that the player is on.
constexpr GameText NORMAL_NOTICE_LAN_IDs1[] = {{140108}, {140109}, {140110}, {140111}, {140112}, {140133}};
// Only the third entry differs from the list above.
constexpr GameText NORMAL_NOTICE_LAN_IDs2[] = {{140108}, {140109}, {140166}, {140111}, {140112}, {140133}};

// A player who has walked this long knows how to.
constexpr float LEARN_MOVE_SECONDS = 5;
constexpr float FIRST_ADVICE_DELAY = 1;
constexpr float ADVICE_SECONDS = 3;
constexpr float ADVICE_INTERVAL = 4;
constexpr float POP_SECONDS = 0.3f;

}  // namespace

void RookieNotices::Attach(Node& window) {
    _guideFingerPanel = Util::FindChild(window, "guide_finger_panel");
    _guideNoticePanel = Util::FindChild(window, "guide_notice_panel/notice_panel");
    _guideNoticeScale = Util::GetComponent<UIScaleAction>(_guideNoticePanel);
    _guideNoticeText = Util::FindChild<Text>(_guideNoticePanel, "txt_notice");
}

void RookieNotices::Begin() {
    // Must be set before the state is entered, as OnEnterNoticeState does nothing without it.
    _showRookieNotice = Global::MatchManager()->IsRookieScene();
    _curNormalNoticeLangIds =
        Global::GameDataManager()->GetSceneConfigIndex() > 0 ? NORMAL_NOTICE_LAN_IDs2 : NORMAL_NOTICE_LAN_IDs1;
    OnEnterNoticeState(ENoticeState::ShowMove);
}

void RookieNotices::Update() {
    const PlayerEntity* self = PlayerEntity::Self();
    if (_showRookieNotice && self) UpdateNoticeState(*self);
}

void RookieNotices::End() {
    // The flag is cleared only afterwards; the other way round this call would return early and
    // leave the notice on screen.
    OnEnterNoticeState(ENoticeState::None);
    _showRookieNotice = false;
}

// Hides what the old state showed, then shows what the new one needs. NotAttack and None have no
// case of their own, so entering them just clears the screen.
void RookieNotices::OnEnterNoticeState(ENoticeState state) {
    if (!_showRookieNotice) return;
    // Has to run before _curNoticeState changes, since it looks at the old state to decide whether
    // the finger goes.
    OnExitNoticeState();
    _curNoticeState = state;
    switch (state) {
        case ENoticeState::ShowMove:
            Util::SetActive(_guideFingerPanel, true);
            return SetNoticeText(MOVE_NOTICE_LAN_ID, false);
        case ENoticeState::ShowAttackNotice:
            return SetNoticeText(DEFENCE_NOTICE_LAN_ID, true);
        case ENoticeState::InSliceArea:
            return SetNoticeText(SLICE_NOTICE_LAN_ID, true);
        case ENoticeState::Normal:
            // Each return to Normal waits this delay again, so a short attack brings up no advice.
            _nextNormalNoticeTime = Time::PreciseNow() + FIRST_ADVICE_DELAY;
            return;
        default:
            return;
    }
}

void RookieNotices::OnExitNoticeState() {
    Util::SetActive(_guideNoticePanel, false);
    if (_curNoticeState == ENoticeState::ShowMove) Util::SetActive(_guideFingerPanel, false);
}

void RookieNotices::UpdateNoticeState(const PlayerEntity& self) {
    const ENoticeState next = NextState(self);
    if (next != _curNoticeState) {
        OnEnterNoticeState(next);
    } else if (next == ENoticeState::Normal) {
        CheckNormalNotice();
    }
}

// Picks the state from the current one and the player's situation without changing anything.
// Normal is the hub: the slicing, attack and idle states all lead back to it, and it sends the
// player on at the next update.
ENoticeState RookieNotices::NextState(const PlayerEntity& self) const {
    using enum ENoticeState;
    const bool isDying = self.IsDead() || self.WillDead();
    const bool isOnStrip = Global::MatchManager()->IsSelfInSlicingArea();
    switch (_curNoticeState) {
        case ShowMove:
            return self.runtime.totalMoveTime > LEARN_MOVE_SECONDS ? Normal : ShowMove;
        case ShowAttackNotice:
            // A dying player keeps the notice that is up, even if the area or the flag changes
            // meanwhile.
            if (isDying) return ShowAttackNotice;
            if (isOnStrip) return InSliceArea;
            return self.runtime.attackNoticeActive ? ShowAttackNotice : Normal;
        case InSliceArea:
            return isDying || isOnStrip ? InSliceArea : Normal;
        case NotAttack:
            // Neither the slicing area nor the attack notice is looked at here; the player has to
            // attack first, and Normal then checks them.
            return self.IsAttack() ? Normal : NotAttack;
        case Normal:
            // The slicing area outranks the attack notice when both apply.
            if (isOnStrip) return InSliceArea;
            if (self.runtime.attackNoticeActive) return ShowAttackNotice;
            return self.IsAttack() ? Normal : NotAttack;
        default:
            return _curNoticeState;
    }
}

// Entered at time 10, Normal shows its first advice just after 11, hides it after 3 seconds, and
// shows the next 4 seconds after the first. That leaves a gap of about one second between two.
void RookieNotices::CheckNormalNotice() {
    const double now = Time::PreciseNow();
    if (now > _nextNormalNoticeTime) {
        _nextNormalNoticeTime = now + ADVICE_INTERVAL;
        _nextHideNoticeTime = now + ADVICE_SECONDS;
        // The index is not reset on leaving Normal, so advice resumes where it stopped. The
        // remainder wraps it: with six entries, index 6 gives the first again.
        SetNoticeText(_curNormalNoticeLangIds[_normalNoticeIndex++ % _curNormalNoticeLangIds.size()], false);
    } else if (now > _nextHideNoticeTime) {
        Util::SetActive(_guideNoticePanel, false);
    }
}

// Pops the panel up from scale 0 with the new text. `scale` tells whether it goes on pulsing once
// the pop is complete.
void RookieNotices::SetNoticeText(const GameText& text, bool scale) {
    if (!_guideNoticePanel) return;
    // The pulse and the pop both move the scale, so the one waits for the other.
    Util::SetBehaviourEnable(_guideNoticeScale, false);
    // A pop left over from the previous notice would otherwise compete with the new one for the
    // scale.
    KillTweens(*_guideNoticePanel);
    _guideNoticePanel->SetLocalScale(0);
    TweenScale(*_guideNoticePanel, 1, POP_SECONDS).OnComplete([pulse = _guideNoticeScale, scale] {
        Util::SetBehaviourEnable(pulse, scale);
    });
    _guideNoticePanel->SetActive(true);
    Util::SetActive(_guideNoticeText, true);
    Util::SetText(_guideNoticeText, text.Get());
}

}  // namespace game

/*
 * Writes either the remaining time or the number of fighters alive into a pair of texts. Attach
 * finds the two faces, Begin reads the battle type and sets up the panels, and Update refreshes
 * the chosen display. The last written values are remembered, so a text is set only when its
 * number changes.
 */
#include "arena/windows/overlay/match_clock.h"

#include "arena/match/match_manager.h"
#include "config/constants/define_audio_name.h"
#include "core/global.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "framework/text_format.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr float BLINK_ALPHA = 0.5f;
constexpr float BLINK_SECONDS = 0.2f;

}  // namespace

MatchClock::Face MatchClock::FindFace(Node* panel) {
    return {panel, Util::FindChild<Text>(panel, "txt_time_minute"), Util::FindChild<Text>(panel, "txt_time_second")};
}

void MatchClock::Attach(Node& window) {
    _left = FindFace(Util::FindChild(window, "left_time_panel"));
    _middle = FindFace(Util::FindChild(window, "middle_time_panel"));
}

void MatchClock::Begin() {
    _isSurvival = Global::MatchManager()->BattleType() == EBattleType::EatChicken;
    Util::SetActive(_middle.panel, false);
    if (auto* group = Util::GetComponent<CanvasGroup>(_middle.panel)) {
        TweenAlpha(*group, BLINK_ALPHA, BLINK_SECONDS).Yoyo();
    }
    Util::SetActive(Util::FindChild(_left.panel, "img_xx"), _isSurvival);
    // The total is written just once, here; later updates change only the count before it.
    if (_isSurvival) Util::SetText(_left.txtSecond, Global::MatchManager()->GetTotalPlayerCount());
    Update();
}

void MatchClock::Update() {
    _isSurvival ? UpdateAliveCount() : UpdateTime();
}

void MatchClock::UpdateTime() {
    int minute = 0;
    int second = 0;
    Global::MatchManager()->GetMatchRemainTime(minute, second);
    // At 0:11 the left face still shows; at 0:10 the middle one takes over.
    _isInLastSeconds = minute == 0 && second <= LAST_SECONDS;
    Util::SetActive(_left.panel, !_isInLastSeconds);
    Util::SetActive(_middle.panel, _isInLastSeconds);

    const Face& face = _isInLastSeconds ? _middle : _left;
    if (std::exchange(_lastMatchTimeMinute, minute) != minute) {
        Util::SetText(face.txtMinute, FormatText("{0:0:}", minute));
    }
    // The comparison also paces the countdown sound: it plays once per new second, however many
    // ticks that second has.
    if (std::exchange(_lastMatchTimeSecond, second) != second) {
        Util::SetText(face.txtSecond, FormatText("{0:00}", second));
        if (_isInLastSeconds) Global::PlayAudio(DefineAudioName::GAME_COUNT_DOWN);
    }
}

void MatchClock::UpdateAliveCount() {
    // Copies would have the counter read more than the players it is out of.
    const int alive = Global::MatchManager()->GetAliveFighterCount();
    // Starting from -1, the first count is written too.
    if (std::exchange(_lastRemainPlayer, alive) != alive) Util::SetText(_left.txtMinute, FormatText("{0:0/}", alive));
}

}  // namespace game

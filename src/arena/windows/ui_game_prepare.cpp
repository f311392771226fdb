/*
 * Runs the countdown before a match. Each update takes the frame time off the remaining seconds,
 * and a change in the whole number plays a sound and drops the new digit in.
 */
#include "arena/windows/ui_game_prepare.h"

#include "arena/match/match_manager.h"
#include "config/constants/define_audio_name.h"
#include "core/global.h"
#include "engine/scene/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/text/text.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr int LAST_NUMBER = 1;
constexpr float DROP_SCALE = 3;
constexpr float DROP_SECONDS = 0.3f;

}  // namespace

void UIGamePrepare::AwakeImpl() {
    _txtTime = Child<Text>("txt_time");
}

void UIGamePrepare::UpdateRemainTime() {
    // Tested before the subtraction, so the match starts one update after the time has fallen
    // below 1.
    if (_prepareRemainTime < LAST_NUMBER) return Global::MatchManager()->StartMatch();

    _prepareRemainTime -= Time::Delta();
    const int number = TruncateToInt(_prepareRemainTime);
    // 3.98 gives 3, which is shown once and not again at 3.5. At 0.99 the number is 0, which is
    // not shown.
    if (number == _lastRemainTime || number < LAST_NUMBER) return;

    Global::PlayAudio(DefineAudioName::GAME_PREPARE);
    _lastRemainTime = number;
    ShowNumber(number);
    if (number == LAST_NUMBER) Global::MatchManager()->StartAddExtraBuff();
}

void UIGamePrepare::ShowNumber(int number) {
    if (!_txtTime) return;
    Util::SetText(_txtTime, number);
    _txtTime->GetNode().SetLocalScale(DROP_SCALE);
    TweenScale(_txtTime->GetNode(), 1, DROP_SECONDS);
    _txtTime->SetAlpha(0);
    TweenAlpha(*_txtTime, 1, DROP_SECONDS);
}

}  // namespace game

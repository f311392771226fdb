/*
 * Shows the state of the speed-up: its multiplier, the time left and whether the button can be
 * tapped. Show takes a whole new state and also passes its speeds to the match, while UpdateClock
 * changes only the time between such calls. Init has to find the controls first.
 */
#include "forge_merge/shared/speed_up_panel.h"

#include "arena/match/match_manager.h"
#include "core/game_text.h"
#include "core/global.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "forge_merge/shared/stage_tuning.h"
#include "framework/util.h"
#include "framework/widgets/ui_actions.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText SPED_UP = {140063, "加速X{0}"};
constexpr GameText NOT_SPED_UP = {140064, "未加速"};

}  // namespace

void SpeedUpPanel::Init(Node* panel) {
    _btnSpeedUp = Util::FindChild<engine::Button>(panel, "btn_speedUp");
    _txtSpeedUp = Util::FindChild<Text>(panel, "txt_speedUp");
    _txtTime = Util::FindChild<Text>(panel, "txt_time");
    _imgSpeedUpLight = Util::FindChild(panel, "img_speedUpLight");
}

void SpeedUpPanel::Show(const SpeedUpBuffData& buff, int topLevel, float remainTime) {
    const bool isOff = buff.Level == 0;
    Util::SetText(_txtSpeedUp, isOff ? NOT_SPED_UP.Get() : SPED_UP.Format(FormatText("{0:F0}", buff.Speed)));
    // A table without levels has nothing to offer, so nothing calls for a tap.
    SetBlinking(isOff && topLevel > 0);
    // With a top level of 3, levels 0 to 2 leave the button open and level 3 closes it. With a top
    // level of 0 it is closed from the start.
    if (_btnSpeedUp) _btnSpeedUp->SetInteractable(buff.Level < topLevel);
    // This is done for level 0 too, which takes the stage back from a faster level's speeds.
    Global::MatchManager()->SetPlayerAnimationSpeed(buff.AniSpeed, buff.MoveSpeed);
    SetClock(remainTime);
}

void SpeedUpPanel::ShowUnavailable() {
    Util::SetText(_txtSpeedUp, NOT_SPED_UP.Get());
    SetBlinking(false);
    if (_btnSpeedUp) _btnSpeedUp->SetInteractable(false);
    SetClock(0);
}

void SpeedUpPanel::UpdateClock(float remainTime) {
    if (remainTime > 0) SetClock(remainTime);
}

void SpeedUpPanel::SetClock(float remainTime) {
    // Rounding up turns 0.2 seconds into 1, so the clock reads zero only when nothing is left.
    Util::SetText(_txtTime, Util::FormatTimeToMinutes(CeilToInt(remainTime)));
}

void SpeedUpPanel::SetBlinking(bool isBlinking) {
    Util::SetActive(_imgSpeedUpLight, isBlinking);
    for (UIFade* fade : {Util::GetComponent<UIFade>(_btnSpeedUp), Util::GetComponent<UIFade>(_imgSpeedUpLight)}) {
        if (fade) isBlinking ? fade->DoFade() : fade->StopFade();
    }
    auto* clock = Util::GetComponent<ClipPlayer>(_txtTime);
    if (!clock) return;
    clock->Stop();
    // The clip can be stopped halfway through its fade, so the colour is put back by hand before
    // it plays again or stays still.
    _txtTime->SetColor(WHITE);
    if (isBlinking) clock->Play("txt_color_fade");
}

}  // namespace game

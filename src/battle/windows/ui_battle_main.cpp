/*
 * Passes the player's orders to the battle manager and dresses them with sound, an arrow and
 * sometimes a shout. Both order buttons take the same path: play the audio, start the arrow,
 * perhaps show a notice, then give the order, which goes out whether or not the effects run. The
 * two notices share the screen, so starting one hides the other. A refresh with "doAttack" goes
 * through the same handler as a click.
 */
#include "battle/windows/ui_battle_main.h"

#include "battle/battle_manager.h"
#include "battle/windows/battle_readouts.h"
#include "config/chatter/subtitle_config.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/general/global_config.h"
#include "core/game_text.h"
#include "core/global.h"
#include "engine/scene/random.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText ATTACK = {180120, "进攻"};
constexpr GameText RETREAT = {180121, "撤退"};

constexpr float ARROW_TRAVEL = 300;
constexpr float NOTICE_POP_SECONDS = 0.2f;

const RpgSubtitleConfig& Shouts() {
    return Global::ConfigManager()->RpgSubTitle();
}

}  // namespace

void UIBattleMain::AwakeImpl() {
    OnClick("top_right_panel/btn_pause", &UIBattleMain::OnPauseClicked);
    OnClick("bottom_panel/btn_attack", &UIBattleMain::OnAttackClicked);
    OnClick("bottom_panel/btn_retreat", &UIBattleMain::OnRetreatClicked);
    _curMission = Child<Text>("top_left_panel/txt_cur_mission");
    _arrow = Child<CanvasGroup>("full_panel/img_arrow");
    // The flight moves the node itself, so its resting place is saved once here, and each flight
    // starts from it.
    if (_arrow) _originalPos = _arrow->GetNode().LocalPosition();
    _panelAttackNotice = FindNotice("full_panel/panel_attack");
    _panelRetreatNotice = FindNotice("full_panel/panel_retreat");
    HideNotices();
    _takeRate = Global::ConfigManager()->GlobalConfig().GetFloatValue(GlobalRow::BATTLE_TALK_RATE);
}

void UIBattleMain::InitStaticLanguage() {
    ATTACK.ShowAt(this, "bottom_panel/btn_attack/Text");
    RETREAT.ShowAt(this, "bottom_panel/btn_retreat/Text");
}

// The first refresh comes with the same parameters, so "doAttack" is left to that.
void UIBattleMain::OnShow() {
    ShowMissionCounter(_curMission, _uiParam);
}

void UIBattleMain::RefreshImpl() {
    // The presence of "doAttack" counts, not its value. The parameters are looked at only after
    // the counter has accepted them.
    if (ShowMissionCounter(_curMission, _uiParam) && _uiParam->ContainKey("doAttack")) OnAttackClicked();
}

void UIBattleMain::OnAttackClicked() {
    Global::PlayAudio(DefineAudioName::BATTLE_START_ATTACK);
    ShowArrowAnim(true);
    if (CheckNoticeAnim(_panelAttackNotice)) ShowNoticeAnim(_panelAttackNotice, Shouts().GetAttackText());
    Global::BattleManager()->Attack();
}

void UIBattleMain::OnRetreatClicked() {
    Global::PlayAudio(DefineAudioName::BATTLE_START_RETREAT);
    ShowArrowAnim(false);
    if (CheckNoticeAnim(_panelRetreatNotice)) ShowNoticeAnim(_panelRetreatNotice, Shouts().GetRetreatText());
    Global::BattleManager()->Retreat();
}

void UIBattleMain::OnPauseClicked() {
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    Global::BattleManager()->PauseBattle();
}

void UIBattleMain::ShowArrowAnim(bool up) {
    // Repeating an order while its arrow still flies doesn't restart it. The opposite order breaks
    // in and turns the arrow round.
    if (_isShowingArrow && _lastArrowIsUp == up) return;
    _lastArrowIsUp = up;
    if (!_arrow) return;
    _isShowingArrow = true;

    Node& arrow = _arrow->GetNode();
    const float direction = up ? 1 : -1;
    // Only the vertical scale is replaced, with 1 or -1, which mirrors the arrow for a retreat.
    arrow.SetLocalScale({arrow.LocalScale().x, direction, arrow.LocalScale().z});
    // The movement runs on the node and the fade on the canvas group, so each needs its own kill.
    // Otherwise an interrupted flight would go on pulling against the new one.
    KillTweens(arrow);
    KillTweens(*_arrow);
    _arrow->SetAlpha(1);
    arrow.SetLocalPosition(_originalPos);
    TweenAlpha(*_arrow, 0, ARROW_ANIM_SHOW_TIME);
    // From a resting y of 50 the arrow ends at 350 for an attack and at -250 for a retreat.
    TweenLocalY(arrow, _originalPos.y + direction * ARROW_TRAVEL, ARROW_ANIM_SHOW_TIME).OnComplete(Bind(this, [this] {
        _isShowingArrow = false;
    }));
}

UIBattleMain::Notice UIBattleMain::FindNotice(std::string_view path) const {
    Node* panel = Child(path);
    return {.panel = Util::GetComponent<CanvasGroup>(panel), .text = Util::FindChild<Text>(panel, "txt_desc")};
}

bool UIBattleMain::CheckNoticeAnim(const Notice& notice) const {
    // A notice that is still running is never restarted by its own order. Otherwise the draw has
    // to fall below the rate, so a higher rate means more shouts.
    return !notice.sequence.IsRunning() && Random::Value() < _takeRate;
}

void UIBattleMain::ShowNoticeAnim(Notice& notice, std::string_view text) {
    // Clears the other order's bubble as well, so an attack shout replaces a retreat shout that is
    // still up.
    HideNotices();
    Util::SetText(notice.text, text);
    if (!notice.panel) return;

    Node& bubble = notice.panel->GetNode();
    bubble.SetLocalScale(0);
    // The bubble pops up from 0 to 0.2 seconds and waits until 2.2, then shrinks until 2.4. The
    // inserted fade is placed by time, not after the shrinking, and runs from 2.0 to 2.2.
    // CheckNoticeAnim refuses this order's next shout until the sequence is over.
    notice.sequence = Sequence(*this)
                          .Append(TweenScale(bubble, 1, NOTICE_POP_SECONDS))
                          .Join(TweenAlpha(*notice.panel, 1, NOTICE_POP_SECONDS))
                          .Wait(NOTICE_ANIM_SHOW_TIME)
                          .Append(TweenScale(bubble, 0, NOTICE_POP_SECONDS))
                          .Insert(NOTICE_ANIM_SHOW_TIME, TweenAlpha(*notice.panel, 0, NOTICE_POP_SECONDS));
}

void UIBattleMain::HideNotices() {
    for (const Notice* notice : {&_panelAttackNotice, &_panelRetreatNotice}) {
        // The sequence is stopped before the alpha is cleared, since a running fade would make the
        // bubble visible again.
        notice->sequence.Kill();
        if (notice->panel) notice->panel->SetAlpha(0);
    }
}

}  // namespace game

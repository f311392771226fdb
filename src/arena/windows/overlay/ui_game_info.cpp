/*
 * Hands the clock, the leaderboard and the hints their share of each call, and plays the kill
 * notes itself. A refresh only queues a kill; the update takes the next from the queue once the
 * tween of the note before has stopped, so notes never overlap. The developer buttons are wired
 * and labelled from one table.
 */
#include "arena/windows/overlay/ui_game_info.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "arena/windows/overlay/player_color.h"
#include "core/developer/gm_data.h"
#include "core/game_text.h"
#include "core/global.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "framework/settings/setting.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText KILLED = {40001, "击杀了"};
constexpr float KILL_NOTE_SECONDS = 1.5f;
constexpr float KILL_NOTE_FADE_SECONDS = 0.5f;

// A developer's switch, and what its button offers while it is on and while it is off.
struct DeveloperToggle {
    const char* button;
    bool gm::GMData::*flag;
    const char* disable;
    const char* enable;
};

// A new row is enough to wire and label another switch, since the click handler and
// ShowDeveloperToggles both go through this table.
constexpr DeveloperToggle DEVELOPER_TOGGLES[] = {
    {"left_gm_panel/btn_enable_move", &gm::GMData::enableAttackMove, "禁用攻击移动", "启用攻击移动"},
    {"left_gm_panel/btn_enable_collide_time", &gm::GMData::enableCollideTime, "禁用攻击碰撞时间", "启用攻击碰撞时间"},
};

}  // namespace

void UIGameInfo::AwakeImpl() {
    _clock.Attach(GetNode());
    _leaderboard.Attach(Child("right_top_panel"));
    _notices.Attach(GetNode());
    _killNotice = Child<CanvasGroup>("kill_note_panel");
    for (const DeveloperToggle& toggle : DEVELOPER_TOGGLES) {
        OnClick(toggle.button, [this, flag = toggle.flag] {
            Use<gm::GMData>().*flag ^= true;
            ShowDeveloperToggles();
        });
    }
}

void UIGameInfo::InitStaticLanguage() {
    KILLED.ShowAt(this, "kill_note_panel/kill_des");
}

void UIGameInfo::OnShow() {
    Util::SetActive(Child("left_gm_panel"), Setting::Config().enableDebug);
    ShowDeveloperToggles();
    _notices.Begin();
    _clock.Begin();
}

void UIGameInfo::RefreshImpl() {
    EGameInfoAction action{};
    // A refresh without an action changes nothing.
    if (!TryGetParam("action", action)) return;
    std::vector<uint64_t> ranking;
    if (action == EGameInfoAction::RankUpdate && TryGetParam("rankUpdate", ranking)) _leaderboard.Show(ranking);
    if (action == EGameInfoAction::Kill) AddKillNote();
}

void UIGameInfo::UpdateImpl() {
    _clock.Update();
    // End is called in every tick of the last seconds, so it has to bear repetition.
    _clock.IsInLastSeconds() ? _notices.End() : _notices.Update();
    if (_killNoteTween.IsRunning() || _killNoteInfos.empty()) return;
    // If either player can't be found, no tween starts; the note is dropped and the next one gets
    // its turn in the following tick.
    ShowKillNote(_killNoteInfos.front());
    _killNoteInfos.pop_front();
}

void UIGameInfo::AddKillNote() {
    KillNoteInfo note;
    // A kill is queued only if both ids were given.
    if (TryGetParam("killer", note.killerId) && TryGetParam("deader", note.deaderId)) _killNoteInfos.push_back(note);
}

void UIGameInfo::ShowKillNote(KillNoteInfo note) {
    const PlayerEntity* killer = Global::MatchManager()->GetPlayer(note.killerId);
    const PlayerEntity* deader = Global::MatchManager()->GetPlayer(note.deaderId);
    if (!killer || !deader || !_killNotice) return;

    // The note before ended at alpha 0, so it has to be made opaque again.
    _killNotice->SetAlpha(1);
    Util::SetActive(_killNotice, true);
    Util::SetTextWithColor(Util::FindChild<Text>(_killNotice, "txt_killer"), killer->Name(), PlayerColor(*killer));
    Util::SetTextWithColor(Util::FindChild<Text>(_killNotice, "txt_deader"), deader->Name(), PlayerColor(*deader));
    // A note holds the queue for 1.5 + 0.5 = 2 seconds, so four kills at once take about 8 seconds
    // to show.
    _killNoteTween = Sequence(*this)
                         .Wait(KILL_NOTE_SECONDS)
                         .Append(TweenAlpha(*_killNotice, 0, KILL_NOTE_FADE_SECONDS))
                         .Call([this] { Util::SetActive(_killNotice, false); });
}

void UIGameInfo::ShowDeveloperToggles() {
    for (const DeveloperToggle& toggle : DEVELOPER_TOGGLES) {
        Util::SetText(Child(toggle.button), "Text", Use<gm::GMData>().*toggle.flag ? toggle.disable : toggle.enable);
    }
}

}  // namespace game

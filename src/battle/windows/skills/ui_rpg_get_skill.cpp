/*
 * Lets the player choose one of two skill cards, swap them, or take both. The backdrop fades in,
 * then the offer is drawn and the cards slide in from the sides; a swap slides them out, draws
 * again and brings them back. Taps, finished videos and the automatic choice all end in Take,
 * which reports the ids to BattleManager and closes the window. `_isSkillSelected` closes the door
 * behind the first choice, and the team is judged once, when the window awakes.
 */
#include "battle/windows/skills/ui_rpg_get_skill.h"

#include "battle/battle_manager.h"
#include "battle/windows/battle_readouts.h"
#include "battle/windows/skills/skill_look.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/fighters/rpg_skill_config.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/settings/setting.h"
#include "framework/widgets/ui_actions.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText TITLE = {180023, "河神的指点"};
constexpr GameText QUESTION = {180024, "<color=#c2c7ca>你是要{0}呢还是要{1}呢?\n两本秘笈中选一本吧 </color>"};
constexpr GameText SWAP = {180036, "换两本"};
constexpr GameText TAKE_BOTH = {180037, "我都要"};
constexpr GameText TIP = {180038, "秘笈的等级可以在传功处提升"};

constexpr const char* SWAP_SOURCE = "SwapSkills";
constexpr const char* TAKE_BOTH_SOURCE = "GetAllSkill";
// In this chapter the two buttons that ask for a video stay hidden.
constexpr int CHAPTER_WITHOUT_VIDEOS = 1001;

constexpr int LEFT_SLOT = 0;
constexpr int RIGHT_SLOT = 1;
// Distances from the middle. SideOf gives them their sign, so the cards rest at -192 and 192.
constexpr float CARDS_AT_REST = 192;
constexpr float CARDS_OFF_SCREEN = 1000;

constexpr float BACKDROP_ALPHA = 0.85f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float ENTER_SECONDS = 0.5f;
constexpr float SWAP_SECONDS = 0.35f;
constexpr float SWAP_PAUSE_SECONDS = 0.1f;
constexpr float AUTO_WAIT_SECONDS = 5;
constexpr float AUTO_PRESS_SECONDS = 0.5f;

float SideOf(int slot) {
    return slot == LEFT_SLOT ? -1 : 1;
}

std::string TitleOf(const RpgSkillCell& cell) {
    return cell.config ? SkillTitle(*cell.config) : "";
}

}  // namespace

void UIRpgGetSkill::AwakeImpl() {
    img_bg = Child<Image>("wnd_getPopup/img_bg");
    txt_title = Child<Text>("wnd_getPopup/txt_title");
    txt_desc = Child<Text>("wnd_getPopup/txt_title/txt_desc");
    txt_tips = Child<Text>("wnd_getPopup/txt_tips");
    txt_cur_mission = Child<Text>("wnd_getPopup/top_left_panel/txt_cur_mission");
    pivots = {Child("wnd_getPopup/pivotLeft"), Child("wnd_getPopup/pivotRight")};
    btn_swap = OnClick("wnd_getPopup/btn_swap", &UIRpgGetSkill::OnSwapClicked);
    btn_getAll = OnClick("wnd_getPopup/btn_getAll", &UIRpgGetSkill::OnGetAllClicked);
    OnClick("wnd_getPopup/top_right_panel/btn_pause", &UIRpgGetSkill::OnPauseClicked);
    Util::GetOrAddComponent<UIScaleAction>(btn_swap);
    Util::GetOrAddComponent<UIScaleAction>(btn_getAll);

    // The cards are cloned into the pivots, which therefore have to be found first.
    CreateCells();
    ShowWordsAndButtons(false);
    // OnShow fades the backdrop up from here.
    img_bg->SetAlpha(0);

    const BattleManager& battle = *Global::BattleManager();
    _autoSelectSkill = battle.IsAutoSelectSkill();
    // Without rates the map stays empty, and DrawOffer then uses a rate of 1.
    if (const auto* rates = battle.GetSkillRates()) _skillDecreaseRate = *rates;
    _team = TeamState::Now();
    _offer = SkillOffer(Global::GameDataManager()->UnlockedRpgSkills(), _team);
}

void UIRpgGetSkill::InitStaticLanguage() {
    SWAP.ShowAt(btn_swap, "txt_swap");
    TAKE_BOTH.ShowAt(btn_getAll, "txt_getAll");
    Util::SetText(txt_tips, TIP.Get());
    Util::SetText(txt_title, TITLE.Get());
}

void UIRpgGetSkill::OnShow() {
    ShowMissionCounter(txt_cur_mission, _uiParam);
    // The cards wait for the backdrop: nothing is drawn until the fade is complete.
    TweenAlpha(*img_bg, BACKDROP_ALPHA, FADE_SECONDS).OnComplete(Bind(this, &UIRpgGetSkill::PresentOffer));
}

void UIRpgGetSkill::UpdateImpl() {
    // Asking for a video does not stop this count. If the time runs out first, the automatic
    // choice wins and the request is cancelled.
    if (!_autoSelectSkill || _isSkillSelected) return;
    _autoSelectSkillDelay += Time::Delta();
    if (Setting::Config().enableGM) Util::SetText(txt_title, FormatText("{0:F2}", _autoSelectSkillDelay));
    if (_autoSelectSkillDelay <= AUTO_WAIT_SECONDS) return;
    DoAutoSelectSkill();
    _autoSelectSkill = false;
}

void UIRpgGetSkill::CreateCells() {
    Node* model = Child("wnd_getPopup/itemCell");
    if (!model) return;
    for (const int slot : {LEFT_SLOT, RIGHT_SLOT}) {
        Node& card = model->Clone(pivots[slot]);
        card.ResetLocalPose();
        card.SetActive(false);
        // `slot` is captured by value, as the callback runs long after the loop has ended.
        itemCells[slot] = RpgSkillCell(card, Bind(this, [this, slot] { OnCellClicked(slot); }));
    }
}

void UIRpgGetSkill::ShowWordsAndButtons(bool show) {
    Util::SetActive(txt_tips, show);
    Util::SetActive(txt_title, show);
    Util::SetActive(txt_desc, show);
    const bool showVideos = show && Global::BattleManager()->GetCurrentChapterId() != CHAPTER_WITHOUT_VIDEOS;
    Util::SetActive(btn_swap, showVideos);
    Util::SetActive(btn_getAll, showVideos);
}

void UIRpgGetSkill::PresentOffer() {
    DrawOffer();
    for (const int slot : {LEFT_SLOT, RIGHT_SLOT}) {
        Vec3 position = pivots[slot]->LocalPosition();
        // Sets both pivots outside the view, at -1000 and 1000, so that the slide has a way to go.
        position.x = SideOf(slot) * CARDS_OFF_SCREEN;
        pivots[slot]->SetLocalPosition(position);
    }
    SlideCards(CARDS_AT_REST, ENTER_SECONDS);
    ShowWordsAndButtons(true);
}

void UIRpgGetSkill::DrawOffer() {
    // From the first swap on, one of the slots is reserved for an urgent need.
    const SkillOffer::Skills ids = _offer.GetRandomSkills(_swapTimes > 0);
    for (const int slot : {LEFT_SLOT, RIGHT_SLOT}) {
        const RpgSkillConfigItem* skill = Global::ConfigManager()->RpgSkillConfig().GetItem(ids[slot]);
        // The card then keeps its earlier skill, or stays hidden if it has had none.
        if (!skill) continue;
        const auto rate = _skillDecreaseRate.find(skill->id);
        itemCells[slot].Refresh(skill, rate == _skillDecreaseRate.end() ? 1 : rate->second, _team.temateDeadCount);
        Util::SetActive(itemCells[slot].rootObj, true);
    }
    // The titles come from the cards and not from the drawn ids, so the question matches what is
    // on display.
    Util::SetText(txt_desc, QUESTION.Format(TitleOf(itemCells[LEFT_SLOT]), TitleOf(itemCells[RIGHT_SLOT])));
}

Tween UIRpgGetSkill::SlideCards(float distance, float seconds) {
    // Two slides at once would pull the same pivots in different directions.
    _slide.Kill();
    _slide = Sequence(*this)
                 .Append(TweenLocalX(*pivots[LEFT_SLOT], -distance, seconds))
                 .Join(TweenLocalX(*pivots[RIGHT_SLOT], distance, seconds));
    // The caller gets the running sequence and can append a pause or a callback to it, as Swap
    // does.
    return _slide;
}

void UIRpgGetSkill::Swap() {
    ++_swapTimes;
    _autoSelectSkillDelay = 0;
    // The automatic choice is held back while the cards are away, or it could take one that is
    // about to be replaced. It is switched on again after the new draw, with the full wait ahead
    // if the battle still asks for it.
    _autoSelectSkill = false;
    SlideCards(CARDS_OFF_SCREEN, SWAP_SECONDS).Wait(SWAP_PAUSE_SECONDS).OnComplete([this] {
        DrawOffer();
        _autoSelectSkill = Global::BattleManager()->IsAutoSelectSkill();
        SlideCards(CARDS_AT_REST, SWAP_SECONDS);
    });
}

bool UIRpgGetSkill::AcceptClick() const {
    // Also gates the pause button, so after a choice a tap is silent and has no effect.
    if (!_isSkillSelected) Global::PlayAudio(DefineAudioName::UI_CLICK);
    return !_isSkillSelected;
}

void UIRpgGetSkill::OnCellClicked(int slot) {
    if (AcceptClick()) Take({slot});
}

void UIRpgGetSkill::OnSwapClicked() {
    // The swap happens in the callback and not on the tap, so the old cards stay until then.
    if (AcceptClick()) _video.Request(SWAP_SOURCE, [this] { Swap(); });
}

void UIRpgGetSkill::OnGetAllClicked() {
    if (AcceptClick()) _video.Request(TAKE_BOTH_SOURCE, [this] { Take({LEFT_SLOT, RIGHT_SLOT}); });
}

void UIRpgGetSkill::OnPauseClicked() {
    if (AcceptClick()) Global::BattleManager()->PauseBattle();
}

void UIRpgGetSkill::DoAutoSelectSkill() {
    // An empty card is reported as NO_SKILL, which PickSlot does not count as needed.
    const auto idOf = [](const RpgSkillCell& cell) { return cell.config ? cell.config->id : SkillOffer::NO_SKILL; };
    const int slot = _offer.PickSlot({idOf(itemCells[LEFT_SLOT]), idOf(itemCells[RIGHT_SLOT])});
    if (auto* animation = Util::GetComponent<ClipPlayer>(itemCells[slot].rootObj)) animation->Play("Pressed");
    // Has to come before the delay: a tap during the half second of the press animation would
    // otherwise take a second choice. Take marks the choice again, which changes nothing.
    MarkSelected();
    DelayedCall(*this, AUTO_PRESS_SECONDS, [this, slot] {
        Global::PlayAudio(DefineAudioName::UI_CLICK);
        Take({slot});
    });
}

void UIRpgGetSkill::MarkSelected() {
    _isSkillSelected = true;
    // A video that is still running would hand out skills a second time.
    _video.Cancel();
}

void UIRpgGetSkill::Take(std::initializer_list<int> slots) {
    MarkSelected();
    std::vector<int> selectedSkills;
    for (const int slot : slots) {
        // A card without a skill adds nothing, so the list handed over can be shorter than
        // `slots`, or even empty.
        if (itemCells[slot].config) selectedSkills.push_back(itemCells[slot].config->id);
    }
    Global::BattleManager()->SelectSkill(selectedSkills);
    Windows::Hide(DefineUIName::UI_RPG_GETSKILL);

    // The pause window takes the only way out of a pause with it.
    if (Windows::IsShowing(DefineUIName::UI_RPG_PAUSE)) Time::SetScale(1);
    Windows::Hide(DefineUIName::UI_RPG_PAUSE);
}

}  // namespace game

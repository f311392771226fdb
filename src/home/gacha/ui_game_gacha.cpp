/*
 * Runs the gacha window from the offer to the result of the draw. The presenter sets the pace: the
 * end of her entrance opens the panel, a completed video sends her into the draw, and the end of
 * the draw starts the effect, in the middle of which ShowResult is called. The length of the
 * series then decides between a new trial and the choice of what to keep. The close buttons and a
 * failed draw leave through OnBackToGameStart.
 */
#include "home/gacha/ui_game_gacha.h"

#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_audio_name.h"
#include "config/locallization_system.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/widgets/ui_switch.h"
#include "home/gacha/duck_master_manager.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText TRY_LUCK = {150033, "试试运气"};
constexpr GameText CLAIM = {150040, "免费领取"};
constexpr GameText DRAWS_LEFT = {150034, "剩余{0}次机会"};
constexpr GameText TRIAL_TITLE = {150037, "恭喜获得试用"};
constexpr GameText TRIAL_TIPS = {150038, "试用专属特殊角色武器和技能宝箱\n五次试用后能永久获得一些角色和武器"};
constexpr GameText KEEP_TITLE = {150039, "永久试用获得"};
constexpr GameText KEEP_TIPS = {150041,
                                "<color=#bdbfbe>请选择</color><color=#ffd916>一把武器</color>"
                                "<color=#bdbfbe>和</color><color=#ffd916>一个角色</color>"};
constexpr GameText KEEP = {150044, "永久获得"};

// The steps of the draw's effect, each counted from the one before. The result appears under its flash.
constexpr float SECONDS_TO_CLIP = 0.35f;
// The result thus comes 0.35 + 0.85 = 1.2 seconds into the effect, and the effect layer goes at
// 1.45.
constexpr float SECONDS_TO_RESULT = 0.85f;
constexpr float SECONDS_TO_CLEAR = 0.25f;

}  // namespace

void UIGameGacha::AwakeImpl() {
    OnClick("gacha_panel/btn_gacha", &UIGameGacha::OnGachaButtonClicked);
    OnClick("gacha_panel/btn_close", [this] {
        // The trial popup's close button makes no such call: by then a video has been watched and
        // OnWatchAdComplete has called ResetGachaCD.
        Global::GameDataManager()->IncreaseGachaCD();
        OnCloseClicked(DefineAnalysisEventId::GACHA_CLOSE);
    });
    OnClick("wnd_gachaPopup/btn_close", [this] { OnCloseClicked(DefineAnalysisEventId::GACHA_CLOSE_BATTLE); });
    OnClick("wnd_gachaPopup/img_bg/btn_goFight", &UIGameGacha::OnStartFight);
    // Kept because InitStaticLanguage puts a caption on it, and so has to run after this.
    _btnSelect = OnClick("wnd_getPopup/btn_select", &UIGameGacha::OnSelectButtonClicked);
    _txtGoFight = Child<Text>("wnd_gachaPopup/img_bg/btn_goFight/txt_goFight");

    ShowProgress("gacha_panel/reward_progress");
    // The panel waits for the end of the entrance, the effect layer for the end of the draw, and
    // the two popups for the result.
    for (const char* panel : {"gacha_panel", "wnd_gachaPopup", "wnd_getPopup", "effectLayer"}) {
        Util::SetActive(Child(panel), false);
    }
}

void UIGameGacha::InitStaticLanguage() {
    Util::SetSpriteNativeSize(LocallizationSystem::UIAtlasName(), Child<Image>("gacha_panel/img_title"), "word_oyyds");
    TRIAL_TITLE.ShowAt(this, "wnd_gachaPopup/txt_desc");
    TRIAL_TIPS.ShowAt(this, "wnd_gachaPopup/txt_desc/txt_tryTips");
    KEEP_TITLE.ShowAt(this, "wnd_getPopup/txt_title");
    KEEP_TIPS.ShowAt(this, "wnd_getPopup/txt_tips");
    KEEP.ShowAt(_btnSelect, "txt_select");
}

void UIGameGacha::OnShow() {
    Global::DuckMasterManager()->EnterDuckScene(Bind(this, &UIGameGacha::OnPresenterStateChange));
    GameDataManager& data = *Global::GameDataManager();
    // Has to be read before the next line sets the flag, or no visit would count as the first.
    // ShowResult uses it much later, when the profile can no longer tell.
    _isFirstTime = !data.ShowFirstGacha();
    data.SetShowFirstGacha(true);
    data.ResetGachaCdDelay();
}

void UIGameGacha::OnDestroyImpl() {
    _displayRole.Clear();
    _displayItem.Clear();
}

void UIGameGacha::OnPresenterStateChange(EDuckState before, EDuckState now) {
    if (before == EDuckState::Enter && now == EDuckState::Idle) ShowGachaPanel(true);
    if (before == EDuckState::Lottery && now == EDuckState::Fixed) StartRoutine(OnGachaAnimationEnd());
}

// A mark for each draw of a series, lit for those that have been made.
void UIGameGacha::ShowProgress(std::string_view holder) {
    // The marks are added to whatever the row holds, so a second call would double them. They show
    // the count as it is now: with two draws made, marks 0 and 1 are lit and 2 and 3 are dark.
    // Without the template or the row there are none.
    Node* markTemplate = Child("gacha_panel/switch_progress");
    Node* row = Child(holder);
    for (int draw = 0; markTemplate && row && draw < DRAWS_IN_SERIES; ++draw) {
        Node& mark = markTemplate->Clone(row);
        mark.SetActive(true);
        if (auto* light = mark.Get<UISwitch>()) light->SetOn(draw < Global::GameDataManager()->GachaTotalTime());
    }
}

// Showing the panel also brings its button up to date; hiding it touches nothing else. The number
// on the button is the day's total less the draws made today, so 5 and 2 give 3.
void UIGameGacha::ShowGachaPanel(bool show) {
    Util::SetActive(Child("gacha_panel"), show);
    Button* button = Child<Button>("gacha_panel/btn_gacha");
    if (!show || !button) return;
    const GameDataManager& data = *Global::GameDataManager();
    (data.GachaTotalTime() >= DRAWS_IN_SERIES ? CLAIM : TRY_LUCK).ShowAt(button, "txt_try");
    Util::SetText(button, "txt_time", DRAWS_LEFT.Format(data.DailyGachaTotal() - data.DailyGachaTime()));
    // The panel can be open with a button that does not react, and closing is then the way on.
    button->SetInteractable(data.CanShowGacha(DefineUIName::UI_GAME_GACHA));
}

void UIGameGacha::OnGachaButtonClicked() {
    // While the video is locked a click makes no sound and no second request.
    if (_video.IsLocked()) return;
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    _video.Request("Gacha", [this] { OnWatchAdComplete(); });
}

void UIGameGacha::OnWatchAdComplete() {
    Global::GameDataManager()->ResetGachaCD();
    // Takes away the draw button and the close button together, so that during the act the player
    // can neither ask for another draw nor leave halfway.
    ShowGachaPanel(false);
    Global::DuckMasterManager()->StartLottery();
}

// Missing particles or a missing clip player just leave out their part of the effect. The result
// has to come regardless, since the panel and its buttons are already hidden.
Routine UIGameGacha::OnGachaAnimationEnd() {
    const Handle<Node> effectLayer = Child("effectLayer");
    Util::SetActive(effectLayer, true);
    if (auto* particles = Util::GetComponentInChild<ParticleSystem>(effectLayer)) particles->Play();
    co_await Seconds{SECONDS_TO_CLIP};
    if (auto* clips = Util::GetComponent<ClipPlayer>(effectLayer)) clips->Play("gacha_effect");
    co_await Seconds{SECONDS_TO_RESULT};
    ShowResult();
    co_await Seconds{SECONDS_TO_CLEAR};
    Util::SetActive(effectLayer, false);
}

void UIGameGacha::ShowResult() {
    GameDataManager& data = *Global::GameDataManager();
    // With a count of 0 to 3 the video pays for a draw. At 4 it pays for the choice instead, and
    // neither the day's count nor the series is touched here.
    if (data.GachaTotalTime() >= DRAWS_IN_SERIES) {
        ShowGachaPanel(false);
        return ShowGetPopup();
    }

    GachaResult result = data.GetGachaResult(_isFirstTime);
    // A single missing part calls the whole draw off. The check stands before the day's count is
    // raised, so a failed draw does not use one up.
    if (result.skinId == GameDataConst::NONE || result.weaponId == GameDataConst::NONE || result.buffs.empty()) {
        // No button is left on the screen to leave by.
        return OnBackToGameStart();
    }
    _gachaSkinId = result.skinId;
    _gachaWeaponId = result.weaponId;
    _gachaBuffs = std::move(result.buffs);
    // The count is saved along with the series.
    data.SetDailyGachaTime(data.DailyGachaTime() + 1);
    data.AddGachaSkin(_gachaSkinId);
    data.AddGachaWeapon(_gachaWeaponId);
    ShowGachaPopup();
}

// Shared by two close buttons, which the event id tells apart.
void UIGameGacha::OnCloseClicked(const char* eventId) {
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    Global::SDKManager()->SendEvent(eventId);
    OnBackToGameStart();
}

void UIGameGacha::OnBackToGameStart() {
    // The window lives to the end of the tick, in which the countdown might run out.
    _beginCountDown = false;
    // Drops the booth's listener, so the presenter reports nothing more to a window on its way
    // out.
    Global::DuckMasterManager()->ExitDuckScene();
    Global::InitCurSelectedBattle();
    Windows::Hide(DefineUIName::UI_GAME_GACHA);
    Windows::Show(DefineUIName::UI_GAME_START);
}

}  // namespace game

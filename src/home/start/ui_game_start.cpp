/*
 * Prepares the home window, fills it each time it is shown and reacts to refreshes from other
 * windows. AwakeImpl finds the controls once; OnShow then sets the look of the feature buttons,
 * writes the player's data, starts the star and gold counts and finally lets the pop-ups run. A
 * refresh carries a tag that OnRefreshTag routes to a handler, which may pay gold, start a match
 * or update the weapon or skin. After that the gold-dependent checks run again, and UpdateImpl
 * repeats the weapon check about once a second.
 */
#include "home/start/ui_game_start.h"

#include <algorithm>

#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "config/constants/define_atlas_name.h"
#include "config/constants/define_audio_name.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "config/locallization_system.h"
#include "core/first_match_guide.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/buff_type.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "forge_merge/pop_up_info.h"
#include "framework/effects/random_generate_object.h"
#include "framework/settings/setting.h"
#include "framework/widgets/ui_actions.h"
#include "home/start/home_controls.h"
#include "platform/channel/channel_marks.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;
using namespace home;

namespace {

constexpr GameText NAME_HINT = {10007, "This is player name"};
constexpr GameText LONGEST_BLADE = {10001, "历史最长:{0:0.00}米"};
constexpr GameText FORGE = {140104, "选武器"};
constexpr GameText BOARD = {140103, "选角色"};
constexpr GameText SCENES = {140154, "选场景"};
constexpr GameText SKILLS = {180064, "武功秘笈"};
constexpr GameText CHAPTERS = {180063, "带队出征"};
constexpr GameText BUFF_START = {140137, "暴走开战"};
constexpr GameText FIRST_START = {140139, "新手上路"};
constexpr GameText SECOND_START = {140140, "再试一次"};
constexpr GameText EARLY_START = {140141, "继续战斗"};
constexpr GameText USUAL_START = {140138, "Earn Money"};
// Inclusive: the tenth match count still gets the early text.
constexpr int LAST_EARLY_MATCH = 10;

constexpr float CLICK_DELAY = 0.5f;
constexpr float GUIDE_DELAY = 0.25f;
constexpr float FORGE_CHECK_SECONDS = 1;
constexpr float START_PULSE_SCALE = 1.2f;
constexpr float START_PULSE_SECONDS = 0.3f;
constexpr float HOP_HEIGHT = 20;
constexpr int HOPS_A_SECOND = 2;
constexpr int LEVEL_REWARD_EGGS = 2;
constexpr Color LOCKED_TEXT_COLOR = {0.75f, 0.75f, 0.75f, 1};

// Counts of 0 or less give the first text, 1 the second, 2 to 10 the early one, and 11 upwards the
// usual one. Returning a reference is fine because the texts are constants that outlive the call.
const GameText& StartText(int matchCount) {
    if (matchCount <= 0) return FIRST_START;
    if (matchCount == 1) return SECOND_START;
    return matchCount <= LAST_EARLY_MATCH ? EARLY_START : USUAL_START;
}

}  // namespace

void UIGameStart::AwakeImpl() {
    // Comes first because the star text written below goes through a handle that BindControls
    // sets.
    BindControls();
    BindButtons();
    AdvanceFirstMatchGuide(sdk::GuideStep::None, sdk::GuideStep::EnterMain);
    TrackSceneUnlocks();
    Util::SetText(_txtStar, Global::GameDataManager()->Star());
    _clickDelay = Time::PreciseNow() + CLICK_DELAY;
}

void UIGameStart::BindControls() {
    _txtGold = Child<Text>("top_panel/panel_gold/txt_count");
    _goldIcon = Child("top_panel/panel_gold/img_icon");
    _txtStar = Child<Text>("top_panel/panel_Battle/progress");
    _starIcon = Child("top_panel/panel_Battle/img_icon");
    _inputName = Child<TextField>("middle_panel_1/name_panel/input_name");
    _coinRandomGenerateObject = Child<RandomGenerateObject>("CoinPivot");
    _starRndomGenerateObject = Child<RandomGenerateObject>("StarPivot");
    _knifeReminder.Init(Child(BTN_FORGE));
    _skinReminder.Init(Child(BTN_BOARD));

    const SettingConfig& build = Setting::Config();
    // The label appears only in inner test builds that are not set up for recording.
    Util::SetActive(Child("top_panel/Text"), build.innerTest && !build.zizivuvRecord);
    Util::SetActive(Child("top_panel/panel_diamond"), false);
    Util::SetActive(Child(BTN_BUFF_START), false);
    Util::SetActive(Child(BTN_CHANNEL_LINK),
                    Global::SDKManager()->ChannelMainMark() == sdk::ChannelMarks::android_oppo);
    if (Node* start = Child(BTN_START)) TweenScale(*start, START_PULSE_SCALE, START_PULSE_SECONDS).Yoyo();
}

void UIGameStart::InitStaticLanguage() {
    NAME_HINT.ShowAt(_inputName, "Placeholder");
    StartText(Global::GameDataManager()->MatchCount()).ShowAt(Child(BTN_START), "Text");
    BUFF_START.ShowAt(Child(BTN_BUFF_START), "Text");
    FORGE.ShowAt(Child(BTN_FORGE), "Text");
    BOARD.ShowAt(Child(BTN_BOARD), "Text");
    SCENES.ShowAt(Child(BTN_SCENES), "Text");
    SKILLS.ShowAt(Child(BTN_SKILLS), "Text");
    CHAPTERS.ShowAt(Child(BTN_CHAPTERS), "Text");

    // These pictures come from an atlas chosen by LocallizationSystem, so the sprite names below
    // must exist in each atlas it can return.
    const char* atlas = LocallizationSystem::UIAtlasName();
    Util::SetSpriteNativeSize(atlas, Child<Image>(BTN_START), "BTN_01");
    Util::SetSpriteNativeSize(atlas, Util::FindChild<Image>(Child(BTN_CHAPTERS), "img_unlocked"), "BTN_14");
    Util::SetSpriteNativeSize(atlas, Util::FindChild<Image>(Child(BTN_CHAPTERS), "img_locked"), "BTN_15");
    SetTexture(Child<RawImage>("middle_panel_2/img_title"), LocallizationSystem::UILogoPath());
}

void UIGameStart::OnShow() {
    ShowUnlockedButtons();
    ShowChapterButton();
    ShowSkillButton();
    CheckFirstEnter();
    Global::PlayBGMusic(DefineAudioName::MAIN_MUSIC);
    Global::ChangeCameraState(ECameraState::Normal);
    Global::SetCameraFactor(0);
    InitPlayerData();
    StartStarCount();
    StartGoldCount();
    RunPopUpChain();
    if (Setting::Config().zizivuvRecord) Windows::Show(DefineUIName::UI_TEST_RECORD);
}

// Decides only whether each button is visible. A visible chapter or skill button can still be
// locked, which ShowChapterButton and ShowSkillButton show by its look.
void UIGameStart::ShowUnlockedButtons() {
    const GameDataManager& data = *Global::GameDataManager();
    Util::SetActive(Child(BTN_BOARD), data.IsMergeSkinUnlocked());
    Util::SetActive(Child(BTN_FORGE), data.IsForgeWeaponUnlocked());
    Util::SetActive(Child(BTN_SCENES), data.IsSelectBattleUnlocked());
    Util::SetActive(Child(BTN_CHAPTERS), data.IsRpgBattleUnlocked());
    Util::SetActive(Child(BTN_SKILLS), data.IsUpgradeSkillUnlocked());
}

void UIGameStart::ShowChapterButton() {
    const GameDataManager& data = *Global::GameDataManager();
    const bool isOpen = data.IsRpgBattleOpened();
    Node* button = Child(BTN_CHAPTERS);
    Node* openLook = Util::FindChild(button, "img_unlocked");
    Util::SetActive(Util::FindChild(button, "img_rpg_battle"), !isOpen);
    Util::SetActive(Util::FindChild(button, "img_locked"), !isOpen);
    Util::SetActive(openLook, isOpen);
    // The fade invites a tap, so it needs both an open mode and stamina to spend. GetOrAdd reuses
    // the component when the window is shown again.
    if (openLook && isOpen && data.CurrentStamina() > 0) openLook->GetOrAdd<UIFade>().DoFade();
}

void UIGameStart::ShowSkillButton() {
    // Only the locked look is applied here; an open feature keeps the picture and colour it has.
    if (Global::GameDataManager()->IsUpgradeSkillOpend()) return;
    Node* button = Child(BTN_SKILLS);
    Util::SetSpriteNativeSize(DefineAtlasName::ICON_UI_ALL, Util::FindChild<Image>(button, "img_skill_upgrade"),
                              "icon_lock_main");
    if (Text* label = Util::FindChild<Text>(button, "Text")) label->SetColor(LOCKED_TEXT_COLOR);
}

void UIGameStart::CheckFirstEnter() {
    if (!ParamOr("first", false)) return;
    // The start button lies under bottom_panel_2 and the title under middle_panel_2. Neither is in
    // this list, so both stay visible.
    for (const char* panel : {"top_panel", "middle_panel_1", "right_panel", "bottom_panel"}) {
        Util::SetActive(Child(panel), false);
    }
}

void UIGameStart::InitPlayerData() {
    const GameDataManager& data = *Global::GameDataManager();
    RefreshGold();
    if (_inputName) _inputName->SetText(data.UserName());
    // The full stop lets a tester see which group a device is in.
    const std::string format = LONGEST_BLADE.Get() + (data.SlashAdsABTest() == EABTest::TestD ? "." : "");
    // The pattern is completed before formatting, so the suffix follows the unit. With the text
    // given above, a length of 12.5 is written with two decimals, as 12.50.
    Util::SetText(this, "middle_panel_1/max_panel/txt_max", FormatText(format, data.MaxWeaponLength()));
}

void UIGameStart::RefreshImpl() {
    // A refresh may come without parameters, and then only the two checks at the end run. They
    // come after the tag handler so that gold it has just paid is counted.
    if (_uiParam) {
        OnRefreshTag(ParamOr<std::string>("tag"));
        RefreshGold();
    }
    CheckSkinBuyGold();
    CheckWeaponUnlock();
}

// A tag without a branch, such as the "sceneChange" sent by the scene window, does nothing here,
// but RefreshImpl still updates the gold and the checks. "showTop" without a "show" value leaves
// the panel as it is.
void UIGameStart::OnRefreshTag(const std::string& tag) {
    if (tag == "useNew") {
        OnUseNew();
    } else if (tag == "showGold") {
        ShowGoldEffect(ParamOr("triple", false));
    } else if (tag == "guide") {
        DelayedCall(*this, GUIDE_DELAY, [this] { CheckGuideAction(); });
    } else if (tag == "levelReward") {
        OnLevelReward(ParamOr("buffType", BuffType::None));
    } else if (bool show = false; tag == "showTop" && TryGetParam("show", show)) {
        Util::SetActive(Child("top_panel"), show);
    }
}

void UIGameStart::OnUseNew() {
    bool use = false;
    int displayType = 0;
    // The parameter can be used unchecked because RefreshImpl tests it before passing on a tag.
    // The "id" only has to be present; its value is not read.
    if (!_uiParam->ContainKey("id") || !TryGetParam("use", use) || !TryGetParam("displayType", displayType)) return;
    GameDataManager& data = *Global::GameDataManager();
    if (displayType == PopUpInfo::BUFF_BOX) {
        // The use flag matters for a buff box only: it starts a match at once. The new buff's id
        // is cleared either way, after the start. Weapons and skins are refreshed from the
        // player's current ids whatever the flag says.
        if (use) OnStartClicked();
        data.SetUnlockedNewBuffId(GameDataConst::NONE);
    } else if (displayType == PopUpInfo::WEAPON) {
        Global::MatchManager()->RefreshWeapon(data.CurWeaponId());
    } else if (displayType == PopUpInfo::SKIN) {
        Global::MatchManager()->RefreshSkin(data.CurSkinId());
    }
}

// Pays two eggs' worth of gold: an output of 500 gives 1000. Buff types other than the two level
// rewards, including the default None, are ignored, and an output of zero brings neither gold nor
// effect.
void UIGameStart::OnLevelReward(BuffType buffType) {
    const bool isForWeapon = buffType == BuffType::WeaponLevelReward;
    if (!isForWeapon && buffType != BuffType::SkinLevelReward) return;
    GameDataManager& data = *Global::GameDataManager();
    const BigNumber gold = data.GetGoldEggOutput() * LEVEL_REWARD_EGGS;
    if (gold <= 0) return;
    data.ModifyGold(gold, isForWeapon ? GoldSource::WeaponLevelReward : GoldSource::SkinLevelReward, true);
    ShowGoldEffect(true);
}

void UIGameStart::UpdateImpl() {
    if (Time::PreciseNow() < _lastCheckAdGoldTime) return;
    // Holds the time the next check is due: a check at 10.0 sets it to 11.0. It starts at 0, so
    // the first update checks at once.
    _lastCheckAdGoldTime = Time::PreciseNow() + FORGE_CHECK_SECONDS;
    CheckWeaponUnlock();
}

void UIGameStart::CheckSkinBuyGold() {
    _skinReminder.Show(CheckNeedGoldEnough());
}

// Whether the player can afford every kind of character that the board sells.
bool UIGameStart::CheckNeedGoldEnough() {
    const GameDataManager& data = *Global::GameDataManager();
    const RoleMergeConfigItem* stage = data.CurRoleMergeConfigItem();
    const BigNumber gold = data.Gold();
    // A kind whose level is above buyLimit passes without a price test. With a limit of 5 and 1000
    // gold, level 7 passes, level 3 at 800 passes, and level 4 at 1200 makes the whole answer
    // false. A missing stage or level row also gives false, whereas an empty list of skins gives
    // true.
    return stage && std::ranges::all_of(data.OwnedSkins(), [&](const RoleInfo& role) {
               const MergeSystemConfigItem* level = data.GetMergeSystemConfigItemByRoleId(role.id);
               return level && (level->id > stage->buyLimit || level->RealTimeBuyPrice() <= gold);
           });
}

void UIGameStart::Reminder::Init(Node* button) {
    _redPoint = Util::FindChild(button, "red_point");
    _icon = Util::FindChild<RectTransform>(button, "Image");
    // Recorded before any hop moves the icon, as Show returns it to this place each time it
    // changes state.
    if (_icon) _restPosition = _icon->AnchoredPosition();
    Util::SetActive(_redPoint, false);
}

void UIGameStart::Reminder::Show(bool show) {
    // A call that changes nothing stops here, so repeated checks do not restart the hop. A button
    // without a red point is left alone entirely.
    if (!_redPoint || _redPoint->IsActiveSelf() == show) return;
    _redPoint->SetActive(show);
    if (!_icon) return;
    // The old loop is stopped before the icon is put back. Otherwise it could go on moving the
    // icon, or leave it in mid-air when the reminder goes out.
    _tweener.Kill();
    _icon->SetAnchoredPosition(_restPosition);
    if (!show) return;
    const Vec2 raised = _restPosition + Vec2(0, HOP_HEIGHT);
    // The tween is kept so that the next change can stop it; the loop has no end of its own.
    _tweener = Sequence(*_icon).Append(TweenJump(*_icon, raised, HOP_HEIGHT, HOPS_A_SECOND, 1)).Loop();
}

}  // namespace game

/*
 * Wires the buttons and the name field of the home window and carries out what they ask for. Both
 * start buttons end in EnterMatch: the plain one with no extra buffs, the other, once its video
 * has been watched through, with buffs drawn from the player's boxes. Other handlers open further
 * windows, several of them only once _clickDelay has passed. _isGoFighting, set by a start, keeps
 * the scene selection and the unlock pop-ups from opening over the match, while _sceneUpgrade and
 * _unlockedNewScene are used up when the scene selection opens.
 */
#include <algorithm>

#include "arena/match/match_manager.h"
#include "config/arena/item_config.h"
#include "config/chapter/chapter_unlock_config.h"
#include "config/config_manager.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_audio_name.h"
#include "config/constants/define_constant.h"
#include "config/general/sensitive_config.h"
#include "core/first_match_guide.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/text_field.h"
#include "home/start/home_controls.h"
#include "home/start/ui_game_start.h"
#include "platform/channel/channel_marks.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;
using namespace home;

namespace {

constexpr GameText NAME_REFUSED = {170001, "输入的名字有敏感字符,请重新输入!!!"};
constexpr GameText SKILLS_LOCKED = {180077, "带队出征到达{0}时解锁"};
constexpr GameText CHAPTERS_LOCKED = {180075, "角色库达到{0}级时可解锁带队出征"};

constexpr float START_COOLDOWN = 1;
constexpr int START_BOXES = 3;

// The buffs of a few of the player's boxes, each buff once.
std::vector<int> DrawStartBuffs() {
    std::vector<const ItemConfigItem*> boxes;
    for (int itemId : Global::GameDataManager()->GetUnlockBoxes()) {
        // Ids without an entry in the item config are dropped here, so the draw below can
        // dereference each pointer.
        if (const ItemConfigItem* box = Global::ConfigManager()->ItemConfig().GetItem(itemId)) boxes.push_back(box);
    }
    std::vector<int> buffs;
    // At most three boxes are drawn, fewer if the player has fewer. With no box the result is
    // empty and the match gets no extra buffs.
    for (int drawn = 0; drawn < START_BOXES && !boxes.empty(); ++drawn) {
        const auto box = boxes.begin() + Random::Range(0, static_cast<int>(boxes.size()));
        for (int buff : (*box)->buffs) {
            if (!std::ranges::count(buffs, buff)) buffs.push_back(buff);
        }
        // Taking the box out keeps it from being drawn twice. This must follow the loop over its
        // buffs, since erase invalidates the iterator. Two boxes with the buffs {1, 2} and {2, 3}
        // give {1, 2, 3}.
        boxes.erase(box);
    }
    return buffs;
}

// Also without the wide blank that a Chinese input method types.
std::string TrimName(std::string_view text) {
    constexpr std::u32string_view BLANKS = U" \t\u00A0\u3000";
    // Decoded first because two of the blanks take several bytes in UTF-8, and trimming byte by
    // byte could cut a character apart.
    std::u32string name = DecodeUtf8(text);
    name.erase(0, name.find_first_not_of(BLANKS));
    // If the name was all blanks, the erase above has emptied it. find_last_not_of then gives
    // npos, npos + 1 wraps to 0, and erasing from 0 is allowed on an empty string.
    name.erase(name.find_last_not_of(BLANKS) + 1);
    return EncodeUtf8(name);
}

void OnChannelLinkClick() {
    sdk::SDKManager& services = *Global::SDKManager();
    if (services.ChannelMainMark() != sdk::ChannelMarks::android_oppo) return;
    services.DoChannelAction(sdk::ChannelActions::OPPO_Link, "");
}

}  // namespace

// Puts the title of the chapter that opens skill upgrades into the text. The configured title is
// itself a text key, hence the inner GameText. The result is empty if the chapter has no config
// entry, and OnSkillUpgradeClick then shows no notice.
std::string home::WithSkillChapter(const GameText& text) {
    const int chapterId = Global::GameDataManager()->UpgradeSkillOpenLimit();
    const ChapterUnlockConfigItem* chapter = Global::ConfigManager()->ChapterUnlockConfig().FindChapter(chapterId);
    return chapter ? text.Format(GameText{chapter->title}.Get()) : std::string();
}

void UIGameStart::BindButtons() {
    OnClick(BTN_START, &UIGameStart::OnStartClicked);
    OnClick(BTN_BUFF_START, &UIGameStart::OnAdStartClicked);
    OnClick("right_panel/btn_setting", &UIGameStart::OnSettingClick);
    OnClick(BTN_CHANNEL_LINK, OnChannelLinkClick);
    OnClick(BTN_FORGE, [this] {
        LeaveFor(DefineUIName::UI_FORG_WEAPON, DefineGuideStep::GS_WEAPON_SELECT,
                 DefineAnalysisEventId::PLAYER_FORGE_CLIKED);
    });
    OnClick(BTN_BOARD, [this] {
        LeaveFor(DefineUIName::UI_UNLOCK_SKIN, DefineGuideStep::GS_UNLOCK_SKIN_SELECT,
                 DefineAnalysisEventId::PLAYER_SKIN_CLIKED);
    });
    OnClick(BTN_SCENES, &UIGameStart::OnSelectBattleClick);
    OnClick(BTN_SKILLS, OnSkillUpgradeClick);
    OnClick(BTN_CHAPTERS, OnRpgBattleClick);

    if (!_inputName) return;
    // A sensitive word that is longer can never be in a name, and the list from the server is judged by that.
    _inputName->SetCharacterLimit(DefineConstant::NAME_LENGTH);
    _inputName->onBeginEdit.Add([] { Global::PlayAudio(DefineAudioName::UI_CLICK); });
    _inputName->onEndEdit.Add(Bind(this, &UIGameStart::OnNameEdited));
}

// True until the time in _clickDelay is reached. AnnounceNewScene moves that time into the past so
// that its own call gets through.
bool UIGameStart::IsClickDelayed() const {
    return Time::PreciseNow() < _clickDelay;
}

void UIGameStart::OnStartClicked() {
    _isGoFighting = true;
    // Swallows a click that comes within START_COOLDOWN of the last entry, before it can prepare
    // another match.
    if (Time::PreciseNow() <= _nextStartTime) return;
    EnterMatch({});
    // A plain start turns down the offer of a start with buffs.
    GameDataManager& data = *Global::GameDataManager();
    if (data.IsBuffStartUnlocked()) data.ResetStartBuffCondition();
}

// Falls back to a plain start while the buff start is locked. Otherwise the match waits for the
// video, whose outcome arrives in OnStartAdResult.
void UIGameStart::OnAdStartClicked() {
    if (IsClickDelayed()) return;
    _isGoFighting = true;
    if (!Global::GameDataManager()->IsBuffStartUnlocked()) return OnStartClicked();
    const auto onResult = [this](sdk::AdsPosType, sdk::AdsPlayResult result) { OnStartAdResult(result); };
    Global::SDKManager()->ShowRewardAd(sdk::AdsPosType::Pos0, "StartWithBuff", Bind(this, onResult));
}

// A watched video is reported in two steps: Reward only notes that the buffs are earned, and
// AllDone then starts the match. After a failure the click counts as a plain start.
void UIGameStart::OnStartAdResult(sdk::AdsPlayResult result) {
    if (IsFailure(result)) {
        OnStartClicked();
    } else if (result == sdk::AdsPlayResult::Reward) {
        _watchAdComplete = true;
    } else if (result == sdk::AdsPlayResult::AllDone && _watchAdComplete) {
        OnStartWithBuff();
    }
}

void UIGameStart::OnStartWithBuff() {
    EnterMatch(DrawStartBuffs());
}

void UIGameStart::EnterMatch(std::vector<int> extraBuffs) {
    Global::PlayAudio(DefineAudioName::GAME_START);
    Windows::CloseAllButNotices();
    Global::ChangeCameraState(ECameraState::Match);
    Global::MatchManager()->PrepareMatch(std::move(extraBuffs));
    AdvanceFirstMatchGuide(sdk::GuideStep::EnterMain, sdk::GuideStep::OnGameStartClick);
    // Set here rather than in OnStartClicked, so that a start with buffs holds back a following
    // plain click too.
    _nextStartTime = Time::PreciseNow() + START_COOLDOWN;
}

// The trimmed name is the one that is checked and stored. A blank one leaves the stored name as it
// is. A refused one is replaced in the field by the stored name, so that the field does not go on
// showing text that was not saved.
void UIGameStart::OnNameEdited(const std::string& text) {
    const std::string name = TrimName(text);
    if (name.empty()) return;
    GameDataManager& data = *Global::GameDataManager();
    if (!Global::ConfigManager()->SensitiveConfig().HasSensitiveWords(name)) return data.ModifyUserName(name);
    _inputName->SetText(data.UserName());
    Windows::Notice(NAME_REFUSED.Get());
}

void UIGameStart::OnSettingClick() {
    if (IsClickDelayed()) return;
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    Windows::Show(DefineUIName::UI_GAME_SETTING);
}

// For the forge and the board, which take the whole screen.
void UIGameStart::LeaveFor(const char* window, int guideStep, const char* eventId) {
    if (IsClickDelayed()) return;
    Global::SDKManager()->SendEvent(eventId);
    // Opening the window unprompted also completes its tutorial step, so Prompt::IsDue no longer
    // offers it.
    Global::GameDataManager()->SetStepDone(guideStep);
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    Windows::Show(window);
    Windows::Hide(DefineUIName::UI_GAME_START);
}

void UIGameStart::OnSelectBattleClick() {
    if (IsClickDelayed() || _isGoFighting) return;
    Global::GameDataManager()->SetSelectSceneClicked(true);
    // SceneToFocus reads _sceneUpgrade, so the flags may be cleared only after this line. Cleared
    // earlier, the window would focus on the selected scene instead of the new one.
    Windows::Show(DefineUIName::UI_SELECT_BATTLE, UIParam::Require("focusIndex", SceneToFocus()));
    _sceneUpgrade = false;
    _unlockedNewScene = false;
}

void UIGameStart::OnSkillUpgradeClick() {
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    Global::SDKManager()->SendEvent(DefineAnalysisEventId::PLAYER_UPGRADE_SKILL_CLIKED);
    GameDataManager& data = *Global::GameDataManager();
    if (data.IsUpgradeSkillOpend()) {
        data.SetUpgradeSkillClicked(true);
        Windows::Show(DefineUIName::UI_RPG_UPGRADESKILL);
    } else if (const std::string notice = WithSkillChapter(SKILLS_LOCKED); !notice.empty()) {
        Windows::Notice(notice);
    }
}

void UIGameStart::OnRpgBattleClick() {
    Global::PlayAudio(DefineAudioName::BATTLE_ENTER);
    Global::SDKManager()->SendEvent(DefineAnalysisEventId::PLAYER_RPG_BATTLE_CLIKED);
    GameDataManager& data = *Global::GameDataManager();
    if (!data.IsRpgBattleOpened()) return Windows::Notice(CHAPTERS_LOCKED.Format(data.RpgBattleOpenLimit()));
    data.SetRpgBattleClicked(true);
    ShowSelectChapter();
}

void UIGameStart::ShowSelectChapter() {
    const int chapterId = Global::GameDataManager()->CurChapter();
    Windows::Show(DefineUIName::UI_SELECT_CHAPTER, UIParam::Require("focusIndex", chapterId));
}

}  // namespace game

/*
 * Presents the result of a chapter and pays its reward. OnShow reads the parameters and fades the
 * backdrop in, and only then does ShowResult fill the panel: texts, three buildings and the
 * reward, followed by the analytics event. InitRewards leaves the amounts in _baseStar and
 * _baseGold, and nothing is credited until one of the two buttons is clicked. Both buttons end in
 * GetReward, which books the reward and leaves the battle.
 */
#include "battle/windows/ui_chapter_over.h"

#include "battle/battle_manager.h"
#include "config/chapter/build_config.h"
#include "config/chapter/chapter_config.h"
#include "config/chapter/chapter_reward_config.h"
#include "config/config_manager.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_audio_name.h"
#include "config/general/global_config.h"
#include "config/locallization_system.h"
#include "core/game_text.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;
using super_calculator::BigNumber;

namespace {

constexpr GameText ARRIVED = {180039, "恭喜到达{0}"};
constexpr GameText COLLECT = {180040, "获取"};
constexpr GameText PROGRESS_TITLE = {180041, "本次挑战已完成"};
constexpr GameText PROGRESS = {180042, "<color=#eb9f0b>{0}/{1}</color>关"};
constexpr GameText COLLECT_DOUBLE = {180043, "双倍获取"};
constexpr GameText DEFEAT = {180044, "挑战失败"};
constexpr GameText ROADS_END_REMARK = {180081, "你好6"};
constexpr GameText ROADS_END_TITLE = {180082, "你好6"};
constexpr GameText DEFEAT_REMARKS[] = {{180112}, {180113}};

constexpr const char* INTERSTITIAL_SOURCE = "ChapterOver";
constexpr const char* VIDEO_SOURCE = "ChapterGameOver";
constexpr const char* UNKNOWN_BUILDING_ICON = "icon_wenhao";

constexpr float BACKDROP_ALPHA = 0.883f;
constexpr float FADE_SECONDS = 1;
constexpr int GOLD_DECIMALS = 2;

// Null after the last chapter, which names no later one.
const ChapterConfigItem* ChapterAfter(const ChapterConfigItem* chapter) {
    // A next id that isn't above the chapter's own marks the end of the road: chapter 5 naming 5
    // or 0 gives null, while 6 gives that chapter's row. Null is let through, so calls can be
    // chained.
    if (!chapter || chapter->nextChapterID <= chapter->id) return nullptr;
    return Global::ConfigManager()->ChapterConfig().GetItem(chapter->nextChapterID);
}

const BuildingConfigItem* EndBuildingOf(const ChapterConfigItem* chapter) {
    return chapter ? Global::ConfigManager()->BuildConfig().GetItem(chapter->endBuildingID) : nullptr;
}

struct BuildingLook {
    bool glows = false;
    bool isGrey = false;
};

// A missing chapter and a chapter without a known end building look the same, with the icon for an
// unknown building.
void ShowBuilding(Node* panel, const ChapterConfigItem* chapter, BuildingLook look) {
    const BuildingConfigItem* building = EndBuildingOf(chapter);
    auto* icon = Util::FindChild<RawImage>(panel, "img_icon");
    Util::SetActive(Util::FindChild(panel, "img_bg"), look.glows);
    Util::SetTexture(icon, ChapterIconPath(building ? building->chapterIcon : UNKNOWN_BUILDING_ICON));
    Util::SetGrey(icon, look.isGrey);
}

}  // namespace

void UIChapterOver::AwakeImpl() {
    _bgRoot = Child<CanvasGroup>("img_bg");
    _tranRoot = Child("panel_root");
    _panelWin = Util::FindChild(_tranRoot, "panel_win");
    _panelLose = Util::FindChild(_tranRoot, "panel_lose");
    _leftBuilding = Util::FindChild(_tranRoot, "panel_building/panel_build_1");
    _middleBuilding = Util::FindChild(_tranRoot, "panel_building/panel_build_2");
    _rightBuilding = Util::FindChild(_tranRoot, "panel_building/panel_build_3");
    _txtStart = Util::FindChild<Text>(_tranRoot, "panel_reward/panel_star/txt_count");
    _txtGold = Util::FindChild<Text>(_tranRoot, "panel_reward/panel_gold/txt_count");
    _txtLoseDesc = Util::FindChild<Text>(_tranRoot, "panel_desc/txt_desc");
    OnClick("panel_root/panel_operation/btn_get", &UIChapterOver::OnGetClicked);
    OnClick("panel_root/panel_operation/btn_double_get", &UIChapterOver::OnDoubleGetClicked);
}

void UIChapterOver::InitStaticLanguage() {
    DEFEAT.ShowAt(_panelLose, "txt_nation");
    PROGRESS_TITLE.ShowAt(_panelLose, "txt_desc");
    COLLECT.ShowAt(_tranRoot, "panel_operation/btn_get/Text");
    COLLECT_DOUBLE.ShowAt(_tranRoot, "panel_operation/btn_double_get/Text");
    Util::SetSprite(LocallizationSystem::UIAtlasName(), Util::FindChild<Image>(_panelWin, "img_title"), "TXT_shengli");
}

void UIChapterOver::OnShow() {
    // A missing parameter falls back to the poorer case: a defeat, and a chapter that isn't played
    // for the first time.
    _isWin = ParamOr("win", false);
    _chapterId = ParamOr("chapterId", 0);
    _curMission = ParamOr("curMission", 0);
    _totalMission = ParamOr("totalMission", 0);
    _isFirst = ParamOr("isFirst", false);

    // A pause in the tick of the last death has just lost its window, and would hold the fade up for good.
    Time::SetScale(1);
    // The buttons lie under this node, so they can't be clicked before ShowResult has worked out
    // the reward.
    Util::SetActive(_tranRoot, false);
    // Without a backdrop there is no fade whose end could call ShowResult, so it is called
    // directly.
    if (!_bgRoot) return ShowResult();
    _bgRoot->SetAlpha(0);
    TweenAlpha(*_bgRoot, BACKDROP_ALPHA, FADE_SECONDS).OnComplete(Bind(this, &UIChapterOver::ShowResult));
}

void UIChapterOver::ShowResult() {
    Global::StopBGMusic();
    Global::PlayAudio(_isWin ? DefineAudioName::BATTLE_WIN : DefineAudioName::BATTLE_FAILED);
    Util::SetActive(_tranRoot, true);
    Util::SetActive(_isWin ? _panelWin : _panelLose, true);
    PlayAnimation(_isWin ? "win" : "lose");

    // For an unknown chapter the texts, buildings and rewards are skipped, but the event below is
    // still sent.
    if (const ChapterConfigItem* chapter = Global::ConfigManager()->ChapterConfig().GetItem(_chapterId)) {
        const ChapterConfigItem* next = ChapterAfter(chapter);
        if (_isWin) {
            ShowWinTexts(next);
        } else {
            ShowLoseTexts();
        }
        ShowBuildings(*chapter, next);
        InitRewards();
    }
    SendResultEvent();
}

// Announces the end building of the next chapter, not of the one just won. After the last chapter
// the road's end texts stand in, and a next chapter without a known building leaves both texts
// empty.
void UIChapterOver::ShowWinTexts(const ChapterConfigItem* next) {
    std::string nation;
    std::string place;
    if (!next) {
        nation = ROADS_END_TITLE.Get();
        place = ROADS_END_REMARK.Get();
    } else if (const BuildingConfigItem* building = EndBuildingOf(next)) {
        nation = ARRIVED.Format(GameText{building->desc}.Get());
        place = GameText{building->title}.Get();
    }
    Util::SetText(_panelWin, "txt_nation", nation);
    Util::SetText(_panelWin, "txt_building", place);
    Util::SetText(_txtLoseDesc, "");
    // This line lies outside the win and lose panels, so switching those doesn't affect it. The
    // win turns it off here, and the defeat turns it on.
    Util::SetActive(_txtLoseDesc, false);
}

void UIChapterOver::ShowLoseTexts() {
    Util::SetText(_panelLose, "txt_missions", PROGRESS.Format(_curMission, _totalMission));
    Util::SetText(_txtLoseDesc, Random::Pick(DEFEAT_REMARKS).Get());
    Util::SetActive(_txtLoseDesc, true);
}

// Left to right stand this chapter, the next and the one after. When chapter 3 of 4 is won,
// chapter 4 glows in the middle and the right shows the unknown icon in grey. After a defeat the
// middle is grey too. After the last chapter is won it is unknown, without glow or grey.
void UIChapterOver::ShowBuildings(const ChapterConfigItem& chapter, const ChapterConfigItem* next) {
    ShowBuilding(_leftBuilding, &chapter, {});
    ShowBuilding(_middleBuilding, next, {.glows = _isWin && next, .isGrey = !_isWin});
    ShowBuilding(_rightBuilding, ChapterAfter(next), {.isGrey = true});
}

void UIChapterOver::InitRewards() {
    const ConfigManager& tables = *Global::ConfigManager();
    // The row depends on the mission reached as well as the chapter, so a defeat can pay too.
    if (const ChapterRewardConfigItem* reward = tables.ChapterRewardConfig().GetItem(_chapterId, _curMission)) {
        _baseStar = reward->rewardStar;
        // A fixed part plus a share that grows with the player's merge output. With 100 fixed, a
        // factor of 2 and an output of 50, the gold is 200.
        _baseGold = BigNumber(reward->rewardGlod) +
                    reward->rpgBattleGoldOutputParam * Global::GameDataManager()->GetMergeEggOutput();
        // A repeated chapter gives no stars and only part of the gold: at a rate of 0.5, the 200
        // become 100.
        if (!_isFirst) {
            _baseStar = 0;
            _baseGold = _baseGold * tables.GlobalConfig().GetFloatValue(GlobalRow::CHAPTER_REPEAT_GOLD_RATE);
        }
    }
    Util::SetText(_txtStart, FormatText("+{0}", _baseStar));
    Util::SetText(_txtGold, FormatText("+{0}", _baseGold.ShowString(GOLD_DECIMALS)));
}

void UIChapterOver::SendResultEvent() const {
    sdk::SDKManager& platform = *Global::SDKManager();
    // A win reports only the chapter. A defeat also reports the mission at which it ended.
    if (_isWin) {
        platform.SendEvent(DefineAnalysisEventId::PLAYER_RPG_BATTLE_CHAPTER_PASS, _chapterId);
    } else {
        platform.SendEvent(DefineAnalysisEventId::PLAYER_RPG_BATTLE_CHAPTER_FAILED,
                           {{"chapterId", ToText(_chapterId)}, {"mission", ToText(_curMission)}});
    }
}

void UIChapterOver::OnGetClicked() {
    // The reward is paid by the callback and not by the click, so the battle is left only after
    // the interstitial request has called back.
    _video.RequestInterstitial(sdk::AdsPosType::Pos2, INTERSTITIAL_SOURCE, [this] { GetReward(_baseStar, _baseGold); });
}

void UIChapterOver::OnDoubleGetClicked() {
    const int multiple = Global::ConfigManager()->GlobalConfig().GetIntValue(GlobalRow::CHAPTER_REWARD_MULTIPLE);
    // Makes a callback that pays the base reward times a rate. With a multiple of 2, 3 stars and
    // 200 gold become 6 and 400. The second callback pays at rate 1, so the plain reward isn't
    // lost when the video brings nothing.
    const auto pay = [this](int rate) { return [this, rate] { GetReward(_baseStar * rate, _baseGold * rate); }; };
    _video.Request(VIDEO_SOURCE, pay(multiple), pay(1));
}

void UIChapterOver::GetReward(int star, const BigNumber& gold) {
    GameDataManager& data = *Global::GameDataManager();
    // Copied before the gold is added, because ExitBattle takes the balance from before and after
    // the reward.
    const BigNumber oldGold = data.Gold();
    data.ModifyGold(gold, GoldSource::ChapterBattleEarn, true);
    data.ModifyStar(star, StarSource::Battle);
    // Gold is passed as two balances but stars as the amount gained. With 500 gold owned and 200
    // won, it gets 500 and 700.
    Global::BattleManager()->ExitBattle(false, oldGold, data.Gold(), star);
}

}  // namespace game

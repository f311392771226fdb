/*
 * Lets the player look through chapter cards and enter the battle of a chapter already reached.
 * OnShow turns a chapter id into a card index, and from there the window works with _curIndex,
 * which InitData updates for each centred card. ShowProgress compares that index with the current
 * chapter to pick the button's label, picture and mission count. The click handler repeats the
 * comparison itself, then either offers stamina or enters the battle and closes the window.
 */
#include "home/selection/ui_select_chapter.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "config/chapter/chapter_config.h"
#include "config/chapter/chapter_unlock_config.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/buff_type.h"
#include "data/manager/game_data_manager.h"
#include "engine/ui/graphics/image.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText STAMINA = {180071, "need configuration"};
constexpr GameText CHAPTER_NUMBER = {190000, "{0} chapter"};
constexpr GameText MISSIONS = {180070, "need configuration"};
constexpr GameText FIGHT = {180069, "need configuration"};
constexpr GameText FIGHT_AGAIN = {180072, "need configuration"};
constexpr GameText NOT_ARRIVED = {180073, "need configuration"};
constexpr GameText STAMINA_RECOVERY = {180079, "每{0}小时回复{1}体力"};

// Links the two numberings: chapter 1001 belongs to card index 0, 1002 to index 1. ShowProgress
// subtracts it, which holds only while chapter ids run without gaps in card order.
constexpr int FIRST_CHAPTER = 1001;
// Counted from the current chapter's card.
constexpr int CARDS_SHOWN_AHEAD = 15;
// The last card only hints at what is to come.
constexpr int TEASER_CARDS = 1;
// These give advice in words, and the later ones in levels.
constexpr int ADVISED_CHAPTERS = 9;

const ChapterUnlockConfig& Cards() {
    return Global::ConfigManager()->ChapterUnlockConfig();
}

// The recommend field is a text id in both cases. Cards 0 to 8 show that text as it is; from card
// 9 on it is a pattern filled with the chapter's role and weapon levels. A later card with no text
// id or no chapter row gets an empty string.
std::string Recommendation(const ChapterUnlockConfigItem& card, const ChapterConfigItem* chapter) {
    if (card.id < ADVISED_CHAPTERS) return GameText{card.recommend, "description not ready yet"}.Get();
    if (card.recommend <= 0 || !chapter) return {};
    return GameText{card.recommend, "推荐角色{0}武器{1}"}.Format(chapter->recommondMergeLvl,
                                                                 chapter->recommondWeaponLvl);
}

// Passes the chapter on as "selectChapter", so the pop-up knows which one the player was trying to
// enter. The recovery time is divided by Util::HOURS because the text counts in hours.
void OfferStamina(int chapterId) {
    const GameDataManager& data = *Global::GameDataManager();
    const std::string desc = STAMINA_RECOVERY.Format(data.StaminaRecoverCD() / Util::HOURS, data.StaminaRecoverCount());
    Windows::Show(DefineUIName::UI_BUFF_POPUP,
                  UIParam::Require("buffType", BuffType::AddEnergy, "buffParam", 0.0f, "desc", desc, "isFree", false,
                                   "selectChapter", chapterId));
}

}  // namespace

void UISelectChapterCell::ShowRow(int index) {
    if (const ChapterUnlockConfigItem* card = Cards().GetItem(index)) {
        const bool isAhead = Global::GameDataManager()->CurChapter() < card->chapterId;
        ShowPicture(ChapterIconPath(card->chapterIcon), isAhead, false);
    }
}

void UISelectChapter::AwakeImpl() {
    const ChapterUnlockConfigItem* current = Cards().FindChapter(Global::GameDataManager()->CurChapter());
    const int rows = Cards().GetTotalCnt();
    // With 30 rows and the current card at 4, 19 cards are made; near the end the row count is the
    // limit. If the current chapter has no card, every row gets one.
    InitCards<UISelectChapterCell>(current ? std::min(rows, current->id + CARDS_SHOWN_AHEAD) : rows, TEASER_CARDS);
    OnClick("BackBg/Back", [] { Close(DefineUIName::UI_SELECT_CHAPTER); });
    OnClick("SelectBattle", &UISelectChapter::OnSelectBattleClick);
}

void UISelectChapter::InitStaticLanguage() {
    const GameDataManager& data = *Global::GameDataManager();
    // A first label only: ShowProgress replaces it with the one that fits the centred card.
    FIGHT.ShowAt(this, "SelectBattle/Text");
    Util::SetText(this, "Energy", STAMINA.Get() + FormatText("{0}/{1}", data.CurrentStamina(), data.MaxStamina()));
}

void UISelectChapter::OnShow() {
    int chapterId = 0;
    if (!TryGetParam("focusIndex", chapterId)) return;
    const ChapterUnlockConfigItem* card = chapterId > 0 ? Cards().FindChapter(chapterId) : nullptr;
    // The fallback steps back over the teaser: with 20 rows it gives index 18, the last real
    // chapter, as 19 is the teaser.
    _curIndex = card ? card->id : Cards().GetTotalCnt() - TEASER_CARDS - 1;
    FocusCard(_curIndex);
}

void UISelectChapter::InitData(int index) {
    _curIndex = index;
    const ChapterUnlockConfigItem* card = Cards().GetItem(index);
    if (!card) return;
    // May be null. Recommendation and ShowProgress both accept that and leave the texts that need
    // the row blank.
    const ChapterConfigItem* chapter = Global::ConfigManager()->ChapterConfig().GetItem(card->chapterId);
    TitleOf(card->title).ShowAt(this, "ChapterName");
    GameText{card->desc, "desc  not ready yet"}.ShowAt(this, "ChapterDesc");
    Util::SetText(this, "ChapterLevel", CHAPTER_NUMBER.Format(index + 1));
    Util::SetText(this, "CharacterAndWeaponDesc", Recommendation(*card, chapter));
    ShowProgress(index, chapter);
}

void UISelectChapter::ShowProgress(int index, const ChapterConfigItem* chapter) {
    const GameDataManager& data = *Global::GameDataManager();
    // In chapter 1004 this is 3: card 3 offers the fight with the levels done so far, card 5 is
    // not reached and counts 0 missions, and card 1 offers a replay with all of them done.
    const int current = data.CurChapter() - FIRST_CHAPTER;
    const auto show = [&](const GameText& action, int missionsDone) {
        action.ShowAt(this, "SelectBattle/Text");
        Util::SetText(this, "FinishLevel", chapter ? MISSIONS.Format(missionsDone, chapter->maxLevels) : "");
    };
    if (index > current) {
        show(NOT_ARRIVED, 0);
    } else if (index == current) {
        show(FIGHT, data.CurChapterLevel());
    } else {
        show(FIGHT_AGAIN, chapter ? chapter->maxLevels : 0);
    }
    Util::SetBehaviourEnable(Child<Image>("SelectBattle/NotArrived"), index > current);
    Util::SetBehaviourEnable(Child<Image>("SelectBattle/Fight"), index == current);
    Util::SetBehaviourEnable(Child<Image>("SelectBattle/FightAgain"), index < current);
}

void UISelectChapter::OnSelectBattleClick() {
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    const GameDataManager& data = *Global::GameDataManager();
    const ChapterUnlockConfigItem* current = Cards().FindChapter(data.CurChapter());
    // Cards ahead of the current chapter can be looked at but not entered, so a click on them ends
    // here. The same happens when the current chapter has no card.
    const ChapterUnlockConfigItem* card = current && _curIndex <= current->id ? Cards().GetItem(_curIndex) : nullptr;
    if (!card) return;
    // Tested after the card, so stamina is offered only for a chapter the player may enter. The
    // stamina is only checked here, not deducted.
    if (data.CurrentStamina() <= 0) return OfferStamina(card->chapterId);
    Global::BattleManager()->EnterBattle(card->chapterId, data.GetBattlePlayerDatas());
    Close(DefineUIName::UI_SELECT_CHAPTER);
}

}  // namespace game

/*
 * Shows one entry for each skill group at the level the player owns, and sells the next level for
 * gold. OnShow builds itemCells, and the list then lends a cell to an entry in OnShowCell and
 * takes it back in OnHideCell. RefreshSkillItem draws an entry from the player's data and does
 * nothing for one without a cell. A purchase changes the data first, then rereads the entry's
 * level and redraws the whole list, because the gold left decides which buttons work. The home
 * window's top panel is hidden from OnShow until the close button is clicked.
 */
#include "battle/windows/skills/ui_rpg_upgrade_skill.h"

#include "battle/windows/skills/skill_look.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/fighters/rpg_skill_config.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/widgets/ui_list.h"

namespace game {

using namespace engine;
using namespace framework;
using super_calculator::BigNumber;

namespace {

constexpr GameText TITLE = {180064, "武功秘笈"};
constexpr GameText TIP = {180068,
                          "<color=#bfbfbf><color=#a55cea>紫色</color>为队长用，<color=#3aa8ff>蓝色</color>为队员用\n"
                          "秘笈在带队出征时河神处获得</color>"};

// In a description, what follows this is about the next level.
constexpr char NEXT_LEVEL_MARK = '|';
// What the highest level asks for.
constexpr int UNREACHABLE_STARS = 99999;
constexpr int GOLD_DECIMALS = 2;

GameDataManager& Data() {
    return *Global::GameDataManager();
}

// The player data gives the highest level by group id, and that number is the index into the
// group's rows. The result goes stale after an upgrade and has to be asked for again.
const RpgSkillConfigItem* OwnedLevelOf(const RpgSkillGroup& group) {
    return group.GetSkillConfigByIndex(Data().GetHighestLevelSkillInGroup(group.GroupId()));
}

// Null has two causes, the end of the chain and a next id without a row. The callers treat both as
// the highest level.
const RpgSkillConfigItem* NextLevelOf(const RpgSkillConfigItem& skill) {
    if (skill.nextId == RpgSkillConfigItem::NO_NEXT_LEVEL) return nullptr;
    return Global::ConfigManager()->RpgSkillConfig().GetItem(skill.nextId);
}

// An unlocked skill keeps both halves of the text and loses only the mark. A locked one is cut at
// the mark, and a text without a mark stays whole, since find then returns npos and substr takes
// everything.
std::string DescriptionOf(const RpgSkillConfigItem& skill, bool isUnlocked, const RpgSkillConfigItem* next) {
    std::string format = GameText{skill.skilldescr}.Get();
    if (isUnlocked) {
        std::erase(format, NEXT_LEVEL_MARK);
    } else {
        format = format.substr(0, format.find(NEXT_LEVEL_MARK));
    }
    const float value = skill.GetValueByIndex(0);
    // With "Power {0}|, then {1}", a value of 5 and a next value of 8, an unlocked skill reads
    // "Power 5, then 8". Without a next level the second number is the doubled value, here 10.
    return FormatText(format, value, next ? next->GetValueByIndex(0) : value + value);
}

// The two pairs of nodes are switched together, so a cell shows either the stars it needs or the
// upgrade button.
void ShowLocked(Node& cell, bool isLocked) {
    for (const char* name : {"btn_locked", "img_locked"}) Util::SetActive(Util::FindChild(&cell, name), isLocked);
    for (const char* name : {"btn_upgrade", "img_unlocked"}) Util::SetActive(Util::FindChild(&cell, name), !isLocked);
}

void ShowStarsNeeded(Node& cell, int stars) {
    ShowLocked(cell, true);
    Util::SetText(&cell, "btn_locked/txt_starCost", ToText(stars));
}

void ShowPrice(Node& cell, const BigNumber& price) {
    ShowLocked(cell, false);
    // Gold equal to the price is enough, as in the check on the click.
    const bool canPay = Data().Gold() >= price;
    auto* button = Util::FindChild<Button>(&cell, "btn_upgrade");
    if (button) button->SetInteractable(canPay);
    Util::SetGrey(button, !canPay);
    Util::SetText(button, "txt_goldCost", price.ShowString(GOLD_DECIMALS));
}

// This window has counters of its own in that place.
void ShowHomeTopPanel(bool show) {
    Windows::Refresh(DefineUIName::UI_GAME_START, UIParam::Require("tag", "showTop", "show", show));
}

}  // namespace

void UIRpgUpgradeSkill::AwakeImpl() {
    _uiList = Child<UIList>("wnd_getPopup/scroll_view");
    _txtgold = Child<Text>("wnd_getPopup/top_panel/panel_gold/txt_count");
    _starProgress = Child<Text>("wnd_getPopup/top_panel/panel_Battle/progress");
    OnClick("wnd_getPopup/btn_close", &UIRpgUpgradeSkill::OnCloseClicked);
}

void UIRpgUpgradeSkill::InitStaticLanguage() {
    TIP.ShowAt(this, "wnd_getPopup/txt_tips");
    TITLE.ShowAt(this, "wnd_getPopup/img_ribbon/txt_title");
}

void UIRpgUpgradeSkill::OnShow() {
    // A group whose owned level has no row still gets an entry, so that list indices and itemCells
    // stay in step. RefreshSkillItem skips it.
    for (const RpgSkillGroup* group : Global::ConfigManager()->RpgSkillConfig().GroupDatas()) {
        itemCells.push_back({.skillGroupConfig = group, .skillConfig = OwnedLevelOf(*group)});
    }
    _uiList->Init("item", static_cast<int>(itemCells.size()), Bind(this, &UIRpgUpgradeSkill::OnShowCell),
                  Bind(this, &UIRpgUpgradeSkill::OnHideCell), false);
    _uiList->JumpToHead();
    RefreshGold();
    // Written only when the window opens, unlike the gold, which is refreshed after each purchase.
    Util::SetText(_starProgress, Data().Star());
    ShowHomeTopPanel(false);
}

void UIRpgUpgradeSkill::OnShowCell(int index, Node& cell) {
    // The cell has to be stored before the refresh, which returns at once for an entry without
    // one.
    itemCells[index].rootObj = &cell;
    Util::AddButtonClickEventListener(&cell, "btn_upgrade",
                                      Bind(this, [this, index] { OnUpgradeButtonClicked(index); }));
    RefreshSkillItem(itemCells[index]);
}

void UIRpgUpgradeSkill::OnHideCell(int index, Node&) {
    // From here on a redraw of the whole list passes this entry by and cannot write into a cell
    // that the list has taken back.
    itemCells[index].rootObj = nullptr;
}

void UIRpgUpgradeSkill::RefreshSkillItem(const RpgUpgradeSkillCellData& entry) {
    if (!entry.rootObj || !entry.skillConfig) return;
    Node& cell = *entry.rootObj;
    const RpgSkillConfigItem& skill = *entry.skillConfig;
    const bool isUnlocked = Data().IsSkillCanUnlock(skill.id);
    // The next level matters only once the shown level itself is open. For a locked skill it stays
    // null, which leads to the branch for the skill's own stars below.
    const RpgSkillConfigItem* next = isUnlocked ? NextLevelOf(skill) : nullptr;

    Util::SetText(&cell, "txt_itemTitle", SkillTitle(skill));
    ShowSkillIcon(Util::FindChild<Image>(&cell, "img_icon"), skill);
    auto* level = Util::FindChild<Text>(&cell, "txt_level");
    Util::SetActive(level, isUnlocked);
    Util::SetText(level, SkillLevel(skill));
    Util::SetText(&cell, "txt_itemDesc", DescriptionOf(skill, isUnlocked, next));

    // No next level means one of two things: the skill is still locked and shows its own star
    // condition, or it is at its highest level and shows 99999. Otherwise the next level shows its
    // price if the stars suffice, and its star condition if they don't.
    if (!next) {
        ShowStarsNeeded(cell, isUnlocked ? UNREACHABLE_STARS : skill.unlockCondition);
    } else if (Data().IsSkillCanUnlock(next->id)) {
        ShowPrice(cell, next->UpgradeCost());
    } else {
        ShowStarsNeeded(cell, next->unlockCondition);
    }
}

void UIRpgUpgradeSkill::RefreshGold() {
    Util::SetText(_txtgold, Data().Gold().ShowString(GOLD_DECIMALS));
}

void UIRpgUpgradeSkill::OnUpgradeButtonClicked(int index) {
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    RpgUpgradeSkillCellData& entry = itemCells[index];
    const RpgSkillConfigItem* next = entry.skillConfig ? NextLevelOf(*entry.skillConfig) : nullptr;
    // The conditions are tested against the data again, so the purchase doesn't depend on how the
    // button was last drawn.
    if (!next || !Data().IsSkillCanUnlock(next->id) || Data().Gold() < next->UpgradeCost()) return;
    // The level is raised before the gold is taken, so a refused upgrade costs nothing.
    if (!Data().UpgradeSkill(next->id)) return;

    Data().ModifyGold(-next->UpgradeCost(), GoldSource::UpgradeSkill, true);
    // Must come before the redraw, which reads the level from the entry and would otherwise offer
    // the bought level again.
    entry.skillConfig = OwnedLevelOf(*entry.skillGroupConfig);
    RefreshGold();
    // The others may have become too dear.
    for (const RpgUpgradeSkillCellData& other : itemCells) RefreshSkillItem(other);
}

void UIRpgUpgradeSkill::OnCloseClicked() {
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    Windows::Hide(DefineUIName::UI_RPG_UPGRADESKILL);
    // Undoes the call in OnShow. Without it the home window would stay without its top panel.
    ShowHomeTopPanel(true);
}

}  // namespace game

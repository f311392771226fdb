/*
 * Lists the skills picked in the running battle and hands control back to it. OnShow looks up the
 * config row of each owned id once and keeps the rows in itemCells, and the list then calls
 * OnShowCell with an index into them. The button and a regained focus both end in Resume.
 */
#include "battle/windows/skills/ui_rpg_pause.h"

#include "battle/battle_manager.h"
#include "battle/windows/skills/skill_look.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/fighters/rpg_skill_config.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "engine/ui/graphics/image.h"
#include "framework/widgets/ui_list.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText TITLE = {180045, "游戏暂停"};
constexpr GameText LIST_TITLE = {180046, "当前已使用秘笈"};
constexpr GameText CONTINUE = {180047, "继续游戏"};

}  // namespace

void UIRpgPause::AwakeImpl() {
    _uiList = Child<UIList>("wnd_getPopup/scroll_view");
    OnClick("wnd_getPopup/btn_continue", &UIRpgPause::OnContinueClicked);
}

void UIRpgPause::InitStaticLanguage() {
    TITLE.ShowAt(this, "wnd_getPopup/txt_title");
    LIST_TITLE.ShowAt(this, "wnd_getPopup/txt_title/txt_desc");
    CONTINUE.ShowAt(this, "wnd_getPopup/btn_continue/txt_continue");
}

void UIRpgPause::OnShow() {
    if (const std::vector<int>* owned = Global::BattleManager()->GetOwnedSkills()) {
        for (const int id : *owned) itemCells.push_back(Global::ConfigManager()->RpgSkillConfig().GetItem(id));
    }
    // The empty picture appears when nothing was picked, and also when the battle manager has no
    // list to give.
    Util::SetActive(Child("wnd_getPopup/img_empty"), itemCells.empty());
    _uiList->Init("item", static_cast<int>(itemCells.size()), Bind(this, &UIRpgPause::OnShowCell), {}, false);
    _uiList->JumpToHead();
}

void UIRpgPause::OnShowCell(int index, Node& cell) {
    const RpgSkillConfigItem* skill = itemCells[index];
    // A pick without a config row still counts in the list's length, so it gets a cell, which is
    // left unfilled.
    if (!skill) return;
    Util::SetText(&cell, "txt_itemTitle", SkillTitle(*skill));
    ShowSkillIcon(Util::FindChild<Image>(&cell, "img_icon"), *skill);
    Util::SetText(&cell, "txt_level", SkillLevel(*skill));
}

void UIRpgPause::OnContinueClicked() {
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    Resume();
}

void UIRpgPause::Resume() {
    // Touches no member, so both ways out can share it. The window goes first, then the battle
    // moves again.
    Windows::Hide(DefineUIName::UI_RPG_PAUSE);
    Global::BattleManager()->ResumeBattle();
}

}  // namespace game

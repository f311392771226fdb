/*
 * Fills the battle's windows with the texts of the game's tables and checks that they fit, once
 * for each language. One test walks through a battle from the offer to the skill windows, and the
 * other opens the result window again and again. Both put entries straight into the windows rather
 * than play for them.
 */
#include "battle/windows/battle_window_fixture.h"
#include "battle/windows/skills/rpg_skill_cell.h"
#include "config/chapter/chapter_config.h"
#include "config/chatter/subtitle_config.h"
#include "config/fighters/rpg_skill_config.h"
#include "engine/ui/text/text.h"
#include "framework/widgets/ui_list.h"
#include "support/checks/texts_fit.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class BattleLayoutTest : public BattleWindowTest, public testing::WithParamInterface<const char*> {
protected:
    // The constructor runs before SetUp, so the language is set before any window opens.
    BattleLayoutTest() { driver.options.language = GetParam(); }

    void ExpectEveryEntryFits(const char* path, const char* window, size_t count) {
        Windows::Show(path);
        auto& list = *driver.Until(window, 1).GetInChildren<framework::UIList>();
        for (int index = 0; index < static_cast<int>(count); ++index) {
            // A list may have more entries than it can show at once, so each is brought into view
            // before the check.
            list.JumpToIndex(index);
            ExpectTextsFit(window);
        }
        Windows::Hide(path);
        driver.Tick();
    }
};

TEST_P(BattleLayoutTest, EveryTextFitsItsBox) {
    AddMission(1, true);
    AddMission(1);
    Open(1);
    ExpectTextsFit("ui_battle_smart");
    Begin();
    // The calls draw their texts, so a hundred rounds are a broad sample and no proof for every
    // line.
    for (int draw = 0; draw < 100; ++draw) {
        At<Text>("panel_attack/txt_desc").SetText(Tables().RpgSubTitle().GetAttackText());
        At<Text>("panel_retreat/txt_desc").SetText(Tables().RpgSubTitle().GetRetreatText());
        ExpectTextsFit("ui_battle_main");
    }

    ReachSkillChoice();
    // Takes over a card of the open window, which can then show every skill without one being
    // picked.
    RpgSkillCell card(driver.Until("pivotLeft/itemCell", 2), {});
    for (const RpgSkillConfigItem* skill : Tables().RpgSkillConfig().Rows()) {
        card.Refresh(skill, 1, 99);
        ExpectTextsFit("ui_rpg_getskill");
        Battle().skill.ownSkills.push_back(skill->id);
    }
    ExpectEveryEntryFits(Name::UI_RPG_PAUSE, "ui_rpg_pause", Battle().skill.ownSkills.size());

    Data().ModifyStar(1000, StarSource::Default);
    const auto& groups = Tables().RpgSkillConfig().GroupDatas();
    // Checks a level before buying the next, which stands at that index as they count from zero.
    // With five levels, the fifth pass finds no next one and just checks the last.
    for (int level = 1; level <= std::ssize(groups.front()->SkillConfigItems()); ++level) {
        ExpectEveryEntryFits(Name::UI_RPG_UPGRADESKILL, "ui_rpg_upgradeskill", groups.size());
        for (const RpgSkillGroup* group : groups) {
            if (const auto* next = group->GetSkillConfigByIndex(level)) Data().UpgradeSkill(next->id);
        }
    }
}

TEST_P(BattleLayoutTest, EveryResultFitsItsWindow) {
    const auto expectFits = [&](const ChapterConfigItem& chapter, bool win) {
        Windows::Show(Name::UI_CHAPTER_OVER, Param::Require("win", win, "chapterId", chapter.id, "curMission",
                                                            chapter.maxLevels, "totalMission", 12, "isFirst", true));
        driver.Until("btn_get", 2);
        ExpectTextsFit("ui_chapter_over");
        // The old window must go first, or the next wait would find its button at once.
        Windows::Hide(Name::UI_CHAPTER_OVER);
        driver.Tick();
    };
    for (const ChapterConfigItem* chapter : Tables().ChapterConfig().Rows()) expectFits(*chapter, true);
    expectFits(*Tables().ChapterConfig().GetItem(CHAPTER), false);
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleLayoutTest, testing::Values("en", "zh"));

}  // namespace
}  // namespace test

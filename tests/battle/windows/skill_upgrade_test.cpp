/*
 * Tests the window that sells skill levels for gold once enough stars are held. SetUp replaces the
 * prices and star conditions with round numbers, Show fixes the player's stars and gold and opens
 * the window, and Entry turns one cell into a line of text to compare. Purchases are then checked
 * both in the stored data and in what the cells show.
 */
#include "battle/windows/battle_window_fixture.h"
#include "config/fighters/rpg_skill_config.h"
#include "data/info/game_data_info.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;

class SkillUpgradeTest : public BattleWindowTest {
protected:
    // Every skill's second level costs 200 and takes 20 stars, the third 300 and 30, and so on. The fourth skill opens
    // at 500 stars.
    void SetUp() override {
        BattleWindowTest::SetUp();
        // The last two digits of an id are the level, counted from 1, so TEAM_ATTACK + 1 is level
        // 2 and costs 200. The 500 stars apply to each row from CAPTAIN_HEAL on, whatever its
        // level.
        EditRows(Tables().RpgSkillConfig(), [](RpgSkillConfigItem& row) {
            const int level = row.id % 100;
            row.upgradeCost = std::to_string(100 * level);
            row.unlockCondition = row.id >= CAPTAIN_HEAL ? 500 : level == 1 ? 0 : 10 * level;
        });
    }

    // Adds the difference to what is held, so the totals come out as given whatever the player had
    // before. This has to precede the opening, because an open window may keep showing old
    // amounts.
    void Show(int stars, int gold) {
        Data().ModifyStar(stars - Data().Star(), StarSource::Default);
        Data().ModifyGold(BigNumber(gold) - Data().Gold(), GoldSource::Default, false);
        Windows::Show(Name::UI_RPG_UPGRADESKILL);
        driver.Until("ui_rpg_upgradeskill", 1);
    }

    // Its level, its description and what the next level asks for.
    std::string Entry(int index) {
        const std::string cell = "ui_rpg_upgradeskill/**/cell_" + std::to_string(index) + "/";
        // A cell offers either a price or a star condition; both at once, or neither, fails the
        // test.
        EXPECT_NE(Shows(cell + "btn_upgrade"), Shows(cell + "btn_locked"));
        const std::string level = Shows(cell + "txt_level") ? driver.Text(cell + "txt_level") : "none";
        const std::string terms = Shows(cell + "btn_locked") ? driver.Text(cell + "btn_locked") + " stars"
                                                             : driver.Text(cell + "btn_upgrade") + " gold" +
                                                                   (IsGrey(cell + "btn_upgrade") ? ", grey" : "");
        return level + "; " + driver.Text(cell + "txt_itemDesc") + "; " + terms;
    }
};

TEST_F(SkillUpgradeTest, AnEntryIsForSaleShortOfStarsAtItsTopOrNotOpenYet) {
    Data().DataInfo()->v9_unlockedRpgSkills = {TEAM_ATTACK, TEAM_HEALTH + 4, CAPTAIN_ATTACK + 3};
    EditRows(Tables().RpgSkillConfig(), [](RpgSkillConfigItem& row) {
        // SetUp gives this fifth level 10 * 5 = 50 stars, which the 50 shown below would meet. At
        // 60 the entry stays short of stars.
        if (row.id == CAPTAIN_ATTACK + 4) row.unlockCondition = 60;
    });
    Show(50, 200);
    EXPECT_EQ(Entry(0), "Lv. 1; Team attack +12%\nNext level: 16%; 200 gold");
    EXPECT_EQ(Entry(1), "Lv. 5; Team health +40%\nNext level: 80%; 99999 stars");
    EXPECT_EQ(Entry(2), "Lv. 4; Captain attack +65%\nNext level: 80%; 60 stars");
    EXPECT_EQ(Entry(3), "none; Heal the captain by 40%; 500 stars");
    EXPECT_EQ(driver.Text("ui_rpg_upgradeskill/**/panel_Battle"), "50");

    EXPECT_FALSE(Shows("ui_game_start/top_panel"));
    driver.Run("tap ui_rpg_upgradeskill/**/btn_close\ngone ui_rpg_upgradeskill 0.1");
    EXPECT_TRUE(Shows("ui_game_start/top_panel"));
}

TEST_F(SkillUpgradeTest, AnUpgradeCostsTheNextLevelsPriceAndGreysWhatIsThenTooDear) {
    // 30 stars meet the conditions of level 2 (20) and level 3 (30), and 200 gold pays for level 2
    // alone. After the purchase the third level is therefore grey for its price and not locked.
    Show(30, 200);
    driver.Tap("cell_0/btn_upgrade");
    EXPECT_EQ(Data().Gold(), 0);
    EXPECT_THAT(Data().UnlockedRpgSkills(), Contains(TEAM_ATTACK + 1));
    EXPECT_EQ(driver.Text("ui_rpg_upgradeskill/**/panel_gold"), "0");
    EXPECT_EQ(Entry(0), "Lv. 2; Team attack +16%\nNext level: 20%; 300 gold, grey");
    EXPECT_THAT(Entry(1), testing::EndsWith("200 gold, grey"));
}

TEST_F(SkillUpgradeTest, ARefusedUpgradeCostsNothing) {
    Show(30, 200);
    // Neither change reaches the open window.
    Data().ModifyGold(BigNumber(-1), GoldSource::Default, false);
    // The button was drawn for 200 gold and 199 are left, so the refusal has to come from a check
    // at the tap.
    driver.Tap("cell_0/btn_upgrade");
    EXPECT_THAT(Data().UnlockedRpgSkills(), Contains(TEAM_ATTACK));
    EXPECT_EQ(Data().Gold(), 199);

    Data().ModifyGold(BigNumber(1), GoldSource::Default, false);
    // Raises the skill behind the window's back, so the tap asks for a level that is already
    // owned. Gold still at 200 shows that neither the direct call nor the tap took any.
    ASSERT_TRUE(Data().UpgradeSkill(TEAM_ATTACK + 1));
    driver.Tap("cell_0/btn_upgrade");
    EXPECT_EQ(Data().Gold(), 200);
}

TEST_F(SkillUpgradeTest, ACellThatIsScrolledToAnotherSkillUpgradesThatOne) {
    Show(500, 200);
    driver.Run("press 0.3 0.2\nmove 0.3 0.9 0.5\nrelease\nwait 2\ntap cell_12/btn_upgrade");
    // The result counts levels from 0, so 1 here is the "Lv. 2" of the entry. 500 stars meet the
    // conditions set in SetUp up to that level.
    EXPECT_EQ(Data().GetHighestLevelSkillInGroup(Tables().RpgSkillConfig().GroupDatas().at(12)->GroupId()), 1);
    EXPECT_THAT(Entry(12), testing::StartsWith("Lv. 2; Captain reach"));
}

}  // namespace
}  // namespace test

/*
 * Opens the scene and chapter selectors on a chosen card and checks what they say and offer for a
 * given progress. Each test sets stars, chapter, group or stamina first and then calls Open, which
 * shows the home window, then the selector, and waits for its movement to end. Swipe goes on from
 * the card in the middle, so a test's expectations build on the position that the steps before it
 * left.
 */
#include <gmock/gmock.h>

#include "battle/battle_manager.h"
#include "config/chapter/chapter_config.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "home/home_fixture.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class SelectionTest : public HomeTest {
protected:
    // Waits until the card has glided to the middle and the title has stopped flashing.
    void Open(const char* window, int focusIndex) {
        ShowHome();
        Windows::Show(window, Param::Require("focusIndex", focusIndex));
        driver.Wait(2.5f);
    }

    static std::vector<engine::Node*> Cards() { return drive::Require("ScrollView/Viewport/Content").Children(); }
    static bool IsLocked(int card) { return Cards().at(card)->Find("Lock")->IsActiveSelf(); }
    // The card's picture turns grey through a material; a card in full colour has none.
    static bool IsGrey(int card) {
        return Cards().at(card)->Find("BattleImage")->Get<engine::RawImage>()->GetMaterial() != nullptr;
    }

    static std::vector<std::string> ChapterButtonFaces() {
        std::vector<std::string> faces;
        for (const auto* face : drive::Require("SelectBattle").GetAllInChildren<engine::Image>()) {
            // The button holds its faces as images side by side, and the enabled ones are in use.
            // Their nodes may all be active, so visibility of the node alone is not asked.
            if (face->IsEnabled()) faces.push_back(face->GetNode().Name());
        }
        return faces;
    }
};

TEST_F(SelectionTest, ASceneIsOpenPricedOrStillToCome) {
    EnterAsRegular();
    // With 15 stars, scenes 0 to 2 are open, 3 to 7 have a price in stars and from 8 on they are
    // still to come.
    Info().v3_star = 15;
    const std::pair<int, std::string> cases[] = {{0, "SelectBattle"}, {2, "SelectBattle"}, {3, "StarUnlock"},
                                                 {7, "StarUnlock"},   {8, "ReadyToOpen"},  {12, "ReadyToOpen"}};
    for (const auto& [card, offer] : cases) {
        Open(Name::UI_SELECT_BATTLE, card);
        for (const char* control : {"SelectBattle", "StarUnlock", "ReadyToOpen"}) {
            EXPECT_EQ(Shows(control), control == offer) << control << " on card " << card;
        }
        // The lock lies on cards 3 to 11, whether priced or still to come. Card 12 is grey instead
        // and has no lock.
        EXPECT_EQ(IsLocked(card), card > 2 && card < 12) << card;
        EXPECT_EQ(IsGrey(card), card == 12) << card;
    }

    Open(Name::UI_SELECT_BATTLE, 2);
    Swipe(1);
    EXPECT_EQ(driver.Text("ui_select_battle/Title"), "Coconut Cove");
    EXPECT_EQ(driver.Text("ProgressText"), "15/30");
    // 15 of the 30 stars that card 3 asks for fill half of the slider.
    EXPECT_FLOAT_EQ(drive::Require("StarUnlock/Slider").Get<engine::Slider>()->GetValue(), 0.5f);
    Swipe(-2);
    driver.Run("expect ui_select_battle/Title Harvest Farm\ntap Back");
    // Two cards back from 3 is card 1, but looking at a scene does not select it: after Back the
    // choice is still 0.
    EXPECT_EQ(Data().CurSelectSceneIndex(), 0);
}

TEST_F(SelectionTest, TheBoxPanelTellsOfTheNextBoxUntilAllAreUnlocked) {
    EnterAsRegular();
    const auto winStars = [&](int stars) {
        Data().ModifyStar(stars, StarSource::Default);
        Data().SetUnlockedNewBuffId(GameDataConst::NONE);
        Open(Name::UI_SELECT_BATTLE, 0);
    };
    winStars(10);
    EXPECT_FALSE(Shows("TestB"));
    EXPECT_EQ(driver.Text("TestA/ItemDesc"), "Next power box at 22 stars");
    EXPECT_EQ(driver.Text("TestA/UnlockSkillDesc"), "Quick Hands: strike much faster");
    const std::vector<engine::Image*> icons = drive::Require("TestA/Grid").GetAllInChildren<engine::Image>();
    ASSERT_EQ(icons.size(), 8u);
    driver.Wait(0.2f);
    for (size_t i = 0; i < icons.size(); ++i) {
        // Two boxes are unlocked and have icons of their own; from the third on, the icons share
        // one sprite.
        EXPECT_EQ(icons[i]->GetSprite() == icons.back()->GetSprite(), i >= 2) << i;
        // The third is the next to come, and the wait above gives its alpha time to leave 1.
        EXPECT_EQ(icons[i]->Alpha() < 1, i == 2) << i;
    }

    winStars(150);
    EXPECT_FALSE(Shows("TestA/ItemDesc"));
    // The description node is still there once nothing is left to unlock, but its text is empty.
    EXPECT_EQ(drive::TextOf(drive::Require("TestA/UnlockSkillDesc")), "");
}

TEST_F(SelectionTest, WhereBoxesBelongToScenesTwoOfThemDependOnThePace) {
    driver.options.groups = "BAC";
    EnterAsRegular();
    for (EABTest pace : {EABTest::TestA, EABTest::TestB}) {
        Data().SetBattleTimeABTest(pace);
        for (int card : {7, 8, 11, 12}) {
            Open(Name::UI_SELECT_BATTLE, card);
            EXPECT_FALSE(Shows("TestA"));
            // Card 7 shows a box at either pace, 8 and 11 only in group TestB, and 12 at neither.
            EXPECT_EQ(Shows("TestB/ItemIcon"), card == 7 || (card != 12 && pace == EABTest::TestB)) << card;
        }
    }
}

TEST_F(SelectionTest, AChapterIsFinishedCurrentOrAhead) {
    EnterAsRegular();
    Info().v9_curChapter = 1010;
    Info().v9_curChapterLevel = 2;
    // A negative count stands for a finished chapter. With 5 levels, -1 gives "Missions 5/5" and 2
    // gives "Missions 2/5".
    const auto missions = [](int done, int chapterId) {
        const int total = Tables().ChapterConfig().GetItem(chapterId)->maxLevels;
        return "Missions " + std::to_string(done < 0 ? total : done) + "/" + std::to_string(total);
    };
    Open(Name::UI_SELECT_CHAPTER, 1010);
    EXPECT_EQ(driver.Text("ChapterLevel"), "Chapter 10");
    EXPECT_EQ(driver.Text("FinishLevel"), missions(2, 1010));
    EXPECT_THAT(driver.Text("CharacterAndWeaponDesc"), testing::MatchesRegex("Suggested: [1-9].* [1-9][0-9]* blades"));
    EXPECT_THAT(ChapterButtonFaces(), ElementsAre("Fight"));
    // Cards count from 0 and chapters from 1001, so card 9 is the current chapter 1010 and card 10
    // the one ahead.
    EXPECT_FALSE(IsGrey(9));
    EXPECT_TRUE(IsGrey(10));

    Swipe(-1);
    EXPECT_EQ(driver.Text("FinishLevel"), missions(-1, 1009));
    EXPECT_EQ(driver.Text("CharacterAndWeaponDesc"), "Old chapters still pay gold");
    EXPECT_THAT(ChapterButtonFaces(), ElementsAre("FightAgain"));

    // From 1009 two cards on, past the current chapter to 1011.
    Swipe(2);
    EXPECT_EQ(driver.Text("FinishLevel"), missions(0, 1011));
    EXPECT_THAT(ChapterButtonFaces(), ElementsAre("NotArrived"));
    driver.Run("tap SelectBattle\nwait 0.5");
    // A tap on a chapter ahead does nothing, so the selector is still open half a second later.
    EXPECT_TRUE(Shows("ui_select_chapter"));
}

TEST_F(SelectionTest, TheLastCardIsNeverCentredAndAnUnknownChapterStandsForTheOneBefore) {
    EnterAsRegular();
    Info().v9_curChapter = 1004;
    Open(Name::UI_SELECT_CHAPTER, 1017);
    EXPECT_EQ(Cards().size(), 18u);
    // One card follows chapter 17, yet the swipe towards it springs back.
    Swipe(1);
    EXPECT_EQ(driver.Text("ChapterLevel"), "Chapter 17");

    Info().v9_curChapter = 1050;
    // Neither value names a chapter, and both lead to the current one.
    for (int focus : {0, 4321}) {
        Open(Name::UI_SELECT_CHAPTER, focus);
        EXPECT_EQ(driver.Text("ChapterLevel"), "Chapter 50") << focus;
    }
}

TEST_F(SelectionTest, AChapterIsEnteredForStaminaAndOffersSomeWithout) {
    EnterAsRegular();
    // CostStamina takes one point at a time and returns false when none is left, so the loop
    // empties the store.
    while (Data().CostStamina()) {
    }
    Open(Name::UI_SELECT_CHAPTER, 1001);
    EXPECT_EQ(driver.Text("Energy"), "Stamina 0/5");
    driver.Run("tap SelectBattle\nuntil ui_buff_popup 1");
    EXPECT_TRUE(Shows("ui_select_chapter"));
    EXPECT_EQ(Global::BattleManager()->Battle(), nullptr);

    Data().AddStamina(1);
    Open(Name::UI_SELECT_CHAPTER, 1001);
    driver.Run("tap SelectBattle\ngone ui_select_chapter 1");
    EXPECT_NE(Global::BattleManager()->Battle(), nullptr);
    // The stamina may be taken a while after the battle has come into being, so it is waited for.
    EXPECT_TRUE(driver.WaitFor([] { return Data().CurrentStamina() == 0; }, 10));
}

}  // namespace
}  // namespace test

/*
 * Checks the list on the merge board: which cells it has, what a tap on one buys or selects, and
 * what becomes of cells that are reused while scrolling. The tests set up a player through
 * BoardTest, address cells by position and judge by shown texts, player data and the arena.
 * Positions count from 0 and gifts come first, so without gifts the kind of level 17 is at
 * position 16.
 */
#include <gmock/gmock.h>

#include <set>

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "config/cast/player_config.h"
#include "drive/paths.h"
#include "engine/ui/text/text.h"
#include "forge_merge/board_fixture.h"
#include "framework/widgets/ui_list.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::ElementsAre;

class BoardListTest : public BoardTest {
protected:
    static framework::UIList& List() {
        return *drive::Require("ui_unlock_skin/**/scroll_view").Get<framework::UIList>();
    }

    // The numbers of all cells, from top to bottom.
    static std::vector<int> Numbers() {
        std::vector<int> numbers;
        // No end is given: the walk stops at the first position that has no cell even after
        // jumping there. It leaves the list scrolled to its end, so checks of the opening position
        // come before it.
        for (int position = 0;; ++position) {
            List().JumpToIndex(position);
            const std::vector<Node*> found = drive::FindAll(Cell(position, "txt_index"));
            if (found.empty()) return numbers;
            numbers.push_back(std::stoi(*drive::TextOf(*found.front())));
        }
    }

    static std::vector<int> Range(int first, int last) {
        std::vector<int> numbers;
        for (int number = first; number <= last; ++number) {
            // Gifts are numbered below zero and kinds from 1, with no cell 0: from -2 to 2 gives
            // -2, -1, 1, 2.
            if (number != 0) numbers.push_back(number);
        }
        return numbers;
    }
};

TEST_F(BoardListTest, ListsGiftsOwnedKindsAndAtMostTwentyMore) {
    struct Case {
        int kinds, gifts, first, last;
    };
    const std::vector<int> gifts = {61, 62, 63, 64, 71, 72, 73, 74, 75, 76, 51};
    // 5 kinds show 20 more, up to 25, while 47 stop at 50. Three gifts take ten numbers, -10 to
    // -1, and eleven take twelve.
    for (const Case& c : {Case{5, 0, 1, 25}, Case{5, 3, -10, 25}, Case{47, 11, -12, 50}}) {
        Prepare(c.kinds, {});
        for (int i = 0; i < c.gifts; ++i) Data().AddActivitySkin(gifts[i]);
        OpenBoard();
        driver.Wait(0.5f);
        // It opens on a new gift.
        if (c.gifts > 0) {
            // A new gift is expected at number -1, the last gift place: with -10 as the first
            // number that is position 9.
            EXPECT_NE(drive::FindVisible(Cell(-c.first - 1, "btn_activity")), nullptr);
        }
        EXPECT_FALSE(Data().UnlockedNewActivitySkin());
        EXPECT_EQ(Numbers(), Range(c.first, c.last));
    }
}

TEST_F(BoardListTest, OneTapBuysOneAtThePriceShownAlsoInACellThatWasReused) {
    Open(20, {});
    Data().ModifyGold(BigNumber(100), "", false);
    // Coming back to position 0 fills a cell for it again. If an earlier filling still listened,
    // the one tap below would buy more than once.
    for (const int position : {0, 30, 0, 12, 0}) List().JumpToIndex(position);
    EXPECT_EQ(driver.Text(Cell(0, "txt_price")), "16\nBuy");
    const BigNumber gold = Data().Gold();
    driver.Tap(Cell(0, "btn_buy"));
    EXPECT_THAT(Levels(), ElementsAre(1));
    EXPECT_EQ((gold - Data().Gold()).ToStringWithoutDecimal(), "16");
    EXPECT_EQ(driver.Text(Cell(0, "txt_price")), "18\nBuy");
    EXPECT_TRUE(StageMatchesBoard());
}

TEST_F(BoardListTest, AFullBoardChargesNothing) {
    // Round brackets make 53 characters of level 50, where braces would make a list of the two
    // numbers. The last kind merges no further, so no slot comes free.
    Open(50, std::vector(53, 50));
    Data().ModifyGold(BigNumber(GOLD_PLENTY), "", false);
    const BigNumber gold = Data().Gold();
    driver.Tap(Cell(46, "btn_buy"));
    // The crowd goes on earning, so the gold may rise. That buyTime stays 0 is the exact sign that
    // nothing was bought.
    EXPECT_GE(Data().Gold(), gold);
    EXPECT_EQ(Data().OwnedSkins()[46].buyTime, 0);
    EXPECT_FALSE(Data().HaveStoredRole());
    EXPECT_THAT(FloatingTexts(), Contains("The stage is full. Hang on!"));
}

TEST_F(BoardListTest, EveryFourthFailedPurchaseOffersGoldUpToTheDailyLimit) {
    Open(20, {1});
    driver.Until(Cell(16, "img_noMoney"), 1);
    for (const bool isOffered : {true, true, false}) {
        for (int i = 0; i < 4; ++i) {
            // Looked at before each tap, so three failures must not bring the pop-up and the
            // fourth must.
            EXPECT_EQ(drive::FindVisible("ui_buff_popup"), nullptr);
            driver.Run("tap " + Cell(16, "btn_buy") + "\nwait 0.2");
        }
        ASSERT_EQ(drive::FindVisible("ui_buff_popup") != nullptr, isOffered);
        if (!isOffered) break;
        const BigNumber reward = Data().GetGoldEggOutput();
        driver.Run("video ready\ntap ui_buff_popup/**/btn_get\nvideo watch\ngone ui_buff_popup 1");
        EXPECT_GE(Data().Gold(), reward);
        // The reward could pay for the next purchases; taking the whole sum away makes them fail
        // again.
        Data().ModifyGold(-Data().Gold(), "", false);
    }
}

TEST_F(BoardListTest, TheSelectedKindIsEquippedAndItsFiguresLeaveNothingInTheArena) {
    Open(3, {});
    const MatchManager& match = *Global::MatchManager();
    EXPECT_EQ(drive::FindVisible("ui_unlock_skin/**/rawImage_display"), nullptr);
    for (const int position : {1, 0, 2}) {
        driver.Run("tap " + Cell(position, "rt_model") + "\nuntil ui_unlock_skin/**/rawImage_display 1");
        EXPECT_EQ(driver.Text("ui_unlock_skin/**/txt_use"), position == 0 ? "In use" : "Use");
        // The player and one figure on display: a figure left over from an earlier selection would
        // make it three.
        EXPECT_EQ(match.GetAlivePlayerCount(), 2);
    }
    EXPECT_EQ(drive::FindVisible(Cell(0, "img_select")), nullptr);
    driver.Run("tap ui_unlock_skin/**/btn_use\nuntil " + Cell(2, "img_using") + " 0");
    driver.Run("tap ui_unlock_skin/**/btn_cancelSelect\ngone " + Cell(2, "img_select") + " 0");
    driver.Run("tap ui_unlock_skin/**/btn_back\nuntil ui_game_start 1");
    EXPECT_EQ(PlayerEntity::Self()->Config()->id, Kind(3));
    EXPECT_EQ(match.GetAlivePlayerCount(), 1);
}

TEST_F(BoardListTest, AModelThatArrivesAfterItsCellHasMovedOnIsDropped) {
    Open(50, {});
    const auto modelsOnShow = [] {
        std::set<std::string> names;
        for (const Node* rig : drive::FindAll("ui_effect_render_object")) names.insert(rig->Child(0).Name());
        return names;
    };
    const std::set<std::string> before = modelsOnShow();
    // The first rows have yet to load, while the last ones are at hand.
    List().JumpToHead();
    // No tick passes between the two jumps, so the cells of the head move on before their models
    // can arrive.
    List().JumpToRear();
    driver.Wait(0.5f);
    EXPECT_EQ(modelsOnShow(), before);
}

TEST_F(BoardListTest, EveryTextFitsInBothLanguages) {
    for (const char* language : {"en", "zh"}) {
        driver.options.language = language;
        Prepare(48, {48});
        Data().AddActivitySkin(61);
        OpenBoard();
        // Long enough for all the tips.
        for (int position = 0; position < 66; position += 6) {
            List().JumpToIndex(position);
            driver.Wait(4);
            for (Text* text : Board().GetNode().GetAllInChildren<Text>(true)) {
                EXPECT_FALSE(text->Overflows()) << text->GetNode().Path() << ": " << text->ShownText();
            }
        }
    }
}

}  // namespace
}  // namespace test

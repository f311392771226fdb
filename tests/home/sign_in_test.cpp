/*
 * Follows the sign-in rewards through seven days and checks what the cards show for a given count
 * of claims. Open sets that count before it shows the home window, which brings up the sign-in
 * window by itself while a day can be claimed. States then reads the cards from first to last.
 */
#include <gmock/gmock.h>

#include "config/features/sevenday_config.h"
#include "home/home_fixture.h"
#include "support/fakes/table_rows.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class SignInTest : public HomeTest {
protected:
    void Open(int daysClaimed) {
        Info().v7_sevenDayCount = daysClaimed;
        ShowHome();
        driver.Run("until ui_sevenday 1\nwait 0.5");
    }

    // What the foot of each card that shows says.
    static std::vector<std::string> States() {
        std::vector<std::string> states;
        for (const engine::Node* text : drive::FindAll("ui_sevenday/**/text")) {
            // Cards beyond the end of the table stay in the tree but hidden, so they are filtered
            // out.
            if (drive::IsVisible(*text)) states.push_back(*drive::TextOf(*text));
        }
        return states;
    }
};

TEST_F(SignInTest, EachOfTheSevenDaysIsPaidOnce) {
    EnterAsRegular();
    Info().v7_sevenDayCount = 0;
    for (int day = 1; day <= SIGN_IN_DAYS; ++day) {
        // 86400 seconds are one day, which makes the next reward due.
        driver.Run("restart 86400\nenter\ntap panel_can_get\ngone ui_sevenday 1");
        EXPECT_EQ(Data().SevenDaySignCount(), day);
        // Each day adds one skin or one weapon: four and three make seven.
        EXPECT_EQ(std::ssize(Data().GetActivitySkins()) + std::ssize(Data().GetActivityWeapons()), day);
        ShowHome();
        // The day is paid, so showing the home window again must not offer it twice.
        EXPECT_FALSE(Windows::IsShowing(Name::UI_SEVEN_DAY)) << day;
    }
    // An eighth day has nothing left to claim.
    driver.Run("restart 86400\nenter");
    EXPECT_FALSE(Windows::IsShowing(Name::UI_SEVEN_DAY));
    EXPECT_THAT(Data().GetActivitySkins(), ElementsAre(61, 62, 63, 64));
    EXPECT_THAT(Data().GetActivityWeapons(), ElementsAre(61, 62, 63));
}

TEST_F(SignInTest, TheCardsShowTheirModelsAndWhichDayItIs) {
    EnterAsRegular();
    Open(2);
    EXPECT_THAT(States(), ElementsAre("Claimed", "Claimed", "Claim!", "Tomorrow", "Soon", "Soon", "Soon"));
    for (int day = 1; day <= SIGN_IN_DAYS; ++day) {
        const std::string card = "day_" + std::to_string(day);
        EXPECT_TRUE(Shows(card + "/panel_reward/reward_1")) << card;
        // With two days claimed, the effect marks card 3, the one that says "Claim!".
        EXPECT_EQ(Shows(card + "/img_effect"), day == 3) << card;
    }
}

TEST_F(SignInTest, AMixedDayPaysEveryGoodEntryAndAShortTableHidesTheOtherCards) {
    EnterAsRegular();
    std::vector<SevendayConfigItem> days(2);
    // Gold, a character, an entry cut short, an unknown type and stars; then a blade that does not exist.
    days[0].reward = {{1, 250}, {3, 62}, {4}, {9, 1}, {2, 3}};
    days[1].reward = {{4, 9999}};
    // The rows have to be replaced before Open builds the cards from them.
    ReadRows(Tables().SevendayConfig(), days);
    SetGold(BigNumber(0));
    Open(0);
    EXPECT_THAT(States(), ElementsAre("Claim!", "Tomorrow"));
    EXPECT_FALSE(Shows("day_1/panel_reward/reward_1"));
    // Slots follow the entries: the first is gold and shows no model, the second is the character.
    EXPECT_TRUE(Shows("day_1/panel_reward/reward_2"));
    EXPECT_FALSE(Shows("day_2/panel_reward/reward_1"));

    driver.Tap("panel_can_get");
    EXPECT_EQ(Data().Gold(), 250);
    // The stars come after the two unusable entries, so those are skipped without ending the
    // payment.
    EXPECT_EQ(Data().Star(), 3);
    EXPECT_EQ(Data().SevenDaySignCount(), 1);
    driver.Run("tap ui_unlock_popup/**/btn_use\ngone ui_unlock_popup 1");
    EXPECT_EQ(Data().CurSkinId(), 62);
}

}  // namespace
}  // namespace test

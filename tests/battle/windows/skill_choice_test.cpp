/*
 * Tests the skill choice between missions on two levels: SkillOffer alone, which draws two skills
 * and can pick a slot by itself, and the battle window that shows them as cards. SkillOffer is
 * random, so its tests repeat it DRAWS times and judge the whole run. Most window tests call Start
 * to set the unlocked skills and open a battle, then Offer to play on until the cards rest; taps,
 * videos and waits follow, and Owned tells what was gained.
 */
#include <set>

#include "battle/windows/battle_window_fixture.h"
#include "battle/windows/skills/skill_offer.h"
#include "data/info/game_data_info.h"
#include "engine/ui/controls/button.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Enough draws to make chance negligible: an outcome that comes up half the time is missing from
// 200 draws once in 2^200 runs.
constexpr int DRAWS = 200;
// The captain, and four others.
constexpr TeamState WELL = {.temateTotalCount = 4};

class SkillOfferTest : public BattleWindowTest {
protected:
    static SkillOffer OfferFor(const TeamState& team) {
        return {{TEAM_ATTACK, TEAM_HEALTH, CAPTAIN_HEAL, TEAM_REVIVE, CAPTAIN_REVIVE}, team};
    }

    // True when each draw has a skill from anyOf in at least one slot. One draw without any ends
    // the loop, so false is proof and true is strong evidence.
    static bool AlwaysHolds(const SkillOffer& offer, bool hasSwapped, const std::set<int>& anyOf) {
        for (int draw = 0; draw < DRAWS; ++draw) {
            const auto [left, right] = offer.GetRandomSkills(hasSwapped);
            if (!anyOf.contains(left) && !anyOf.contains(right)) return false;
        }
        return true;
    }
};

TEST_F(SkillOfferTest, OnlyASwapBringsWhatTheTeamNeeds) {
    // The numbers sit on both sides of two limits. With the captain down, 2 of 4 call for
    // TEAM_REVIVE and 1 of 4 does not; with the captain up, a health of 0.29 calls for
    // CAPTAIN_HEAL and 0.3 does not. The last team has a total of 0, which leaves no share to
    // compute.
    const std::pair<TeamState, std::set<int>> cases[] = {{{true, 0, 2, 4}, {CAPTAIN_REVIVE, TEAM_REVIVE}},
                                                         {{true, 0, 1, 4}, {CAPTAIN_REVIVE}},
                                                         {{false, 0.29f, 2, 4}, {CAPTAIN_HEAL, TEAM_REVIVE}},
                                                         {{false, 0.3f, 2, 4}, {TEAM_REVIVE}},
                                                         {{false, 0.29f, 0, 0}, {CAPTAIN_HEAL}}};
    for (const auto& [team, needed] : cases) {
        SCOPED_TRACE(testing::PrintToString(needed));
        const SkillOffer offer = OfferFor(team);
        EXPECT_TRUE(AlwaysHolds(offer, true, needed));
        EXPECT_FALSE(AlwaysHolds(offer, false, needed));
        // Two needs share one guarantee: a draw may bring either skill without the other, so
        // neither is certain by itself. A single need is certain.
        for (const int one : needed) EXPECT_EQ(AlwaysHolds(offer, true, {one}), needed.size() == 1);
    }
    EXPECT_FALSE(AlwaysHolds(OfferFor({false, 0.3f, 1, 4}), true, {CAPTAIN_HEAL, TEAM_REVIVE, CAPTAIN_REVIVE}));
    EXPECT_THAT(SkillOffer({TEAM_ATTACK}, {true, 0, 4, 4}).GetRandomSkills(true), testing::Each(TEAM_ATTACK));
}

TEST_F(SkillOfferTest, TheAutomaticChoiceTakesTheOneSlotThatAnswersANeed) {
    // The set holds the slots that must turn up over the draws. Two slots mean that chance
    // decides, because both skills answer a need or neither does. Healing counts below 0.5 here,
    // not below 0.3 as in a swap, and does not count for a dead captain, even at health 0.
    const std::tuple<TeamState, SkillOffer::Skills, std::set<int>> cases[] = {
        {{true, 0, 0, 4}, {CAPTAIN_HEAL, CAPTAIN_REVIVE}, {1}},
        {{true, 0, 2, 4}, {TEAM_REVIVE, CAPTAIN_REVIVE}, {0, 1}},
        {{false, 1, 2, 4}, {TEAM_REVIVE, CAPTAIN_REVIVE}, {0}},
        {{false, 0.49f, 0, 4}, {CAPTAIN_HEAL, TEAM_ATTACK}, {0}},
        {{false, 0.5f, 0, 4}, {CAPTAIN_HEAL, TEAM_ATTACK}, {0, 1}},
        {WELL, {TEAM_REVIVE, TEAM_ATTACK}, {0, 1}}};
    for (const auto& [team, offered, slots] : cases) {
        std::set<int> picked;
        for (int draw = 0; draw < DRAWS; ++draw) picked.insert(OfferFor(team).PickSlot(offered));
        EXPECT_EQ(picked, slots) << testing::PrintToString(offered) << " at " << team.captainHealth;
    }
}

class SkillChoiceTest : public BattleWindowTest {
protected:
    static constexpr const char* LEFT = "pivotLeft/itemCell";
    static constexpr const char* RIGHT = "pivotRight/itemCell";

    void SetUp() override {
        BattleWindowTest::SetUp();
        AddMission(1, true);
        AddMission(1, true);
        AddMission(1);
    }

    // With one unlocked skill both cards show the same one, so a test knows its gain without
    // steering the draw. The automatic choice is set on the runtime after Begin.
    void Start(std::vector<int> unlocked, bool isAuto = false) {
        Data().DataInfo()->v9_unlockedRpgSkills = std::move(unlocked);
        Open(3);
        Begin();
        Battle().Runtime().autoSelectSkill = isAuto;
    }

    // Until the cards are at rest.
    void Offer() {
        ReachSkillChoice();
        driver.Run("until ui_rpg_getskill 1\nwait 1.1");
    }

    static const std::vector<int>& Owned() { return *Manager().GetOwnedSkills(); }
};

TEST_F(SkillChoiceTest, ACardShowsWhatItsPickIsWorthNow) {
    Start({TEAM_ATTACK + 1});
    Offer();
    EXPECT_EQ(driver.Text("ui_rpg_getskill/**/txt_cur_mission"), "Mission 1/3");
    EXPECT_EQ(driver.Text("txt_title/txt_desc"), "Whetstone or Whetstone?\nPick one of the two.");
    EXPECT_EQ(driver.Text("pivotLeft/**/txt_itemLevel"), "Level 2");
    EXPECT_EQ(driver.Text("pivotLeft/**/txt_itemDesc"), "Team attack +16%");
    EXPECT_EQ(drive::CenterOf(drive::Require(RIGHT)).x - drive::CenterOf(drive::Require(LEFT)).x, 384);
    driver.Tap(RIGHT);
    EXPECT_THAT(Owned(), ElementsAre(TEAM_ATTACK + 1));

    Await([] { return Battle().Runtime().curMission == 1; });
    Offer();
    // The same skill is worth less on top of itself: 0.16 more on 1.16 is 0.16 / 1.16 = 0.1379,
    // cut to 13%.
    EXPECT_EQ(driver.Text("pivotLeft/**/txt_itemDesc"), "Team attack +13%");
}

TEST_F(SkillChoiceTest, AReviveCountsNoMoreThanTheDeadAndTheFirstChapterHasNoVideos) {
    Data().DataInfo()->v9_unlockedRpgSkills = {TEAM_REVIVE};
    Load(TeamOf(3), 1001);
    driver.Until("btn_attack", 20);
    Kill(Member(1));
    Offer();
    EXPECT_EQ(driver.Text("pivotLeft/**/txt_itemDesc"), "Revive 1 of the team");
    EXPECT_FALSE(Shows("btn_swap") || Shows("btn_getAll"));
}

TEST_F(SkillChoiceTest, EachVideoActsOnceAndOnlyWhenItIsWatched) {
    Start({TEAM_ATTACK});
    Offer();
    const Node& left = drive::Require("pivotLeft");
    Video("btn_swap", true);
    driver.Wait(0.3f);
    EXPECT_LT(left.LocalPosition().x, -900);
    driver.Wait(3);
    EXPECT_EQ(left.LocalPosition().x, -192);

    for (const char* button : {"btn_swap", "btn_getAll"}) {
        Video(button, false);
        // After the same 0.3 seconds a real swap had the card beyond -900, so a card still at -192
        // shows that none began.
        driver.Wait(0.3f);
        EXPECT_EQ(left.LocalPosition().x, -192);
        EXPECT_THAT(Owned(), IsEmpty());
        driver.Wait(3);
    }

    Video("btn_getAll", true);
    driver.Run("gone ui_rpg_getskill 0.1");
    EXPECT_THAT(Owned(), ElementsAre(TEAM_ATTACK, TEAM_ATTACK));
}

TEST_F(SkillChoiceTest, TheAutomaticChoiceWaitsFiveUnpausedSecondsFromTheLastSwapAndIsFinal) {
    Start({TEAM_ATTACK}, true);
    Offer();
    driver.Wait(2);
    Video("btn_swap", true);
    // The waits after the swap add up to 3 + 2.1 unpaused seconds. A clock that kept running from
    // the offer would have reached 2 + 3 = 5 by the pause, and one that counted the pause would be
    // 10 further, so two cards at full scale rule out both.
    driver.Run("wait 3\ntap ui_rpg_getskill/**/btn_pause\nwait 10\ntap btn_continue\nwait 2.1");
    EXPECT_EQ(drive::Require(LEFT).LocalScale() + drive::Require(RIGHT).LocalScale(), Vec3(2));

    // One card dips as it is chosen.
    Await([] { return drive::Require(LEFT).LocalScale() != drive::Require(RIGHT).LocalScale(); }, 0.6f);
    // The choice is made but the skill is not yet handed over. Taps in this gap must neither add a
    // second skill nor open the pause.
    for (const char* control : {LEFT, RIGHT, "btn_getAll", "ui_rpg_getskill/**/btn_pause"}) driver.Tap(control);
    EXPECT_THAT(Owned(), IsEmpty());
    driver.Run("gone ui_rpg_getskill 0.6");
    EXPECT_THAT(Owned(), SizeIs(1));
}

TEST_F(SkillChoiceTest, AVideoThatEndsAfterTheChoiceGivesNothingMore) {
    Start({TEAM_ATTACK}, true);
    Offer();
    driver.Run("video ready\ntap btn_getAll\nuntil ad_card 1");
    // The clock runs behind the video, as it does when the game is resumed too early.
    Time::SetScale(1);
    Await([] { return drive::Require(LEFT).LocalScale() != drive::Require(RIGHT).LocalScale(); }, 5);
    Time::SetScale(0);
    driver.Run("video watch\ngone ui_rpg_getskill 1");
    EXPECT_THAT(Owned(), SizeIs(1));
}

TEST_F(SkillChoiceTest, APauseFromTheChoiceComesBackToItWithoutTheControls) {
    Start({TEAM_ATTACK});
    Offer();
    driver.Run("tap ui_rpg_getskill/**/btn_pause\ntap btn_continue\nwait 0.5");
    EXPECT_TRUE(Windows::IsShowing(Name::UI_RPG_GETSKILL));
    EXPECT_FALSE(Windows::IsShowing(Name::UI_BATTLE_MAIN));

    driver.Tap(LEFT);
    driver.Run("gone ui_rpg_getskill 1");
    EXPECT_FALSE(Windows::IsShowing(Name::UI_BATTLE_MAIN));
    // The next mission brings them back, with its own counter.
    driver.Until("btn_attack", 20);
    // curMission counts from 0, so 1 is shown as mission 2.
    EXPECT_EQ(Battle().Runtime().curMission, 1);
    EXPECT_EQ(driver.Text("ui_battle_main/**/txt_cur_mission"), "Mission 2/3");
}

TEST_F(SkillChoiceTest, AChoiceThatClosesThePauseWindowEndsThePause) {
    Start({TEAM_ATTACK});
    Offer();
    Manager().PauseBattle();
    // As a tap does while the pause window is still loading.
    At<Button>(LEFT).onClick.Raise();
    EXPECT_FALSE(Windows::IsShowing(Name::UI_RPG_PAUSE));
    driver.Until("btn_attack", 5);
    EXPECT_EQ(Battle().Runtime().curMission, 1);
}

}  // namespace
}  // namespace test

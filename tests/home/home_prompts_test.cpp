/*
 * Checks which window the home screen opens by itself, in what order, and what makes it wait. The
 * tests write into the profile whatever is to be due, build a new home window with ShowHome, and
 * read the result from PopUps. A finished blade is different, as it is also noticed while the
 * window stays open. The last test reaches the same prompts by playing matches with a new player.
 */
#include <gmock/gmock.h>

#include <map>

#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "engine/scene/engine.h"
#include "home/home_fixture.h"
#include "platform/sdk_manager.h"
#include "platform/vendors/local_ad_network.h"
#include "platform/vendors/vendors.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class HomePromptsTest : public HomeTest {
protected:
    void ExpectOnly(const char* window, framework::OptionalParam param = {}) {
        ShowHome(std::move(param));
        // Past the forge's check, which comes once a second.
        driver.Wait(1.5f);
        EXPECT_THAT(PopUps(), ElementsAre(window));
    }

    // The amount stays the same, and the time away decides what happens: 3600 seconds open the
    // offline note, while 120 are paid without one.
    static void FillOfflinePot(int seconds) {
        Info().v6_offLineStoredGold = BigNumber(900);
        Info().v6_offLineTotalTime = seconds;
    }

    // Comes home with that many stars in all, and waits for the count.
    void WinStarsUpTo(int total) {
        // exchange stores the new total and returns the old one, so going from 280 to 283 gives 3
        // stars won.
        const int won = total - std::exchange(Info().v3_star, total);
        ShowHome(Param::Require("star", won));
        // Nothing may open before the stars have been counted, so this is checked before the wait.
        EXPECT_THAT(PopUps(), IsEmpty());
        driver.Wait(1 + static_cast<float>(won) / 60);
    }
};

TEST_F(HomePromptsTest, OneThingOpensAtATimeInTheOrderOfTheChain) {
    EnterAsRegular();
    // The offline note further down needs a video that is ready.
    driver.Run("video ready");
    Info().v7_sevenDayCount = 0;
    Info().v4_selectSceneClicked = false;
    Data().SetUnlockedNewWeapon(2);
    Data().SetUnlockedNewBuffId(171);
    FillOfflinePot(3600);

    // The chapter selection hangs on the parameter of this one visit. The next visit comes without
    // it and moves on to the sign-in.
    ExpectOnly(Name::UI_SELECT_CHAPTER, Param::Require("showChapter", true));
    ExpectOnly(Name::UI_SEVEN_DAY);
    Data().GetSevenDayReward();

    ExpectOnly(Name::UI_UNLOCK_POPUP);
    driver.Tap("ui_unlock_popup/**/btn_later");
    // One pop-up answers for one thing: the blade is put away first, and the buff stays due for
    // the next visit.
    EXPECT_FALSE(Data().HaveNewWeaponForged());
    EXPECT_TRUE(Data().HaveNewBuffUnlocked());

    ExpectOnly(Name::UI_UNLOCK_POPUP);
    driver.Tap("ui_unlock_popup/**/btn_later");
    EXPECT_FALSE(Data().HaveNewBuffUnlocked());

    ExpectOnly(Name::UI_OFFLINE_NOTE);
    Data().CollectOfflineGold(1);
    // Everything ahead of the guide in the chain has been dealt with by now.
    ExpectOnly(Name::UI_GAME_GUIDE);
}

TEST_F(HomePromptsTest, ABladeThatIsFinishedMeanwhileWaitsForTheSelectionToClose) {
    EnterAsRegular();
    driver.Tap("btn_select_battle");
    Data().SetUnlockedNewWeapon(2);
    // Two seconds cover at least one of the forge's checks, which come once a second, so the blade
    // was noticed and held back. The 1.1 seconds after Back leave room for the next check.
    driver.Wait(2);
    EXPECT_THAT(PopUps(), ElementsAre(Name::UI_SELECT_BATTLE));
    driver.Run("tap Back\nwait 1.1");
    EXPECT_THAT(PopUps(), ElementsAre(Name::UI_UNLOCK_POPUP));
}

TEST_F(HomePromptsTest, OfflineGoldWaitsForAVideoAndAShortAbsenceIsPaidSilently) {
    EnterAsRegular();
    // Casting to a reference throws if another ad network is in use, so the test can't go on
    // without its faults.
    auto& faults = dynamic_cast<sdk::LocalAdNetwork&>(*engine::Use<sdk::Vendors>().adNetwork).faults;
    driver.Run("video ready");
    // Loading has to fail before the ready video is used up, or the next one would be loaded in
    // its place.
    faults.failsToLoad = true;
    Global::SDKManager()->ShowRewardAd(sdk::AdsPosType::Pos0, "Test", [](auto, auto) {});
    driver.Run("video close");

    SetGold(BigNumber(0));
    FillOfflinePot(120);
    ShowHome();
    // Without a video the gold isn't paid at all, not even for a short absence. It stays in the
    // pot until the visit below.
    EXPECT_EQ(Data().Gold(), 0);

    faults.failsToLoad = false;
    driver.Run("video ready");
    ShowHome();
    EXPECT_THAT(PopUps(), IsEmpty());
    EXPECT_EQ(driver.Text("panel_gold/txt_count"), "900");
}

TEST_F(HomePromptsTest, ANewSceneIsAnnouncedChosenAndThenStandsBehindTheHomeWindow) {
    EnterAsRegular();
    // Not even the sign-in comes first.
    Info().v7_sevenDayCount = 0;
    WinStarsUpTo(5);
    ASSERT_THAT(PopUps(), ElementsAre(Name::UI_SELECT_BATTLE));
    EXPECT_EQ(driver.Text("ui_select_battle/Title"), "New scene unlocked!");
    driver.Wait(2);
    // The announcement gives way to the name of the scene within two seconds.
    EXPECT_EQ(driver.Text("ui_select_battle/Title"), "Harvest Farm");

    driver.Run("tap SelectBattle\nwait 1");
    EXPECT_THAT(PopUps(), IsEmpty());
    EXPECT_TRUE(Shows("ui_game_start"));
    EXPECT_TRUE(Shows("farm"));
    EXPECT_FALSE(Shows("meadow"));

    // Takes the sign-in out of the way, so that the empty list after the sixth star speaks for the
    // scene alone.
    Data().GetSevenDayReward();
    WinStarsUpTo(6);
    EXPECT_THAT(PopUps(), IsEmpty());
    Enter();
    driver.Wait(2);
    EXPECT_THAT(PopUps(), IsEmpty());
    EXPECT_TRUE(Shows("farm"));
}

TEST_F(HomePromptsTest, WithoutACountTheButtonLeadsToTheNewSceneAndTheLastSceneIsAnnouncedOnce) {
    EnterAsRegular();
    // One star short of the 280 that open the last scene. The visit carries no "star" parameter,
    // so the scene already reached isn't announced and the button has to lead there.
    Info().v3_star = 279;
    ShowReadyHome();
    EXPECT_THAT(PopUps(), IsEmpty());
    driver.Run("tap btn_select_battle\nwait 3\nexpect ui_select_battle/Title Cheese Moon");
    // The second opening no longer goes to the new scene but starts at the one in use.
    driver.Run("tap Back\ntap btn_select_battle\nwait 0.5\nexpect ui_select_battle/Title Melon Meadow");

    WinStarsUpTo(280);
    driver.Run("wait 2\nexpect ui_select_battle/Title The Great Anvil");
    // Three stars more are counted, but no scene is left to announce.
    WinStarsUpTo(283);
    EXPECT_THAT(PopUps(), IsEmpty());
}

TEST_F(HomePromptsTest, StepsThatAreDueTogetherComeOneAVisitEachWithItsTip) {
    // Plain Enter, because EnterAsRegular would mark these steps as done.
    Enter();
    Info().matchCount = 8;
    Info().v7_sevenDayCount = SIGN_IN_DAYS;
    Info().v9_curChapter = Data().UpgradeSkillOpenLimit();
    OwnSkins(Data().RpgBattleOpenLimit());
    const std::tuple<int, const char*, const char*> steps[] = {
        {Step::GS_SCENE_SELECT, "btn_select_battle", "new place"},
        {Step::GS_WEAPON_SELECT, "btn_forg_weapon", "new blade"},
        {Step::GS_UNLOCK_SKIN_SELECT, "btn_unlock_skin", "merge"},
        {Step::GS_RPG_BATTLE, "btn_rpg_battle", "8 heroes"},
        {Step::GS_UPGRADE_SKILL, "btn_skill_upgrade", "Backwards Mill"}};
    // The table is in order of precedence: the steps are due together, and each visit must bring
    // up the first one not yet done.
    for (const auto& [step, button, tip] : steps) {
        ShowHome();
        ASSERT_EQ(Data().CurGuideStep(), step);
        driver.Wait(2);
        EXPECT_THAT(driver.Text("ui_game_guide/txt_tips"), testing::HasSubstr(tip));
        // While the guide is up, something has to lie over the start button, so that the player
        // can't go past the step.
        EXPECT_NE(drive::CoverOf(drive::Require("btn_start")), nullptr);
        driver.Tap(button);
        EXPECT_TRUE(Data().IsStepDone(step));
        EXPECT_NE(Data().CurGuideStep(), step);
        // The forge and the board go on with steps of their own.
        Data().SetCurGuideStep(Step::GS_NONE);
    }
    ShowHome();
    EXPECT_THAT(PopUps(), IsEmpty());
}

TEST_F(HomePromptsTest, AStepThatIsDueAtStartUpWaitsForTheLogoPanelToGo) {
    Enter();
    Info().matchCount = 4;
    // Saves the profile, as the restart below has to find the four matches in it.
    Data().SyncGameData();
    driver.options.groups.clear();
    // The ten seconds before `enter` must not use up the guide's time. It still has to show its
    // hand six seconds after it, and goes soon afterwards.
    driver.Run("restart\nuntil ui_game_guide 30\nwait 10\nenter\nwait 6\nuntil img_hand 0");
    EXPECT_EQ(Data().CurGuideStep(), Step::GS_WEAPON_SELECT);
    driver.Run("gone ui_game_guide 2.1");
}

// It plays real matches.
using LongHomeTest = HomeTest;

TEST_F(LongHomeTest, ANewPlayersButtonsAppearAndEachStepOfTheTutorialShowsOnce) {
    // The group without box pop-ups.
    driver.options.groups = "BAC";
    Enter();
    EXPECT_FALSE(Shows("ui_game_start/top_panel"));
    // With no draws left for the day, the gacha can't come between a match and the home window.
    Data().SetDailyGachaTime(Data().DailyGachaTotal());

    std::multimap<int, int> stepsByMatch;
    for (int match = 1; match <= 10; ++match) {
        driver.Tap("btn_start");
        ASSERT_TRUE(driver.WaitFor([] { return Global::MatchManager()->Match()->IsStart(); }, 20));
        Global::MatchManager()->GameOver();
        // No scene is to open on the way, as that would put the tutorial off.
        Info().v3_star = -1000;
        driver.Run("until btn_normal_gold\nwait 3\ntap btn_normal_gold\nuntil ui_game_start 5\nwait 2");

        ASSERT_EQ(Data().MatchCount(), match);
        EXPECT_TRUE(Shows("ui_game_start/top_panel"));
        for (const char* button : {"unlock_skin", "forg_weapon", "select_battle", "rpg_battle", "skill_upgrade"}) {
            // The five buttons are missing after the first match and present from the second on.
            EXPECT_EQ(Shows(std::string("bottom_panel/btn_") + button), match > 1) << button << " after " << match;
        }
        ASSERT_EQ(Shows("ui_sevenday"), match == 5);
        // The sign-in reward brings a pop-up of its own, which has to be closed before the guide
        // is looked for.
        if (match == 5) driver.Run("tap panel_can_get\ntap ui_unlock_popup/**/btn_later");
        if (!Shows("ui_game_guide")) continue;

        stepsByMatch.emplace(match, Data().CurGuideStep());
        // One is followed, and the others are left to time out.
        if (Data().CurGuideStep() == Step::GS_SCENE_SELECT) driver.Run("tap btn_select_battle\ntap Back");
        driver.Run("gone ui_game_guide 7");
    }
    // A step that came back after a later match would add another pair here, so this also proves
    // that each was shown once.
    EXPECT_THAT(stepsByMatch, ElementsAre(Pair(4, Step::GS_WEAPON_SELECT), Pair(6, Step::GS_SCENE_SELECT),
                                          Pair(8, Step::GS_UNLOCK_SKIN_SELECT)));
}

}  // namespace
}  // namespace test

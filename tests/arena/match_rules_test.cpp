/*
 * Plays matches to their end and checks what the rules make of them: the reward for a kill, ranks,
 * scores, wins and losses, and buffs that copy a fighter. Tune changes the battle row before a
 * match is opened, and Kill brings about the deaths that drive the rest. When a match is over,
 * AwaitResult waits for the result window and reads back the values it was opened with. Data keeps
 * the match count and the winning streak, which show whether a match was counted once.
 */
#include <gmock/gmock.h>

#include "arena/arena_fixture.h"
#include "arena/match/battle_data.h"
#include "config/constants/define_ui_name.h"
#include "framework/windows/ui_base_window.h"
#include "framework/windows/ui_manager.h"
#include "platform/analytics/event_types.h"
#include "support/fakes/table_rows.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr int SPEED_BUFF = 1;
constexpr int LONG_BLADE_BUFF = 2;
constexpr int HARVEST_BUFF = 4;
// Gives its owner two copies. They are listed by id in harmonic.harmonics and count among the
// living.
constexpr int TWINS_BUFF = 8;

// What the result window was opened with.
struct Result {
    int score = 0;
    bool timeout = false;
    bool win = false;
    bool delay = false;
    int matchTime = 0;
};

class MatchRules : public ArenaTest {
protected:
    static void Tune(const std::function<void(BattleConfigItem&)>& edit) {
        EditRows(Tables().BattleConfig(), edit);
        // The edited row takes effect when it is loaded, so the load has to follow the edit.
        BattleData::Load(1);
    }

    Result AwaitResult(float seconds = 1) {
        // The parameters are not public in the window. The using declaration opens them to this
        // struct, and the member pointer taken through it still belongs to the base, so it fits
        // any window.
        struct Reader : framework::UIBaseWindow {
            using UIBaseWindow::_uiParam;
        };
        const auto window = [] { return Global::UIManager()->GetUIBaseWindow(DefineUIName::UI_GAME_OVER); };
        // Throwing ends the test here, where a failed expectation would go on to use a null
        // window.
        if (!driver.WaitFor(window, seconds)) throw std::runtime_error("the match has no result");
        const framework::UIParam& param = (window()->*&Reader::_uiParam).value();
        Result result;
        // The chain stops at the first value that is absent, and those after it keep their
        // defaults.
        EXPECT_TRUE(param.Get("score", result.score) && param.Get("timeout", result.timeout) &&
                    param.Get("win", result.win) && param.Get("delay", result.delay) &&
                    param.Get("matchTime", result.matchTime));
        return result;
    }
};

TEST(RankScore, FallsByTenBehindTheThirdPlace) {
    // Ranks count from 0. From rank 3 on, the score is 100 - 10 * (rank - 2): 90 for rank 3, 0 for
    // rank 12 and -30 for rank 15, so it is not held at zero.
    for (const auto& [rank, score] : {std::pair{0, 300}, {1, 200}, {2, 100}, {3, 90}, {12, 0}, {15, -30}}) {
        EXPECT_EQ(MatchManager::CalculateRankScore(rank), score);
    }
}

TEST_F(MatchRules, AKillerGainsTheVictimsLeadOrTheLeastReward) {
    Tune([](BattleConfigItem& row) {
        row.killPlayerAddLength = 4;
        row.killPlayerAddRate = 1;
    });
    StartBareMatch();
    // Killer, victim and growth. A lead of 10 is gained in full, a shorter victim gives the least
    // reward of 4, and a lead of only 2 is raised to 4.
    const std::array<float, 3> cases[] = {{20, 30, 10}, {30, 20, 4}, {30, 32, 4}};
    for (int kills = 0; const auto [killer, victim, growth] : cases) {
        PlayerEntity& robot = *Robots()[kills++];
        Self().SetWeaponLength(killer);
        robot.SetWeaponLength(victim);
        Kill(robot, &Self());
        EXPECT_EQ(Self().WeaponLength(), killer + growth);
        EXPECT_EQ(Self().analysis.killPlayerCount, kills);
        EXPECT_EQ(robot.analysis.aiKillBySelf, 1);
        // The dead leave the list of the living but can still be found by id, which keeps their
        // analysis and rank readable.
        EXPECT_EQ(Manager().GetAlivePlayer(robot.EntityId()), nullptr);
        EXPECT_EQ(Manager().GetPlayer(robot.EntityId()), &robot);
    }
}

TEST_F(MatchRules, RanksFollowTheBladesEverySecondWithTheDeadBehindTheLiving) {
    StartBareMatch();
    const std::vector<PlayerEntity*> robots = Robots();
    robots[0]->SetWeaponLength(40);
    robots[1]->SetWeaponLength(50);
    robots[2]->SetWeaponLength(30);
    Self().SetWeaponLength(20);
    driver.Tick();
    EXPECT_EQ(robots[1]->runtime.rank, 0);
    EXPECT_EQ(Self().runtime.rank, 3);

    Kill(*robots[1]);
    Kill(*robots[0]);
    driver.Wait(0.8f);
    // The ranks are computed once a second, so both deaths go unnoticed at 0.8 s. At 1.1 s only
    // the blade of 30 is still ahead of the player.
    EXPECT_EQ(Self().runtime.rank, 3);
    driver.Wait(0.3f);
    EXPECT_EQ(Self().runtime.rank, 1);
    // The dead are ordered by blade too: 50 stands before 40, although it fell first.
    EXPECT_EQ(robots[1]->runtime.rank, std::ssize(robots) - 1);
    EXPECT_EQ(robots[0]->runtime.rank, std::ssize(robots));
}

TEST_F(MatchRules, TheLastSurvivorWinsOnceAndTheBoxSupplyFollowsTheField) {
    StartBareMatch();
    while (Data().GuideStep() < static_cast<int>(sdk::GuideStep::OnGameStartClick)) Data().FinishGuide(1);
    const int half = Manager().GetTotalPlayerCount() / 2;
    for (PlayerEntity* robot : Robots()) {
        // Read before each kill, so no match may be counted while a rival is still alive.
        EXPECT_EQ(Data().MatchCount(), 0);
        Kill(*robot);
        const int alive = Manager().GetAlivePlayerCount();
        // With 8 fighters, half is 4: the supply is 4 while 5 or more live, then 8 for 4 alive, 6
        // for 3, and 2 for the last one.
        EXPECT_EQ(Match().Runtime().initBoxCount, alive > half ? half : 2 * alive);
    }
    // The match has ended, and its result, made on that tick, has shown.
    EXPECT_EQ(Data().GuideStep(), static_cast<int>(sdk::GuideStep::DisplayGameOverUI));

    const Result result = AwaitResult();
    EXPECT_TRUE(result.win && result.delay && !result.timeout);
    EXPECT_EQ(result.score, 300);
    // The match is already decided, so the winner's death adds neither a second match nor a loss.
    Kill(Self());
    driver.Wait(1);
    EXPECT_EQ(Data().MatchCount(), 1);
    EXPECT_EQ(Data().KeepWin(), 1);
}

TEST_F(MatchRules, ThePlayersDeathLosesHoweverLongTheBlade) {
    StartBareMatch();
    Self().SetWeaponLength(50);
    driver.Wait(2.5f);
    Kill(Self(), Robots().front());

    const Result result = AwaitResult();
    EXPECT_TRUE(!result.win && result.delay && !result.timeout);
    // The 2.5 seconds are reported in whole seconds, rounded down.
    EXPECT_EQ(result.matchTime, 2);
    // Ranks start at 0, so the number of robots is the last rank. Death puts the player there even
    // with a blade of 50.
    EXPECT_EQ(result.score, MatchManager::CalculateRankScore(Manager().GetRobotCount()));
    EXPECT_EQ(Robots().front()->analysis.selfKillByAI, 1);
}

TEST_F(MatchRules, AtTimeOutTheScoreIsSummedAndEverybodyStands) {
    Tune([](BattleConfigItem& row) { row.matchTime = 66; });
    OpenArena(MEADOW);
    int minute = -1, second = -1;
    Manager().GetMatchRemainTime(minute, second);
    EXPECT_EQ(std::pair(minute, second), std::pair(0, 0));
    StartQuietMatch();
    driver.Wait(0.1f);
    Manager().GetMatchRemainTime(minute, second);
    // 65.9 seconds are left, which reads as 1 minute and 5 whole seconds. Before the start, both
    // parts were 0.
    EXPECT_EQ(std::pair(minute, second), std::pair(1, 5));

    Tune([](BattleConfigItem& row) { row.matchTime = 2; });
    StartBareMatch();
    PlayerEntity& runner = *Robots().front();
    runner.SetWeaponLength(15.5f);
    Self().SetWeaponLength(15);
    Self().analysis.itemScore = 12.7f;
    Self().analysis.killPlayerCount = 2;
    driver.Wait(1.9f);
    // The runner is set moving just before the end, so that standing still afterwards is the work
    // of the time-out.
    runner.SetPlayerInput(false, {0, 1});

    const Result result = AwaitResult();
    EXPECT_TRUE(!result.win && !result.delay && result.timeout);
    // Second place gives 200, the items 12.7 and the two kills 20. The sum of 232.7 loses its
    // fraction.
    EXPECT_EQ(result.score, 232);
    driver.Wait(0.1f);
    EXPECT_TRUE(runner.IsEnterDefence());
    EXPECT_NEAR(Match().Time(), 2, 0.02f);
}

TEST_F(MatchRules, OnlyTwoMinutesAwayFromAStartedMatchEndIt) {
    Tune([](BattleConfigItem& row) { row.matchTime = 1; });
    OpenArena(SURVIVAL_CANYON);
    // An absence before the start does not count, however long.
    Manager().OnAppFocus(true, 500);
    StartQuietMatch();
    // Twice the match time passes, and the survival match goes on, since it has no time limit.
    driver.Wait(2);
    Manager().OnAppFocus(true, 119);
    EXPECT_FALSE(Match().IsGameOver());

    driver.Away(120);
    EXPECT_FALSE(AwaitResult().timeout);
}

TEST_F(MatchRules, ExtraBuffsComeHalfASecondApartOnceTheCountdownSaysSo) {
    OpenArena(MEADOW);
    Match().PrepareNormalMatch({SPEED_BUFF, LONG_BLADE_BUFF, HARVEST_BUFF});
    const auto held = [] {
        // The double negation turns each buff pointer into 0 or 1, so the sum is the number of
        // buffs held.
        return !!Self().GetBuff(SPEED_BUFF) + !!Self().GetBuff(LONG_BLADE_BUFF) + !!Self().GetBuff(HARVEST_BUFF);
    };
    driver.Wait(1);
    EXPECT_EQ(held(), 0);

    Manager().StartAddExtraBuff();
    driver.Tick();
    EXPECT_TRUE(Self().GetBuff(SPEED_BUFF));
    // The waits add up to 0.45, 0.55, 0.95 and 1.1 s, which lie just before and after the buffs
    // due at 0.5 and 1 s.
    for (const auto& [seconds, count] : {std::pair{0.45f, 1}, {0.1f, 2}, {0.4f, 2}, {0.15f, 3}}) {
        driver.Wait(seconds);
        EXPECT_EQ(held(), count);
    }
}

TEST_F(MatchRules, CopiesDoNotMakeALengthBuffPermanent) {
    StartBareMatch();
    Self().AddExtraBuff(LONG_BLADE_BUFF);
    driver.Tick();
    const float length = Self().NormalWeaponLength();
    // The buff lengthens the blade but leaves the normal length alone. The gap between the two is
    // what a copy must not write back.
    ASSERT_GT(Self().WeaponLength(), length);
    Self().AddExtraBuff(TWINS_BUFF);
    driver.Tick();

    ASSERT_EQ(Self().harmonic.harmonics.size(), 2u);
    PlayerEntity& copy = *Manager().GetAlivePlayer(*Self().harmonic.harmonics.begin());
    EXPECT_EQ(copy.Name(), Self().Name());
    copy.ModifyWeaponLength(1);
    // What a copy gains goes to its owner's normal length. Had the buffed length been passed on,
    // the result would exceed length + 1.
    EXPECT_EQ(Self().NormalWeaponLength(), length + 1);
    EXPECT_EQ(std::ssize(Manager().GetMatchMainPlayers()), Manager().GetTotalPlayerCount());
}

// Whether the match is a survival match.
class LastRival : public MatchRules, public testing::WithParamInterface<bool> {};

// Copies count among the living, and so for the box supply, until their buff or their owner ends. Yet they are no
// fighters of their own: the tick in which the last rival falls ends the match as the player's win, twins or not, in a
// timed match and in a survival match alike.
TEST_P(LastRival, FallsToAWinAtOnceAlsoWhileCopiesLive) {
    // Without map steps, nobody dies except by the kills below.
    OpenArena(GetParam() ? SURVIVAL_CANYON : MEADOW, {}, [](SceneConfigItem& row) { row.sliceCount = 0; });
    RemoveAllItems();
    StartQuietMatch();
    ASSERT_EQ(Manager().BattleType(), GetParam() ? EBattleType::EatChicken : EBattleType::Normal);
    const int players = Manager().GetAlivePlayerCount();
    Self().AddExtraBuff(TWINS_BUFF);
    Robots().front()->AddExtraBuff(TWINS_BUFF);
    driver.Tick();
    EXPECT_EQ(Manager().GetAlivePlayerCount(), players + 4);

    for (PlayerEntity* robot : Robots()) {
        EXPECT_FALSE(Match().IsGameOver());
        Kill(*robot);
    }
    // The robot's copies ended with it. The player and its two copies remain, and the supply is
    // twice those three.
    EXPECT_EQ(Manager().GetAlivePlayerCount(), 3);
    EXPECT_EQ(Match().Runtime().initBoxCount, 6);
    EXPECT_TRUE(Match().IsGameOver());
    EXPECT_TRUE(AwaitResult().win);
}

INSTANTIATE_TEST_SUITE_P(TimedAndSurvival, LastRival, testing::Bool());

TEST_F(MatchRules, AReviveBringsThePlayerBackAndARefusalEndsWithoutDelay) {
    StartBareMatch();
    const uint64_t id = Self().EntityId();
    Self().OnDisappear();
    // Far outside and above the ground, so that the revival has to bring the player back inside
    // the map.
    Self().SetPosition({500, 3, 0});
    Match().OnResumeCallback(true);
    EXPECT_EQ(Manager().GetAlivePlayer(id), &Self());
    EXPECT_EQ(Self().analysis.resumeCount, 1);
    EXPECT_LT(Self().Position().x, Match().Map().mapRect.right);

    Match().OnResumeCallback(false);
    const Result result = AwaitResult();
    EXPECT_FALSE(result.delay || result.timeout);
}

}  // namespace
}  // namespace test

/*
 * Checks gold, prices, forging, stamina, daily counters and ad cooldowns on the fixture's round
 * numbers, so each expected value can be worked out by hand. Time passes in three ways: running in
 * the foreground, being away in the background, and a restart after a gap. The results can differ
 * between them, and several tests compare the last two directly. A second launch is often used to
 * show that a value was really stored. Changes to the global rows have to be made before the
 * launch that should use them.
 */
#include "data/data_fixture.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr double DAY = 86400;

class EconomyTest : public DataTest {
protected:
    // Both ways of being away, each from a new profile that `prepare` has set up.
    void ForRestartAndFocus(double seconds, const std::function<void()>& prepare, const std::function<void()>& check) {
        // The store is emptied before each launch, so the second way of being away does not
        // inherit anything from the first.
        for (const bool restart : {true, false}) {
            SCOPED_TRACE(fmt::format("{} s, {}", seconds, restart ? "restart" : "focus"));
            Store().DeleteAll();
            Launch();
            prepare();
            // The cast gives both branches the type void, which the conditional operator needs
            // when one of them does.
            restart ? void(ComeBackAfter(seconds)) : Away(seconds);
            check();
        }
    }

    // With two blades: 2 work a second, 2 more from the extra worker, and all of it doubled by the speed-up.
    static void StartBoostedForge(int work, float speedUpTime, float workerTime) {
        // The blades come first because they do the basic work. Together the rate is (2 + 2) * 2 =
        // 8 a second.
        OwnBlades(2);
        Data().StartForgeWeaponTime(work);
        Data().SetForgeSpeedUpBuffLevel(2);
        Data().SetForgeSpeedUpBuffValue(2);
        Data().SetForgeSpeedUpBuffRemainTime(speedUpTime);
        Data().SetForgeExtraWorkerBuffLevel(1);
        Data().SetForgeExtraWorkerBuffRemainTime(workerTime);
    }
};

TEST_F(EconomyTest, AnOpenBoardPaysEverySecondAndNothingDuringAPause) {
    Launch();
    OwnCharacters(2);
    // Character 2 earns 10 a second and character 3 earns 20, so this board makes 10 + 20 + 20 =
    // 50.
    Data().UpdateFreeRoles({2, 3, 3});
    // From here on income goes straight to the balance, so the pot stays empty.
    Data().StopCalculateOnlineGold();
    RunFor(2.5f);
    EXPECT_EQ(Data().Gold(), 3 * 50);
    EXPECT_EQ(Data().StoredGold(), 0);

    Data().PauseGame();
    RunFor(5);
    Data().ResumeGame();
    EXPECT_EQ(Data().Gold(), 3 * 50);

    // Steps that could not run are made up for, one in each tick.
    Global::StartUp().IsCheckTimeFinished = false;
    // Four seconds pass with the time check open, and their four payments are held back. Two ticks
    // bring two of them. Ten more ticks bring just the other two, which makes 3 + 4 = 7 in all.
    RunFor(4);
    Global::StartUp().IsCheckTimeFinished = true;
    Tick(2);
    EXPECT_EQ(Data().Gold(), 5 * 50);
    Tick(10);
    EXPECT_EQ(Data().Gold(), 7 * 50);
}

TEST_F(EconomyTest, TheOnlinePotFillsInFallingStepsAndIsPaidOnce) {
    Launch();
    // The steps fall from 10 to 5, and from the seventh call on the pot stays at 40. Collecting it
    // threefold gives the 120 below.
    for (const int pot : {10, 20, 25, 30, 35, 35, 40, 40, 40}) {
        Data().CaculateOnlineGoldOutput(1);
        EXPECT_EQ(Data().StoredGold(), pot);
    }
    EXPECT_EQ(Data().Gold(), 0);

    Data().CollectStoredGold(3);
    Launch();
    EXPECT_EQ(Data().Gold(), 120);
    EXPECT_EQ(Data().StoredGold(), 0);
    // Collecting from an empty pot must not write any record.
    EXPECT_EQ(Written([] { Data().CollectStoredGold(1); }), "");
}

TEST_F(EconomyTest, TimeAwayPaysByTheTiersAndAClockSetBackPaysNothing) {
    // The board and the forge make 15 a second; half of that is paid for 100 s, and a tenth for 200 s more.
    for (const auto& [seconds, pot] : {std::pair(40, 300), {200, 900}, {300, 1050}, {90000, 1050}, {-5000, 0}}) {
        // At 15 a second, 40 s give 40 * 7.5 = 300 and 200 s give 750 + 100 * 1.5 = 900. From 300
        // s on the pot stays at 1050.
        ForRestartAndFocus(
            seconds, [] { Data().ModifyGold(BigNumber(77), GoldSource::Default, true); },
            [&] {
                EXPECT_EQ(Data().OfflineGold(), pot);
                // The time shown is the whole absence, even where payment stopped long before, and
                // it is 0 for a clock set back.
                EXPECT_EQ(Data().OfflinelineGoldOutputTotalTime(), std::max(seconds, 0));
                // The balance stays as it was until the player collects. The launch after that
                // shows that the payment and the emptied pot were both stored.
                EXPECT_EQ(Data().Gold(), 77);
                Data().CollectOfflineGold(2);
                Launch();
                EXPECT_EQ(Data().Gold(), 77 + 2 * pot);
                EXPECT_EQ(Data().OfflineGold(), 0);
                EXPECT_EQ(Data().OfflinelineGoldOutputTotalTime(), 0);
            });
    }
}

TEST_F(EconomyTest, LaterStagesUseTheirOwnOfflineTablesAndAnEmptyBoardEarnsNothing) {
    Launch();
    // The tables change at 30, 40 and 50 owned characters. The new characters do not go on the
    // board, so income stays at 15 a second, and ten seconds give 150 times the share: 75 at 0.5,
    // then 300, 450 and 600.
    for (const auto& [stage, pot] : {std::pair(29, 75), {30, 300}, {39, 300}, {40, 450}, {49, 450}, {50, 600}}) {
        OwnCharacters(stage);
        Away(10);
        EXPECT_EQ(Data().OfflineGold(), pot) << stage;
        // Empties the pot, so that the next stage starts from nothing.
        Data().CollectOfflineGold(1);
    }
    // With nobody on the board not even the time away is counted.
    Data().UpdateFreeRoles({});
    Away(10);
    EXPECT_EQ(Data().OfflinelineGoldOutputTotalTime(), 0);
    EXPECT_EQ(Data().GetGoldEggOutput() + Data().GetMergeEggOutput(), 0);
}

TEST_F(EconomyTest, AMalformedEarningsTableIsLoggedAndEarnsNothing) {
    // Among these are an entry without a share, an end that is not a whole number, a trailing
    // separator, ends that do not rise and a share that is not a number. One bad entry spoils the
    // whole row: the valid 100:0.5 earns nothing either.
    for (const char* text : {"", "100", "100:x", "1.5:1", "100:0.5_", "100:1_50:1", "100:nan"}) {
        SCOPED_TRACE(text);
        globals[GlobalRow::ONLINE_OUTPUT_TIERS] = globals[GlobalRow::OFFLINE_OUTPUT_TIERS_1] = text;
        log.Clear();
        Launch();
        RunFor(2);
        Away(50);
        EXPECT_EQ(Data().StoredGold() + Data().OfflineGold(), 0);
        // One error for each of the two tables, although both are needed again and again while
        // time passes.
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("row 1515"), HasSubstr("row 1518")));
    }
}

TEST_F(EconomyTest, OverspendingLeavesNothingAndFractionsLiveOnlyInMemory) {
    Launch();
    Data().ModifyGold(BigNumber(10), GoldSource::Default, true);
    // Spending 11 of 10 leaves 0 and not -1.
    Data().ModifyGold(BigNumber(-11), GoldSource::BuySkin, true);
    EXPECT_EQ(Data().Gold().ToString(), "0");
    Data().ModifyGold(BigNumber("7.75"), GoldSource::Default, true);
    EXPECT_EQ(Data().Gold(), BigNumber("7.75"));
    Launch();
    // The stored text holds whole gold, so 7.75 comes back as 7 after a launch.
    EXPECT_EQ(Data().Gold(), 7);
}

TEST_F(EconomyTest, APurchaseRaisesOnlyItsOwnTiersPriceAndTheEggsFollowThePrices) {
    globals[GlobalRow::GOLD_OUTPUT_BASE_PARAM] = "7";
    Launch();
    OwnCharacters(4);
    Data().UpdateFreeRoles({2, 5});
    // Two purchases of character 3 lift its price from 300 to 450. The 99 belongs to no character
    // and must not raise any price.
    for (const int id : {3, 3, 99}) Data().IncreaseRoleBuyTime(id);
    const auto price = [](int id) { return Data().GetMergeSystemConfigItemByRoleId(id)->RealTimeBuyPrice(); };
    // The second round repeats the checks after a restart with no time in between, so the
    // purchases must have been stored.
    for (int run = 0; run < 2; ++run, ComeBackAfter(0)) {
        EXPECT_EQ(price(2), 100);
        EXPECT_EQ(price(3), 450);
        // An id beyond the cast gets the price of the last level.
        EXPECT_EQ(price(99), 100 * Data().TotalSkinsCount());
        // Three levels are on sale. The gold egg goes by the dearest of them, the merge egg by the highest.
        EXPECT_EQ(Data().GetGoldEggOutput(), BigNumber("562.5") + BigNumber(50 * 7 * 2));
        // The highest level on sale is character 4 at 300, although it is not the dearest.
        EXPECT_EQ(Data().GetMergeEggOutput(), 300 * 2 + 50 * 60);
    }
}

TEST_F(EconomyTest, SixtyCharactersMayWaitForTheBoard) {
    Launch();
    // The last one finds sixty waiting and is dropped. The others come out in the order they went
    // in, and -1 then says that nobody is left.
    for (int id = 1; id <= 61; ++id) Data().AddStoredRole(id);
    for (int id = 1; id <= 60; ++id) EXPECT_EQ(Data().GetStoredRole(), id);
    EXPECT_EQ(Data().GetStoredRole(), -1);
}

TEST_F(EconomyTest, ForgeBuffsCountForTheirLastSecondAndEndWithTheBlade) {
    Launch();
    StartBoostedForge(100, 2, 3);
    // Two seconds at 8 take 100 to 92 and 84. The speed-up is then over, so the next second does
    // 4, and after the extra worker has left the last one does 2.
    for (const float left : {92, 84, 80, 78}) {
        Data().CalculateForgeRemainTime(1);
        EXPECT_EQ(Data().ForgingWeaponRemainTime(), left);
    }

    // Read before the forge finishes, as the id is needed afterwards to recognise the finished
    // blade.
    const int blade = Data().ForgingWeaponId();
    StartBoostedForge(20, 50, 50);
    Data().SetLazyCount(3);
    // 20 work at 8 a second is done in the third step, long before the buffs would have run out.
    RunFor(2.5f);
    EXPECT_EQ(Data().UnlockedNewWeapon(), blade);
    EXPECT_EQ(Data().OwnedWeapons().back(), blade);
    EXPECT_TRUE(Data().HaveWeaponToForge());
    // A factor of 1 leaves the speed unchanged, so this is the value without a buff.
    EXPECT_EQ(Data().ForgeSpeedUpBuffValue(), 1);
    EXPECT_EQ(Data().ForgeExtraWorkerBuffLevel() + Data().LazyCount(), 0);
    EXPECT_FALSE(Data().StartForgeWeaponTime(0));
}

TEST_F(EconomyTest, InTheBackgroundEachForgeBuffWorksForAsLongAsItLasts) {
    struct Case {
        float speedUp, workers, away, work;
    };
    Launch();
    for (const Case& c : {Case{300, 600, 3600, 300 * 8 + 300 * 4 + 3000 * 2}, Case{600, 300, 400, 300 * 8 + 100 * 4},
                          Case{300, 600, 100, 100 * 8}, Case{0, 0, 50, 50 * 2}}) {
        // The absence is split where a buff ends. In the first case both last 300 s at 8, the
        // worker alone another 300 s at 4, and the blades go on for 3000 s at 2, which is 9600
        // work. In the second the worker leaves first, and the speed-up alone doubles 2 to 4 for
        // the last 100 s.
        StartBoostedForge(20000, c.speedUp, c.workers);
        Away(c.away);
        EXPECT_EQ(Data().ForgingWeaponRemainTime(), 20000 - c.work);
        EXPECT_EQ(Data().ForgeSpeedUpBuffRemainTime(), std::max(c.speedUp - c.away, 0.0f));
        EXPECT_EQ(Data().ForgeExtraWorkerBuffRemainTime(), std::max(c.workers - c.away, 0.0f));
    }

    // An idle forge keeps its buffs, and the board does not.
    Data().SetForgingWeaponRemainTime(0);
    Data().SetForgeSpeedUpBuffRemainTime(40);
    Data().SetMergeSpeedUpBuffRemainTime(40);
    Away(30);
    EXPECT_EQ(Data().ForgeSpeedUpBuffRemainTime(), 40);
    EXPECT_EQ(Data().MergeSpeedUpBuffRemainTime(), 10);
}

TEST_F(EconomyTest, BetweenRunsTheForgeWorksWithoutBuffsWhileTheyRunDown) {
    Launch();
    StartBoostedForge(5000, 500, 100);
    Data().SetMergeSpeedUpBuffLevel(3);
    Data().SetMergeSpeedUpBuffValue(4);
    Data().SetMergeSpeedUpBuffRemainTime(100);
    const int blade = Data().ForgingWeaponId();

    ComeBackAfter(100);
    // The 5000 set above exceeds what the table allows for a level, so it becomes 1000. The 100 s
    // then count at the plain 2 a second, although both buffs were running.
    EXPECT_EQ(Data().ForgingWeaponRemainTime(), 1000 - 200) << "first cut to the table's work";
    EXPECT_EQ(Data().ForgeSpeedUpBuffRemainTime(), 400);
    // The level was 2 before the restart and comes back as 1.
    EXPECT_EQ(Data().ForgeSpeedUpBuffLevel(), 1);
    // These two ran out to the second.
    EXPECT_EQ(Data().ForgeExtraWorkerBuffLevel() + Data().MergeSpeedUpBuffLevel(), 0);
    EXPECT_EQ(Data().MergeSpeedUpBuffValue(), 1);

    // Extra workers come back one at most, however long they have left; the board's buff keeps its level.
    Data().SetForgeExtraWorkerBuffLevel(2);
    Data().SetForgeExtraWorkerBuffRemainTime(300);
    Data().SetMergeSpeedUpBuffLevel(3);
    Data().SetMergeSpeedUpBuffRemainTime(50);
    // With the clock set back, neither the work nor the time left on any buff may change.
    ComeBackAfter(-9000);
    EXPECT_EQ(Data().ForgingWeaponRemainTime(), 800);
    EXPECT_EQ(Data().ForgeSpeedUpBuffRemainTime(), 400);
    EXPECT_EQ(Data().ForgeExtraWorkerBuffLevel(), 1);
    EXPECT_EQ(Data().ForgeExtraWorkerBuffRemainTime(), 300);
    EXPECT_EQ(Data().MergeSpeedUpBuffLevel(), 3);
    EXPECT_EQ(Data().MergeSpeedUpBuffRemainTime(), 50);

    // 400 s at 2 a second are exactly the 800 that remain, so the blade is finished, and the
    // launch after that shows it was stored.
    ComeBackAfter(400);
    EXPECT_EQ(Data().UnlockedNewWeapon(), blade);
    Launch();
    EXPECT_TRUE(Data().IsWeaponUnlocked(blade));
}

TEST_F(EconomyTest, StaminaRecoversInStepsUpToItsCap) {
    // Recovery gives one point every 60 s up to 5, with 10 s left on the first. From 0 points, 135
    // s bring points at 10, 70 and 130, and the next is due at 190, 55 s later. On reaching the
    // cap the wait is back at 60. With 7 points, above the cap, nothing is added or taken and the
    // wait stays at 10.
    struct Case {
        int before;
        double away;
        int after;
        float next;
    };
    for (const Case& c : {Case{3, 4, 3, 6}, Case{3, 10, 4, 60}, Case{3, 20, 4, 50}, Case{0, 135, 3, 55},
                          Case{3, 200, 5, 60}, Case{3, -500, 3, 10}, Case{7, 200, 7, 10}}) {
        ForRestartAndFocus(
            c.away,
            [&] {
                // Adds the difference, which may be negative, to reach the wanted count from
                // whatever the launch gave.
                Data().AddStamina(c.before - Data().CurrentStamina());
                Info().v9_lastRecoverStaminaTime = 10;
            },
            [&] {
                EXPECT_EQ(Data().CurrentStamina(), c.after);
                EXPECT_EQ(Data().NextStaminaRecoverCD(), c.next);
            });
    }
    // The last case left 7 points. Each can be spent once, and the eighth attempt is refused.
    for (int point = 0; point < 7; ++point) EXPECT_TRUE(Data().CostStamina());
    EXPECT_FALSE(Data().CostStamina());
}

TEST_F(EconomyTest, AnUnusableStaminaRowIsLoggedOnceAndStopsRecovery) {
    // Both parts have to be whole numbers above zero. With a bad row the stamina stays at its
    // starting 3, even after 1000 s away.
    for (const char* text : {"", "60", "0_1", "-5_1", "60_0", "60_0.5"}) {
        SCOPED_TRACE(text);
        globals[GlobalRow::STAMINA_RECOVER] = text;
        log.Clear();
        Launch();
        RunFor(2);
        Away(1000);
        EXPECT_EQ(Data().CurrentStamina(), 3);
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("row 1551")));
    }
}

TEST_F(EconomyTest, DailyCountersStartAgainOnlyOnALaterDay) {
    // The clock starts at ten in the morning.
    for (const auto& [seconds, left] : {std::pair(14 * 3600 - 1.0, 1), {14 * 3600, 0}, {-DAY, 1}}) {
        // Midnight is 14 hours off. One second earlier the counters still hold, at midnight they
        // are cleared, and going back a whole day does not clear them.
        ForRestartAndFocus(
            seconds,
            [&] {
                // Earlier rounds have moved the clock, so it is set back to the start and the game
                // launched again before anything is counted.
                clock->Set(engine::ManualClock::DEFAULT_START);
                Launch();
                Data().IncreaseWatchVideoTime();
                Data().IncreaseShowMergeEggTime();
                Data().IncreaseExtraGoldCount();
                Data().SetDailyGachaTime(1);
            },
            [&] {
                EXPECT_THAT((std::array{Data().DailyWatchVideoTime(), Data().DailyShowMergeEggTime(),
                                        Data().ExtraGoldCount(), Data().DailyGachaTime()}),
                            testing::Each(left));
            });
    }
}

TEST_F(EconomyTest, FullScreenAdsWaitForBothCooldownsAndOneGroup) {
    globals[GlobalRow::RESET_SLASH_CD_BY_REWARD_VIDEO] = "0";
    Launch();
    Data().SetSlashAdsABTest(EABTest::TestD);
    RunFor(18.5f);
    // The first cooldown of 20 is still running here and has passed after one more second.
    EXPECT_FALSE(Data().CanShowSlashAds());
    RunFor(1);
    // With the row set to 0 a rewarded video does not start the cooldown again. The call with
    // false does, and then the shorter wait of 5 applies.
    Data().ResetSlashCD(true);
    EXPECT_TRUE(Data().CanShowSlashAds());
    Data().ResetSlashCD(false);
    EXPECT_FALSE(Data().CanShowSlashAds());
    RunFor(5);
    EXPECT_TRUE(Data().CanShowSlashAds());
    // The cooldown has passed, so the refusal comes from the test group alone.
    Data().SetSlashAdsABTest(EABTest::TestC);
    EXPECT_FALSE(Data().CanShowSlashAds());
}

}  // namespace
}  // namespace game

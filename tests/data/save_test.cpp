/*
 * Tests how player data is saved, loaded and rescued. The data lives in nine text records under
 * the keys h to p. A test launches the game, changes the data through Data(), and then reads the
 * stored texts or launches again to compare the getters. A record that cannot be read is expected
 * to move to its key plus a numbered ".damaged" suffix. The record h decides the fate of the whole
 * profile: without it a new one starts and the other records are set aside too. The damage tests
 * share a good profile made by Play and put through ExpectToSurvive.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "data/data_fixture.h"
#include "engine/base/random_source.h"
#include "support/fakes/full_disk.h"

namespace game {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::Not;

class SaveTest : public DataTest {
protected:
    // Leaves a mark in every record, and saves.
    static void Play() {
        OwnCharacters(4);
        OwnBlades(3);
        Data().ModifyGold(BigNumber("123456789012345678901234567890"), GoldSource::Default, true);
        Data().ModifyStar(12, StarSource::Game);
        Data().ModifyUserName("Mossbeard");
        Data().AddMatchTime(40, true);
        Data().SetBuyRoleClicked(true);
        Data().AddStoredRole(3);
        Data().IncreaseShowMergeEggTime();
        Data().SetEnableFollowJoystick(true);
        Data().AddActivitySkin(61);
        Data().GetSevenDayReward();
        Data().ModifyAchievementData(3, true, 4);
        Data().AddChapterMonsterInfo(1001, 20, 21);
        Data().SaveCompleteChapter(1002, 2);
        Data().SetSlashAdsABTest(EABTest::TestD);
        // Some changes wait for a later write, as FinishLogin does, so without this the texts that
        // callers take next could lack them.
        Data().SyncGameData();
    }

    // Loads again without restarting the engine, which is quick enough to do thousands of times.
    static bool LoadAgain() {
        // The node is fetched while the old manager still exists. The new manager goes onto the
        // same node and replaces the old one in Managers before Load is called.
        Node& node = Data().GetNode();
        Data().Destroy();
        Use<Managers>().gameData = &node.Add<GameDataManager>();
        return Data().Load();
    }

    // Loads `good` with `damage` done to it, and plays a little. Whatever is set aside must be what was stored, and a
    // record that is set aside must not have touched the others.
    void ExpectToSurvive(const std::map<std::string, std::string>& good, const std::string& key,
                         const std::function<void()>& damage) {
        // This also removes copies set aside in an earlier round, so a new copy gets the number 1
        // again and the checks below can rely on that suffix.
        Store().DeleteAll();
        for (const auto& [name, text] : good) Store().SetString(name, text);
        damage();
        // Read before the load, which may move the record or write it anew.
        const std::string damaged = Store().GetString(key);
        const bool haveData = LoadAgain();

        // Damage can leave a record that still parses, so a missing copy is no failure here.
        // Callers judge the total in setAside instead.
        if (Store().Has(key + ".damaged-1")) {
            ++setAside;
            EXPECT_EQ(Store().GetString(key + ".damaged-1"), damaged);
        }
        for (const auto& [name, text] : good) {
            if (name == key) continue;
            // The load gave up the profile, so even the undamaged records must be found under
            // their first suffix rather than be lost to the new profile.
            if (!haveData) {
                EXPECT_EQ(Store().GetString(name + ".damaged-1"), text) << name;
            } else if (key != "h" && name != "h") {
                // A wrong date in V3 may pay out or start a new day, so only the others must leave no trace.
                EXPECT_EQ(Store().GetString(name), text) << name;
            }
        }
        // Damage outside h must neither end the profile nor change the main record.
        if (key != "h") {
            EXPECT_EQ(Store().GetString("h"), good.at("h"));
        }
        // A damaged id may parse and yet name nothing, so the current skin and weapon must still
        // be found in their tables.
        EXPECT_TRUE(Tables().PlayerConfig().GetItem(Data().CurSkinId()));
        EXPECT_TRUE(Tables().WeaponConfig().GetItem(Data().CurWeaponId()));
        // The results from here on are not compared. The calls only have to get through on
        // whatever values the load accepted.
        Data().GetBattlePlayerDatas();
        Data().GetGoldEggOutput();
        Data().AddMatchTime(10, true);
        Data().ModifyRobotId(true, 2);
        // Losing focus also saves, so the accepted values have to survive being written as well as
        // being read.
        Data().OnAppFocus(false, 0);
        Data().OnAppFocus(true, 0);
        Engine::Current().Tick();
    }

    // Rounds in which the damaged record was set aside. Each test gets a fresh fixture, so it
    // counts within one test.
    int setAside = 0;
};

// The managers run here without a Load. Writing in this state could replace a stored profile with
// defaults, so no key may appear, whatever Play changes.
TEST_F(SaveTest, BeforeTheLoadNothingIsKnownAndNothingIsWritten) {
    test::StartDataManagers();
    Global::StartUp().IsCheckTimeFinished = true;
    Play();
    // Eleven seconds outlast the ten-second save interval, so a periodic save would have had its
    // chance.
    RunFor(11);
    Away(100);
    for (std::string_view key : GameDataInfo::KEYS) EXPECT_FALSE(Store().Has(key)) << key;
    EXPECT_EQ(Data().CurSkinId(), Tables().PlayerConfig().GetDefaultSkin());
    EXPECT_EQ(Data().CurWeaponId(), Tables().WeaponConfig().GetDefaultWeapon());
    // Before a load this reads true, although a first launch gives false, as the next test shows.
    EXPECT_TRUE(Data().SelectSkinClicked());
    EXPECT_FALSE(Data().IsMergeSkinUnlocked() || Data().IsRpgBattleOpened() || Data().CanShowGachaInGameOver());
}

TEST_F(SaveTest, TheFirstLaunchStartsAProfileAndWritesEveryRecord) {
    Store().SetString("f", "obsolete");
    Store().SetString("g", "");
    Store().SetString("h", "");
    // Launch returns false when it had to start a new profile, and true when it loaded one.
    EXPECT_FALSE(Launch());

    for (const auto& [key, text] : Texts()) EXPECT_THAT(text, Not(IsEmpty())) << key;
    // The old key f is cleaned up, while g is left in place.
    EXPECT_FALSE(Store().Has("f"));
    EXPECT_TRUE(Store().Has("g"));
    // MatchesRegex has to match the whole string, so the id is exactly 32 lower-case hexadecimal
    // digits.
    EXPECT_THAT(Data().UserId(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Data().UserCreateTime(), "2026-03-02T10:00:00.000Z");
    EXPECT_EQ(Data().UserName(), "Hero");
    EXPECT_THAT(Data().OwnedSkins(), ElementsAre(RoleInfo{2, 0}));
    EXPECT_THAT(Data().FreeRoles(), ElementsAre(2));
    EXPECT_THAT(Data().OwnedWeapons(), ElementsAre(1));
    EXPECT_TRUE(Data().HaveWeaponToForge());
    EXPECT_FALSE(Data().SelectSkinClicked() || Data().RpgBattleClicked());
    EXPECT_EQ(Data().CurrentStamina(), 3);
    EXPECT_EQ(Info().v11_newerSlashCD, 20);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SaveTest, AProfileComesBackAsItWasLeft) {
    Launch();
    Play();
    const auto saved = Texts();
    EXPECT_TRUE(Launch());
    // Comparing whole texts also catches a change in fields that have no getter check below.
    EXPECT_EQ(Texts(), saved);
    EXPECT_EQ(Data().Gold(), BigNumber("123456789012345678901234567890"));
    EXPECT_EQ(Data().GetNextMergeId(5), 6);
    // Play stored skin 20 and weapon 21 for a chapter. Asking for skin 21 shows that the two kinds
    // of id are kept apart.
    EXPECT_TRUE(Data().IsChapterUseSkin(20) && Data().IsChapterUseWeapon(21) && !Data().IsChapterUseSkin(21));
    EXPECT_EQ(Data().MaxUnlockIOLevel(), 0) << "it is worked out once, and not again from the 12 stars";
}

TEST_F(SaveTest, AProfileWithOnlyV3IsAnOldHand) {
    // Each pair gives the stars in the old record and the level expected from them: 10 and 12 both
    // give 1, and 35 gives 3.
    for (const auto& [stars, scene] : {std::pair(12, 1), {10, 1}, {35, 3}}) {
        Store().DeleteAll();
        Launch();
        Info().v3_star = stars;
        Info().matchCount = 9;
        Data().SyncGameData();
        // KEYS begins with h, so skipping the first entry deletes the eight newer records and
        // leaves V3 alone.
        for (std::string_view key : std::span(GameDataInfo::KEYS).subspan(1)) Store().Delete(key);

        EXPECT_TRUE(Launch());
        EXPECT_EQ(Data().MaxUnlockIOLevel(), scene);
    }
    // The checks from here on see the profile of the last pair, the one with 35 stars.
    for (const auto& [key, text] : Texts()) EXPECT_THAT(text, Not(IsEmpty())) << key;
    const Bytes flags = StoredBytes("i");
    // Counts the bytes equal to 1 among the first 17 of the record, so 13 flags must be set for a
    // player who is not new.
    EXPECT_EQ(std::count(flags.begin(), flags.begin() + 17, 1), 13);
    EXPECT_EQ(Data().SkinSpeakIndex(), 3);
    EXPECT_TRUE(Data().RpgBattleClicked() && Data().UpgradeSkillClicked());
    EXPECT_EQ(Info().v8_realMatchCount, 9);
    // A new profile starts with 20 here, as the first-launch test checks, but an old player gets
    // 0.
    EXPECT_EQ(Info().v11_newerSlashCD, 0);
    EXPECT_EQ(Data().CurChapter(), 1001);
    EXPECT_EQ(Data().BattleBuffABTest(), EABTest::None);
}

TEST_F(SaveTest, TheLoadAgesTheOldTimersAndEasesTheRobots) {
    Launch();
    // Both timers start at 100 and 250 seconds pass. The first stops at 0, while the second runs
    // on to 100 - 250 = -150.
    Info().curLockWeapon.remainTime = Info().watchWeaponAdRemainTime = 100;
    Info().curRobotId = 8;
    ComeBackAfter(250);
    EXPECT_EQ(Info().curLockWeapon.remainTime, 0);
    EXPECT_EQ(Data().WatchWeaponAdRemainTime(), -150);
    EXPECT_EQ(Data().CurRobotId(), 3);
    EXPECT_TRUE(log.Contains("move robot id 3"));
    Launch();
    // Each load eases the id again: the first took it from 8 to 3, and this one takes it from 3 to
    // 1.
    EXPECT_EQ(Data().CurRobotId(), 1);
}

TEST_F(SaveTest, ATestersProfileHasEverything) {
    // The switches are set before Launch because the load is what applies them.
    switches = {"innerTest", "unlockedAllSkin", "unlockedAllWeapon"};
    Launch();
    for (int id : Tables().PlayerConfig().GetIdLst()) EXPECT_TRUE(Data().IsRoleUnlocked(id)) << id;
    for (int id : Tables().WeaponConfig().GetIdLst()) EXPECT_TRUE(Data().IsWeaponUnlocked(id)) << id;
    EXPECT_EQ(Data().Gold().IntLength(), 42);
    // With every weapon unlocked none is left to forge, which is reported as -1.
    EXPECT_EQ(Data().ForgingWeaponId(), -1);
    EXPECT_FALSE(Data().IsRoleCanMerge(Data().OwnedSkins().back().id));
    EXPECT_TRUE(Data().SelectSceneClicked() && Data().RpgBattleClicked() && Data().IsUpgradeSkillOpend());
}

TEST_F(SaveTest, VolumesSurviveAPauseAndALoadThatIsCutShort) {
    Launch();
    Data().SetMusicVolume(0.25f);
    // A negative volume is held at 0, as the check after the launches shows.
    Data().SetAudioVolume(-3);
    Data().PauseGame();
    // The second pause must not remember the silence of the first as the volume to restore, or
    // ResumeGame would bring back 0 instead of 1.
    Data().PauseGame();
    EXPECT_EQ(Data().PlayerVolume(), 0);
    // Saving in the middle of a pause must not make the silence permanent.
    Data().SyncGameData();
    Data().ResumeGame();
    EXPECT_EQ(Data().PlayerVolume(), 1);

    // Only the saves inside the load run between these two.
    Launch();
    Launch();
    EXPECT_EQ(Data().MusicVolume(), 0.25f);
    EXPECT_EQ(Data().AudioVolume(), 0);
    EXPECT_EQ(Data().PlayerVolume(), 1);
    switches = {"zizivuvRecord"};
    // This switch makes the load set the music to 0, in spite of the stored 0.25.
    Launch();
    EXPECT_EQ(Data().MusicVolume(), 0);
}

TEST_F(SaveTest, EachChangeWritesItsOwnRecordsAndNoOthers) {
    Launch();
    OwnCharacters(2);
    GameDataManager& data = Data();
    const std::string all = "hijklmnop";
    // Each row holds the keys that a change must write. The rows run in order on one profile, so a
    // row may rest on those before it: ModifyHighRank(4) writes h the first time and nothing when
    // repeated, and SaveCompleteChapter(1001, 2) writes nothing because level 3 is already stored.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"h", [&] { data.ModifyGold(BigNumber(5), GoldSource::Default, true); }},
        {"h", [&] { data.ModifyStar(0, StarSource::Game); }},
        {"h", [&] { data.UnlockedRole(3); }},
        {"h", [&] { data.StartForgeWeaponTime(10); }},
        {"hi", [&] { data.SetForgingWeaponRemainTime(0); }},
        {"h", [&] { data.ModifySelectScene(1); }},
        {"", [&] { data.ModifySelectScene(1); }},
        {"h", [&] { data.ModifyHighRank(4); }},
        {"", [&] { data.ModifyHighRank(4); }},
        {"h", [&] { data.ModifyOpenVibrate(); }},
        {"h", [&] { data.IncreaseWatchVideoTime(); }},
        {"i", [&] { data.SetSkinEggClicked(true); }},
        {"", [&] { data.SetSkinEggClicked(true); }},
        {"i", [&] { data.SetSkinEggUse(true); }},
        {"i", [&] { data.SetSkinSpeakIndex(2); }},
        {"", [&] { data.SetSkinSpeakIndex(0); }},
        {"", [&] { data.SetMergeSpeedUpBuffRemainTime(5); }},
        {"i", [&] { data.SetMergeSpeedUpBuffRemainTime(0); }},
        {"j", [&] { data.IncreaseShowMergeEggTime(); }},
        {"l", [&] { data.AddActivityWeapon(61); }},
        {"", [&] { data.AddActivityWeapon(61); }},
        {"l", [&] { data.GetSevenDayReward(); }},
        {"m", [&] { data.AddGachaSkin(71); }},
        {"m", [&] { data.AddAchievement(AchievementType::WatchAd, 7); }},
        {"m", [&] { data.SetBattleTimeABTest(EABTest::TestB); }},
        {"n", [&] { data.SetRpgBattleClicked(true); }},
        {"n", [&] { data.CostStamina(); }},
        {"n", [&] { data.SaveCompleteChapter(1001, 3); }},
        {"", [&] { data.SaveCompleteChapter(1001, 2); }},
        {"n", [&] { data.UpgradeSkill(102); }},
        {"p", [&] { data.SetSlashAdsABTest(EABTest::TestA); }},
        {all, [&] { data.EquipSkin(3); }},
        {"", [&] { data.EquipSkin(3); }},
        {all, [&] { data.ModifyUserName("Mossbeard"); }},
        {"", [&] { data.ModifyUserName("Mossbeard"); }},
        {"", [&] { data.ModifyUserName(""); }},
        {all, [&] { data.AddMatchTime(1, true); }},
        {all, [&] { data.ModifyMaxLength(20); }},
        {all, [&] { data.FinishGuide(1); }},
    };
    // Subtracting the start of the array gives the index of the row, which tells repeated calls
    // apart in a failure.
    for (const auto& change : changes) EXPECT_EQ(Written(change.second), change.first) << "row " << &change - changes;
}

TEST_F(SaveTest, WhatIsUnsavedGoesOutEveryTenSecondsAndWhenFocusIsLost) {
    Launch();
    Data().FinishLogin();
    EXPECT_EQ(Written([&] { RunFor(9); }), "");
    // Together with the nine seconds above this makes 10.5, just past the interval, so the login
    // must be stored before the next launch.
    RunFor(1.5f);
    Launch();
    EXPECT_EQ(Data().LoginTimes(), 1);

    Data().FinishLogin();
    // No time passes after FinishLogin, so only the loss of focus can have saved the second login.
    Engine::Current().SetFocus(false);
    EXPECT_FALSE(Store().HasUnsavedChanges());
    Launch();
    EXPECT_EQ(Data().LoginTimes(), 2);
}

TEST_F(SaveTest, NoNameThatIsAcceptedCanStopAFinishedGameFromSaving) {
    Launch();
    // A refused name leaves "Hero" in place. Counting down from the capacity therefore stops at
    // the longest name that is accepted.
    for (size_t length = RecordStore::CAPACITY; Data().UserName() == "Hero"; --length) {
        Data().ModifyUserName(std::string(length, 'x'));
    }
    // Makes sure that the limit is not so low that the rest of the test would prove nothing.
    EXPECT_GT(Data().UserName().size(), 7000u);
    OwnCharacters(Data().TotalSkinsCount());
    OwnBlades(Data().TotalOpenedWeapon());
    // From here the other lists and numbers are filled up too, so that the long name has to share
    // its record with a very advanced game.
    Data().UpdateFreeRoles(std::vector(100, 2));
    for (int id : Tables().RobotConfig().GetIdLst()) Info().robotInfos.push_back({id, 1});
    Info().v3_gold = Info().v3_storedGold = BigNumber(std::string(100, '9'));
    EXPECT_EQ(Written([] { Data().SyncGameData(); }), "hijklmnop");
}

TEST_F(SaveTest, ARecordThatIsTooLongKeepsItsTextAndTheOthersAreWritten) {
    Launch();
    // Three thousand entries are more than h can hold. The eight other records must still be
    // written, and exactly one error must name h.
    Data().UpdateFreeRoles(std::vector(3000, 2));
    EXPECT_EQ(Written([] { Data().SyncGameData(); }), "ijklmnop");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("\"h\" is not saved")));
}

TEST_F(SaveTest, AnUnreadableProfileIsKeptWholeAndANewOneStarts) {
    // The second pass ruins the profile that the first pass started, so its copies must take the
    // next free number.
    for (const std::string suffix : {".damaged-1", ".damaged-2"}) {
        Launch();
        Play();
        // The suffix makes the broken text differ between passes, so the last check can tell that
        // the first copy was not overwritten.
        Store().SetString("h", "not Base64!" + suffix);
        const auto left = Texts();

        EXPECT_FALSE(Launch());
        for (const auto& [key, text] : left) EXPECT_EQ(Store().GetString(key + suffix), text) << key;
        EXPECT_EQ(Data().Gold(), 0);
        EXPECT_EQ(Data().CurChapter(), 1001);
        EXPECT_THAT(Data().GetActivitySkins(), IsEmpty());
    }
    EXPECT_EQ(Store().GetString("h.damaged-1"), "not Base64!.damaged-1");
}

TEST_F(SaveTest, ARecordCutShortAnywhereIsSetAsideAndTheOthersAreIntact) {
    Launch();
    Play();
    const auto good = Texts();
    // The cuts are made in the decoded bytes and not in the text, so that the reader of the record
    // itself meets the early end.
    std::map<std::string, Bytes> records;
    for (const auto& [key, text] : good) records[key] = StoredBytes(key);

    int cuts = 0;
    for (const auto& [key, bytes] : records) {
        // Tries each proper prefix: a record of 10 bytes gives 9 cuts, from length 1 to 9. The
        // loops stop at the first failure to keep the output short.
        for (size_t length = 1; length < bytes.size() && !HasFailure(); ++length, ++cuts) {
            SCOPED_TRACE(key + " cut to " + std::to_string(length));
            ExpectToSurvive(good, key, [&] { StoreBytes(key, Bytes(bytes.begin(), bytes.begin() + length)); });
        }
    }
    // Every cut must have been noticed, so no prefix of a record may pass for a complete one.
    EXPECT_EQ(setAside, cuts);
}

TEST_F(SaveTest, TheGameStartsAfterAnyMutationOrJunk) {
    Launch();
    Play();
    const auto good = Texts();
    // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    RandomSource random(7);
    // Range leaves out its upper bound, so the list's size gives a valid index. The list must not
    // be empty.
    const auto anyIndex = [&](const auto& list) { return random.Range(0, static_cast<int>(list.size())); };
    const auto anyByte = [&] { return static_cast<uint8_t>(random.Range(0, 256)); };

    for (int round = 0; round < 1200 && !HasFailure(); ++round) {
        // Half of the damage goes to V3, which has half of the bytes.
        const std::string key(GameDataInfo::KEYS[round % 2 ? anyIndex(GameDataInfo::KEYS) : 0]);
        SCOPED_TRACE(round);
        ExpectToSurvive(good, key, [&] {
            Bytes bytes = StoredBytes(key);
            std::string text = good.at(key);
            // Out of five rounds, one changes a character of the text, one replaces the bytes with
            // 1 to 399 random ones, and three change a single byte.
            if (round % 5 == 0) {
                // The values run from 1 to 127, which leaves out the zero character.
                text[anyIndex(text)] = static_cast<char>(random.Range(1, 128));
                return Store().SetString(key, text);
            }
            if (round % 5 == 1) {
                bytes.resize(random.Range(1, 400));
                std::ranges::generate(bytes, anyByte);
            }
            bytes[anyIndex(bytes)] = anyByte();
            StoreBytes(key, bytes);
        });
    }
    // Many mutations still parse and are loaded as they are. This only makes sure that enough of
    // them reached the path that sets records aside.
    EXPECT_GT(setAside, 200);
}

TEST_F(SaveTest, OnAFullDiskPlayGoesOnAndTheEarlierSaveStays) {
    Launch();
    Data().ModifyGold(BigNumber(100), GoldSource::Default, true);
    // Lets the 100 gold reach the disk before it fills up.
    Tick();
    {
        const test::FullDisk full;
        Data().ModifyGold(BigNumber(50), GoldSource::Default, true);
        RunFor(12);
        Away(5);
        EXPECT_EQ(Data().Gold(), 150);
        EXPECT_GT(Data().StoredGold(), 0);
        EXPECT_TRUE(Launch()) << "the game also starts on a full disk";
        // The 150 existed only in memory. The failed writes must have left the earlier save whole.
        EXPECT_EQ(Data().Gold(), 100);
        // Restarting while the disk is still full keeps the running game from writing its state
        // once there is room again.
        Restart();
    }
    EXPECT_TRUE(Launch());
    EXPECT_EQ(Data().Gold(), 100);
}

using LongSaveTest = SaveTest;

// Each tick adds one to a counter in five records, so they agree only if ticks are saved whole.
TEST_F(LongSaveTest, AGameKilledAtAnyMomentLoadsOneWholeTick) {
    // Each round forks a game that saves on every tick, kills it after a random delay and loads
    // what it left. The profile carries over between rounds, so the counters keep growing.
    RandomSource random(11);
    int reached = 0;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        Restart();
        int loading[2];
        ASSERT_EQ(pipe(loading), 0);
        const pid_t game = fork();
        if (game == 0) {
            test::StartDataManagers();
            // The parent's read ends when the last write end closes, so this tells it that the
            // managers are up and the load is about to begin.
            close(loading[1]);
            Data().Load();
            // The child must never leave this loop, or it would go on to run the rest of the tests
            // as a second process.
            while (true) {
                Data().ModifyGold(BigNumber(1), GoldSource::Default, true);
                Data().IncreaseShowMergeEggTime();
                Data().IncreaseExtraGoldCount();
                Data().SetSceneConfigIndex(Data().GetSceneConfigIndex() + 1);
                Data().SaveCompleteChapter(1001, Data().CurChapterLevel() + 1);
                Engine::Current().Tick();
            }
        }
        // The parent has to close its own write end first, otherwise the read below would never
        // see the end of the pipe.
        close(loading[1]);
        char unused;
        EXPECT_EQ(read(loading[0], &unused, 1), 0);
        close(loading[0]);
        // A delay of up to 20 milliseconds lets the kill fall into the load, a tick or a write.
        usleep(random.Range(0, 20'000));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_EQ(WTERMSIG(status), SIGKILL);

        // In the first round the game may die before it has stored any profile, so only there may
        // Launch return false.
        EXPECT_TRUE(Launch() || round == 0);
        const int ticks = Data().CurChapterLevel();
        // The exchange stores the new count and returns the old one, so a later round may not fall
        // behind an earlier one.
        EXPECT_GE(ticks, std::exchange(reached, ticks));
        EXPECT_EQ(Data().Gold(), ticks);
        EXPECT_EQ(Data().DailyShowMergeEggTime(), ticks);
        EXPECT_EQ(Data().ExtraGoldCount(), ticks);
        // This counter starts at -1, so it stays one behind the others.
        EXPECT_EQ(Data().GetSceneConfigIndex(), ticks - 1);
    }
    // More than one tick per round on average shows that the kills did not all come before the
    // first save.
    EXPECT_GT(reached, 200);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game

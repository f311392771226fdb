/*
 * Follows the game from the launcher through consent, loading and the first screen to its
 * shutdown, mostly through the driver, which taps, waits and restarts like a player. Nothing may
 * run or connect before the consent; after it the managers start up and the saved data is read,
 * and only then may the autosave work. Many tests check this order by time limits or by log lines.
 * The rest look at what start-up leaves behind in the global state: camera, light, listener,
 * sign-in rewards, selected arena and sounds. Enter brings the game to a playable state and can
 * take a callback that changes the player data.
 */
#include <gmock/gmock.h>

#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "config/constants/define_constant.h"
#include "config/constants/define_ui_name.h"
#include "config/features/sevenday_config.h"
#include "core/camera/follow_camera.h"
#include "core/entity/base_entity.h"
#include "core/startup/global_root.h"
#include "data/info/game_data_info.h"
#include "drive/paths.h"
#include "engine/net/network.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "framework/audio/audio_item.h"
#include "framework/windows/ui_manager.h"
#include "game_start.h"
#include "support/fakes/analytics_recorder.h"
#include "support/fakes/loopback_server.h"
#include "support/fakes/table_rows.h"
#include "support/fixtures/engine_test.h"
#include "support/fixtures/game_test.h"

using namespace engine;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LauncherTest = test::EngineTest;
using StartUpTest = test::GameTest;

TEST_F(LauncherTest, TheProcessorDecidesTheFrameRate) {
    // 1800 is the lowest value that gets 60 frames, so its neighbour 1799 tests the border from
    // below.
    for (const auto& [megahertz, frameRate] : {std::pair{1800, 60}, {1799, 30}}) {
        settings.processorMegahertz = megahertz;
        Restart();
        StartGame();
        EXPECT_EQ(Time::FrameRate(), frameRate);
        EXPECT_FLOAT_EQ(DefineConstant::FRAME_INTERVAL(), 1.0f / static_cast<float>(frameRate));
    }
}

TEST_F(StartUpTest, NothingRunsBeforeTheConsentAndRefusingOnlyShowsAHint) {
    test::LoopbackServer server;
    // Gives the game something to connect to. Otherwise a count of 0 connections would show
    // nothing, as a start without this address makes none even after the consent.
    driver.options.settings["remoteConfigUrl"] = server.Url();
    driver.Run(
        "tap Btn_disagree\n wait 0.8\n tap Btn_disagree\n until PrivacyPolicy/tip 0\n gone PrivacyPolicy/tip 0.4");
    // Neither 20 seconds of waiting nor a long absence may stand in for the consent: the button
    // has to be there still, at once.
    driver.Run("wait 20\n away 600\n until Btn_agree 0");
    EXPECT_FALSE(Global::ConfigManager());
    EXPECT_FALSE(Global::SDKManager());
    EXPECT_EQ(Use<Network>().ConnectionCount(), 0);

    driver.Tap("Btn_agree");
    EXPECT_TRUE(driver.WaitFor([] { return Use<Network>().ConnectionCount() > 0; }, 2));
}

TEST_F(StartUpTest, OnlyAFirstStartAsksForConsentAndRegistersThePlayer) {
    driver.Start();
    const auto first = test::AnalyticsRecorder::Install();
    driver.EnterGame();
    // The start with the consent reports a registration as well as a login; the start after it may
    // report only the login.
    EXPECT_THAT(first->events, testing::IsSupersetOf({"regist", "login", "game_uid no permission"}));
    EXPECT_EQ(Use<Network>().ConnectionCount(), 0);

    // Nothing is tapped: start-up waits for neither the consent nor the start button.
    driver.Start();
    const auto second = test::AnalyticsRecorder::Install();
    driver.Until("btn_gamestart", 3.2f);
    EXPECT_TRUE(Global::StartUp().IsMainSceneReached);
    EXPECT_THAT(second->events, testing::AllOf(Contains("login"), testing::Not(Contains("regist"))));
    EXPECT_EQ(Data().LoginTimes(), 2);
}

TEST_F(StartUpTest, TheStoreChannelShowsItsLogoFirstAndLeavesLater) {
    struct Case {
        const char* channel;
        bool hasStoreLogo;
        float consentSeconds;
        float leaveSeconds;
    };
    // The times add up to when play begins: 1 + 2 + 0.5 = 3.5 seconds for the first channel and 3
    // + 2 + 2 = 7 for the second.
    for (const Case& test : {Case{"0", false, 1, 0.5f}, Case{"10", true, 3, 2}}) {
        driver.options.settings["channelId"] = test.channel;
        driver.Run("restart\n wait 0.4");
        EXPECT_EQ(drive::FindVisible("img_taptap") != nullptr, test.hasStoreLogo);
        EXPECT_EQ(drive::FindVisible("img_logo") != nullptr, !test.hasStoreLogo);
        // Either condition will do, because a player who has agreed before is not shown the button
        // again.
        ASSERT_TRUE(driver.WaitFor([] { return Global::StartUp().IsPrivcyAgree || drive::FindVisible("Btn_agree"); }));
        // The clock counts from the restart, not from the start of the test, so the second case is
        // not late by the length of the first.
        EXPECT_NEAR(Time::Now(), test.consentSeconds, 0.15);

        driver.EnterGame();
        EXPECT_NEAR(Time::Now(), test.consentSeconds + 2 + test.leaveSeconds, 0.4);
        EXPECT_FALSE(drive::FindVisible("ui_panel_logo"));
    }
}

TEST_F(StartUpTest, AManagerThatHoldsTheStartUpIsNamed) {
    test::LoopbackServer server;
    server.Hang("/1.0.0/globalconfig.bytes");
    driver.options.settings["remoteConfigUrl"] = server.Url();
    // The start button still comes within 3 seconds although the configuration never arrives. The
    // further 9 seconds leave time for the warning, which must name the manager that is stuck and
    // not one that merely comes along with it.
    driver.Run("tap Btn_agree\n until btn_gamestart 3\n wait 9");
    EXPECT_TRUE(log.Contains("still waiting for ConfigManager"));
    EXPECT_FALSE(log.Contains("still waiting for AudioManager"));
    EXPECT_FALSE(Data().IsLoaded());
}

TEST_F(StartUpTest, TheAutosaveIsHeldBackUntilTheSaveHasBeenRead) {
    // Loading logs, which lets us look in while it is under way.
    std::vector<bool> gateWhileLoading;
    const LogListener listener([&](LogLevel, std::string_view line) {
        if (line.starts_with("max unlock io level")) gateWhileLoading.push_back(Global::IsCheckTimeFinished());
    });
    driver.options.settings["enableLog"] = "true";
    Enter();
    // Exactly one entry is required, so the test also fails if the line was never seen and the
    // gate never looked at.
    EXPECT_THAT(gateWhileLoading, ElementsAre(false));
    EXPECT_TRUE(Global::IsCheckTimeFinished());
}

TEST_F(StartUpTest, TheManagersHearOfTimeAwayAndOfTheEnd) {
    Enter([](GameDataManager& data) { data.SetMusicVolume(0.25f); });
    EXPECT_EQ(Data().MusicVolume(), 0.25f) << "closing the game saves what was unsaved";

    ASSERT_TRUE(Data().StartForgeWeaponTime(1'000'000));
    driver.Away(600);
    // The 600 seconds away count towards the forging, with one second of tolerance: at most
    // 999,401 may be left.
    EXPECT_LE(Data().ForgingWeaponRemainTime(), 1'000'000 - 599);
    EXPECT_TRUE(Global::IsCheckTimeFinished());

    // Taken while the root still exists, so that the manager can be asked about its canvas after
    // the shutdown.
    const Handle<framework::UIManager> windows = Global::UIManager();
    Use<Scene>().FindComponent<GlobalRoot>()->Destroy();
    // Destroy only marks the root; this carries the destruction out now, without another frame.
    Use<Scene>().DestroyPending();
    EXPECT_FALSE(Global::ConfigManager()->IsInitialized());
    EXPECT_FALSE(windows->UiCanvas());
}

TEST_F(StartUpTest, EachAbsenceIsMeasuredFromItsOwnLossOfFocus) {
    Enter();
    MatchManager& arena = *Global::MatchManager();
    arena.PrepareMatch();
    ASSERT_TRUE(driver.WaitFor(
        [] { return drive::FindVisible("ui_game_info") && Global::MatchManager()->Match()->IsStart(); }));
    // A match ends after two minutes away.
    driver.Run("away 119\n away 119\n wait 5\n gone ui_game_over 0\n away 120\n until ui_game_over 10");
}

TEST_F(StartUpTest, TheBootClockStandsStillInAPause) {
    Enter();
    const float before = Global::BootTime();
    driver.Wait(1);
    Data().PauseGame();
    driver.Wait(5);
    // Six seconds pass, but the five in the pause do not count.
    EXPECT_NEAR(Global::BootTime() - before, 1, 0.05);
}

TEST_F(StartUpTest, TheCameraTheLightAndTheEarsOutliveTheBootScene) {
    Enter();
    EXPECT_TRUE(Use<Global::State>().camera);
    EXPECT_TRUE(Use<Global::State>().light);

    driver.Wait(1);
    Global::LocalPlayer()->SetPosition({7, 0, 9});
    driver.Tick();
    // Without a target of its own the listener goes with the player, here to within half a unit;
    // once a target is set it must stand exactly there.
    EXPECT_LT(glm::distance(drive::Require("Launcher/listener").Position(), Vec3(7, 0, 9)), 0.5f);

    Node& bell = Node::Create("bell");
    bell.SetPosition({3, 4, 5});
    Global::SetListenerTarget(&bell);
    driver.Tick();
    EXPECT_EQ(drive::Require("Launcher/listener").Position(), Vec3(3, 4, 5));
}

// The count is stored before the start, which then hands out the rewards due. A count of 1 gives
// one skin; a count of 7 gives no more than two skins and two blades, whose ids are 61 and 62 in
// both lists.
TEST_F(StartUpTest, TheFirstFourSignInDaysAreGivenAgainAtEachStart) {
    Enter([](GameDataManager& data) { data.DataInfo()->v7_sevenDayCount = 1; });
    EXPECT_THAT(Data().GetActivitySkins(), ElementsAre(61));
    EXPECT_THAT(Data().GetActivityWeapons(), IsEmpty());

    Enter([](GameDataManager& data) { data.DataInfo()->v7_sevenDayCount = 7; });
    EXPECT_THAT(Data().GetActivitySkins(), ElementsAre(61, 62));
    EXPECT_THAT(Data().GetActivityWeapons(), ElementsAre(61, 62));
}

TEST_F(StartUpTest, ASignInDayWithoutAProperRewardIsSkipped) {
    Enter();
    // Set only after entering, so that the start itself has not yet given the usual rewards. With
    // 7 days all the rows below are due, and a missing reward can only come from the row.
    Data().DataInfo()->v7_sevenDayCount = 7;
    const auto replay = [](std::vector<std::vector<std::vector<int>>> rewards) {
        std::vector<SevendayConfigItem> days(rewards.size());
        for (size_t i = 0; i < days.size(); ++i) days[i].reward = rewards[i];
        test::ReadRows(Global::ConfigManager()->SevendayConfig(), days);
        Global::CheckSevenDayReward();
    };
    replay({});
    // The first day has no reward, the second lacks an id, and the third holds two entries, of
    // which the skin in second place is not given. Only the fourth counts: it adds 63 to the
    // blades.
    replay({{}, {{3}}, {{1, 500}, {3, 61}}, {{4, 63}}});
    EXPECT_THAT(Data().GetActivitySkins(), IsEmpty());
    EXPECT_THAT(Data().GetActivityWeapons(), ElementsAre(63));
}

TEST_F(StartUpTest, TheRecordingBuildOpensEverything) {
    driver.options.settings["zizivuvRecord"] = "true";
    driver.options.groups = "BAC";
    Enter();
    EXPECT_EQ(Data().CurChapter(), 1050);
    EXPECT_GE(Data().CurrentStamina(), 10'000'000);
    // The buff test ends in A although the options above ask for BAC.
    EXPECT_EQ(Data().BattleBuffABTest(), EABTest::TestA);
}

TEST_F(StartUpTest, AnUnknownSelectionFallsBackOnAFixedArena) {
    Enter();
    EXPECT_EQ(Global::CurSelectedSceneId(), 1);
    Data().ModifySelectScene(999);
    // The fallback is 4, not the 1 that a new player has selected, so an unknown id is not simply
    // treated as no selection.
    EXPECT_EQ(Global::CurSelectedSceneId(), 4);
}

TEST_F(StartUpTest, LeavingAScreenLeadsToTheGachaOnlyWhenThatIsDue) {
    Enter();
    // The pass in which nothing is due has to come first, since clearing the wait is not undone.
    // CloseAll keeps a screen of the first pass from being counted in the second.
    for (const bool isDue : {false, true}) {
        if (isDue) Data().CleanGachaCD();
        Global::UIManager()->CloseAll();
        Global::CheckGachaState(DefineUIName::UI_UNLOCK_SKIN, {});
        EXPECT_EQ(Global::UIManager()->IsViewShowing(DefineUIName::UI_GAME_GACHA), isDue);
        EXPECT_EQ(Global::UIManager()->IsViewShowing(DefineUIName::UI_GAME_START), !isDue);
    }
}

TEST_F(StartUpTest, SoundsPlayOnlyAtAVolumeAboveNothing) {
    Enter();
    // Counts the audio items that hold a sound name, inactive ones included, under all roots of
    // the scene.
    const auto sounding = [] {
        int count = 0;
        for (const Node* root : Use<Scene>().Roots()) {
            for (const framework::AudioItem* item : root->GetAllInChildren<framework::AudioItem>(true)) {
                count += !item->AudioName().empty();
            }
        }
        return count;
    };
    const uint64_t pip = Global::PlayAudio(1);
    EXPECT_NE(pip, 0u);
    EXPECT_EQ(Global::PlayAudio(999), 0u) << "no such row";
    const int before = sounding();
    Global::PlayPlayerAudio(1);
    Global::PlayPlayerAudio(999);
    // Two calls but one more sound, as the second names a row that does not exist.
    EXPECT_EQ(sounding(), before + 1);
    Global::StopAudio(pip);
    // The pip was already part of the earlier count. Stopping it takes one away while the player's
    // sound goes on, which gives the same number again.
    EXPECT_EQ(sounding(), before);

    // The two volumes are separate: one governs PlayAudio, the other PlayPlayerAudio, so both are
    // set to 0 before the two ways of playing are tried by name.
    Data().SetAudioVolume(0);
    Data().SetPlayerVolume(0);
    EXPECT_EQ(Global::PlayAudio("voice_pip"), 0u);
    Global::PlayPlayerAudio("voice_pip");
    EXPECT_EQ(sounding(), before);
}

TEST(GameVersion, AlwaysHasThreeParts) {
    // A missing third part becomes 0, and a fourth is cut off.
    EXPECT_EQ(Global::FormatGameVersion("1.2"), "v1.2.0");
    EXPECT_EQ(Global::FormatGameVersion("1.2.3.4"), "v1.2.3");
}

}  // namespace

/*
 * Checks where the game takes its time from and what it does when that time cannot be had or does
 * not agree with the device. A local server plays the time service and a manual clock plays the
 * device, so both sides of each comparison are under the test's control. Ask fetches a stamp and
 * waits for the outcome, while Report hands an outcome straight to the root component that opens
 * the connecting window. The server check starts switched off, so tests that need a stamp turn it
 * on before they ask.
 */
#include "core/startup/global_root.h"
#include "core/time/sync_system.h"
#include "drive/paths.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "framework/settings/setting.h"
#include "support/child_process.h"
#include "support/fakes/loopback_server.h"
#include "support/fixtures/game_test.h"

using namespace engine;
using namespace game;
using State = ESyncRemoteState;

namespace {

constexpr int64_t SERVER_TIME = 1'772'500'000;
// The offset in seconds, 28800, which the game's clock adds to a UTC stamp to get local time.
constexpr int ZONE = 8 * 3600;

class TimeSourceTest : public test::GameTest {
protected:
    // The address, the settings and the offset are in place before Enter starts the game.
    TimeSourceTest() {
        server.Reply("/gettime", fmt::format(R"({{"code": 0, "obj": {{"unix_time": {}}}}})", SERVER_TIME));
        driver.options.settings["serverTimeHost"] = server.Url();
        driver.options.settings["enableLog"] = "true";
        driver.Clock().SetUtcOffset(ZONE);
        Enter();
    }

    // Uses None to mean that no answer has come yet. Frames are run just as long as that holds, so
    // an answer given during the call itself costs no game time.
    State Ask() {
        State state = State::None;
        SyncSystem::SyncServerTime([&state](State result) { state = result; });
        EXPECT_TRUE(test::Eventually([&] {
            if (state == State::None) driver.Tick();
            return state != State::None;
        }));
        return state;
    }

    void SetDeviceClock(double unixSeconds) {
        // The tick moves the clock on by one frame, so it is set one frame early and lands on the
        // requested second.
        driver.Clock().Set(unixSeconds - 1.0 / Time::FrameRate());
        driver.Tick();
    }

    static void Report(State state) { Use<Scene>().FindComponent<GlobalRoot>()->OnServerTimeSynced(state); }

    test::LoopbackServer server;
};

TEST_F(TimeSourceTest, AsShippedItIsTheDevicesLocalTimeAndAsksNobody) {
    SetDeviceClock(SERVER_TIME + 0.7);
    // The 0.7 s is rounded up, which gives the extra 1.
    EXPECT_EQ(Global::ServerTime(), SERVER_TIME + ZONE + 1);
    EXPECT_EQ(Ask(), State::Success);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TimeSourceTest, AFetchedStampKeepsTheClockFromFallingBehind) {
    SyncSystem::SetOpenServerCheck(true);
    ASSERT_EQ(Ask(), State::Success);
    // The check tolerates 900 s in either direction, limits included. The clock itself reads the
    // later of stamp and device: at -901 it stays on the stamp, at 901 it follows the device.
    for (const auto& [difference, passes] : {std::pair{-901, false}, {-900, true}, {900, true}, {901, false}}) {
        SetDeviceClock(SERVER_TIME + difference);
        EXPECT_EQ(SyncSystem::CheckTime(), passes) << difference;
        EXPECT_EQ(Global::ServerTime(), SERVER_TIME + ZONE + std::max(difference, 0));
    }

    SetDeviceClock(SERVER_TIME - 600);
    Data().PauseGame();
    driver.Wait(5.3f);
    // The clock runs on from the stamp even while the game is paused, and 5.3 s rounds to 5. With
    // the check off it is the device's again: -600 + 5.3 = -594.7, rounded to -595.
    EXPECT_EQ(Global::ServerTime(), SERVER_TIME + ZONE + 5);
    SyncSystem::SetOpenServerCheck(false);
    EXPECT_EQ(Global::ServerTime(), SERVER_TIME + ZONE - 595);
}

TEST_F(TimeSourceTest, EveryFailureIsReported) {
    SyncSystem::SetOpenServerCheck(true);
    // One reply is not JSON, one lacks the fields, and one holds the largest 64-bit integer, which
    // would overflow once the offset was added.
    for (const char* reply : {"<html>", "{}", R"({"obj": {"unix_time": 9223372036854775807}})"}) {
        server.Reply("/gettime", reply);
        EXPECT_EQ(Ask(), State::Failed) << reply;
    }
    framework::Setting::Override("serverTimeHost", "");
    EXPECT_EQ(Ask(), State::Failed);
    Use<Network>().SetReachable(false);
    EXPECT_EQ(Ask(), State::NetNotReachable);
    // The three bad replies account for all the requests, so the last two asks failed without
    // reaching the server.
    EXPECT_EQ(server.Requests().size(), 3u);

    Report(State::Failed);
    // A failed fetch is logged but does not hold the player back.
    EXPECT_TRUE(Global::IsCheckTimeFinished());
    EXPECT_TRUE(log.Contains("game_server_file_error"));
}

TEST_F(TimeSourceTest, TheConnectingWindowHoldsTheGameForThreeSeconds) {
    SyncSystem::SetOpenServerCheck(true);
    Report(State::NetNotReachable);
    driver.Run("until wnd_netError 1\n wait 2");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Global::IsCheckTimeFinished());
    EXPECT_TRUE(log.Contains("game_net_error"));

    // The device's clock is hours off. The window that stands changes its mind, and its three seconds start again.
    Report(Ask());
    // The window had already stood for 2 s. Another 2.8 s makes 4.8 s, well past three, so finding
    // it still open shows that the count began again with the second report.
    driver.Run("wait 2.8\n until wnd_timeError 0\n gone wnd_netError 0\n gone ui_connecting 0.3");
    EXPECT_FALSE(log.Contains("game_time_cheat"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Global::IsCheckTimeFinished());

    // Success means just that a stamp arrived. The device is still hours off, so the time window
    // opens, and this time the entry is logged because the window is a new one.
    Report(State::Success);
    driver.Until("wnd_timeError", 1);
    EXPECT_TRUE(log.Contains("game_time_cheat"));
}

}  // namespace

/*
 * Tests what the game learns about its device: identifiers, vibration and the version of the
 * build. Small local bridges stand in for the hardware and record or vary what they are asked for.
 * A restart within a test begins a new run, which shows what lasts and what is read again.
 */
#include "engine/scene/time.h"
#include "framework/device/device_manager.h"
#include "framework/device/version_info.h"
#include "support/fixtures/engine_test.h"

namespace framework {
namespace {

using namespace engine;

using Device = test::EngineTest;

TEST_F(Device, TheLocalDeviceHasALastingIdentifierAndTheFallbacks) {
    const std::string id = DeviceHelper::GetDeviceId();
    EXPECT_FALSE(id.empty());
    Restart();

    auto& manager = Node::Create("managers").Add<DeviceManager>();
    EXPECT_EQ(manager.DeviceId(), id);
    EXPECT_EQ(manager.DeviceIdfa(), "no permission");
    EXPECT_EQ(manager.GetDeviceInfo().brand, "unknown");
    EXPECT_FALSE(manager.GetDeviceInfo().system_version.empty());
}

TEST_F(Device, TheTelephonyIdentifierIsAskedForOnceAndNeverLogged) {
    struct Phone : LocalDeviceBridge {
        // Gives another number on each call, so two equal answers below prove that the bridge was
        // asked once.
        std::optional<std::string> TelephonyId() override { return std::to_string(next++); }
        int64_t next = 490154203237518;
    };
    DeviceHelper::SetBridge(std::make_unique<Phone>());

    EXPECT_EQ(DeviceHelper::GetDeviceIDFAorIMEI(), "490154203237518");
    EXPECT_EQ(DeviceHelper::GetDeviceIDFAorIMEI(), "490154203237518");
    // The call itself is logged, but the number must not appear in the log.
    EXPECT_TRUE(log.Contains("GetDeviceIDFAorIMEI"));
    EXPECT_FALSE(log.Contains("490154203237518"));
}

TEST_F(Device, OnePulsePerWindowOfGameTime) {
    struct Motor : LocalHaptics {
        void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
        std::vector<int> pulses;
    };
    auto& manager = Node::Create("managers").Add<DeviceManager>();
    auto motor = std::make_unique<Motor>();
    // Moving the pointer leaves the motor where it is, so this reference stays good for as long as
    // the manager keeps the motor.
    const std::vector<int>& pulses = motor->pulses;
    manager.SetHaptics(std::move(motor));
    manager.Initialize();

    manager.Vibrate(0.2f);
    RunFor(0.1f);
    // The pause adds a second of real time but no game time. Only 0.1 of the 0.2 seconds have
    // passed, and the second request gives no pulse.
    Time::SetScale(0);
    RunFor(1);
    manager.Vibrate(0.2f);
    EXPECT_EQ(pulses, std::vector{20});

    Time::SetScale(1);
    // Now 0.1 + 0.15 = 0.25 seconds of game time have passed, so the window is over.
    RunFor(0.15f);
    manager.Vibrate(0.2f);
    EXPECT_EQ(pulses, (std::vector{20, 20}));
}

TEST_F(Device, ReadsVersionTexts) {
    const struct {
        const char* text;
        const char* version;
        const char* build;
        // The three parts are weighted by 100, 10 and 1: 2.3.4 gives 234, and 1.10.0 gives 100 +
        // 100 + 0 = 200. A text without three numeric parts keeps its wording but counts as 0, and
        // without a second line both texts fall back.
        int number;
    } cases[] = {
        {" 2.3.4\r\n57\r\n", "2.3.4", "57", 234},
        {"1.10.0\n1", "1.10.0", "1", 200},
        {"2.3\n57", "2.3", "57", 0},
        {"1.2.x\n3", "1.2.x", "3", 0},
        {"2.3.4", "0.0.0", "0", 0},
    };
    for (const auto& [text, version, build, number] : cases) {
        const VersionInfo::Version parsed = VersionInfo::Parse(text);
        EXPECT_EQ(parsed.appVersion, version);
        EXPECT_EQ(parsed.buildNumber, build);
        EXPECT_EQ(parsed.appVersionNum, number) << text;
    }
}

TEST_F(Device, TheBuildWritesItsVersionAndAMissingOneIsEmpty) {
    EXPECT_GT(VersionInfo::GetAppVersionNum(), 0);
    // The new folder holds no version, and it takes effect with the restart. The texts are then
    // empty, unlike the 0.0.0 that parsing falls back to.
    settings.contentFolder = dataFolder.Path();
    Restart();
    EXPECT_EQ(VersionInfo::GetAppFullVerisonInfo(), "App:Build:");
    EXPECT_EQ(VersionInfo::GetAppVersionNum(), 0);
}

}  // namespace
}  // namespace framework

/*
 * Checks how the SDKs settle on a channel at start-up and what they do without one. Each test
 * prepares the platform, adjusts the row or the vendors and then calls InitSdks, in that order,
 * because the channel is settled there. The results are read from the manager's marks and from the
 * log.
 */
#include "platform/vendors/local_java_bridge.h"
#include "platform/vendors/vendors.h"
#include "platform_test.h"

namespace test {
namespace {

using namespace engine;
using namespace sdk;
using ChannelTest = PlatformTest;

TEST_F(ChannelTest, AChannelWithoutABackEndGoesByItsRow) {
    const struct {
        const char* mark;
        const char* resourceMark;
        bool showsContact;
    } cases[] = {{"Android_TapTap", "_tap", true},
                 {"m4399", "_yxdq", false},
                 {"Android_KuaiBao", "_bmh", true},
                 {"oppo", "", false}};
    // Each case prepares and starts the SDKs afresh. The last one shows a channel with no resource
    // mark and no contact information.
    for (const auto& [mark, resourceMark, showsContact] : cases) {
        Prepare();
        row.channelMark = mark;
        InitSdks(&row);
        EXPECT_EQ(Services().ChannelMainMark(), mark);
        EXPECT_EQ(Services().ChannelResourceMark(), resourceMark);
        EXPECT_EQ(Services().ShowContactInfo(), showsContact);
        EXPECT_TRUE(log.Contains(fmt::format("analytics: started for {}_AB", mark)));
        EXPECT_TRUE(
            log.Contains(fmt::format("crash reports: channel {}, version {}", mark, game::Global::GameVersion())));
    }
}

TEST_F(ChannelTest, AStoreWithABackEndIsAwaitedAndNamesTheChannel) {
    Prepare();
    // The bridge and the channel type must be set before InitSdks. The bridge's name becomes the
    // main mark, and analytics joins it to the row's mark.
    Use<Vendors>().java = std::make_shared<LocalJavaBridge>("m4399");
    row.channelType = 1;
    InitSdks(&row);
    EXPECT_EQ(Services().ChannelMainMark(), "m4399");
    EXPECT_TRUE(log.Contains("analytics: started for Android_TapTap_m4399"));

    Services().Login();
    Services().Logout();
    Services().DoChannelAction("OPPO_Link", "");
    // Leaves two frames for the answers to arrive before the log is read.
    Tick(2);
    for (const char* line : {"AndroidChannelSDK OnLogined", "AndroidChannelSDK OnLogout", "action OPPO_Link"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(ChannelTest, StartUpGoesOnWithoutTheChannelsRow) {
    Prepare();
    // A null row is logged, and the calls after it must still work: events reach analytics, while
    // no advertisement is loaded.
    InitSdks(nullptr);
    EXPECT_TRUE(log.Contains("no row for this build"));
    Services().Login();
    Services().ResetDawnMothAnalysisState();
    Services().SendEvent("login");
    EXPECT_TRUE(log.Contains("analytics: event login"));
    EXPECT_FALSE(Services().IsRewardAdLoaded(AdsPosType::Pos0));
}

}  // namespace
}  // namespace test

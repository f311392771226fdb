#pragma once

#include "config/general/channel_config.h"
#include "core/global.h"
#include "framework/device/device_manager.h"
#include "framework/settings/setting.h"
#include "platform/sdk_manager.h"
#include "support/fixtures/game_data_test.h"

namespace test {

// The player data and the platform services, without the rest of the game.
class PlatformTest : public GameDataTest {
protected:
    PlatformTest() { row.channelMark = "Android_TapTap"; }

    // Starts a run that stops short of InitSdks.
    void Prepare() {
        Launch();
        engine::Use<game::Managers>().device = &engine::Node::Create("device").Add<framework::DeviceManager>();
    }

    void InitSdks(const game::ChannelConfigItem* channel) {
        const auto isReady = std::make_shared<bool>(false);
        Services().InitSdks(channel, 0, "AB", [isReady] { *isReady = true; });
        ASSERT_TRUE(RunUntil([&] { return *isReady; }));
    }

    static sdk::SDKManager& Services() { return *game::Global::SDKManager(); }

    game::ChannelConfigItem row;
};

}  // namespace test

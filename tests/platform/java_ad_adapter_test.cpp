/*
 * Drives the advertisement manager through its Java adapter: placements load, show, report their
 * close and load again. The fixture installs the adapter before it registers the placements, and
 * Show collects what each close callback says in closes. Loading takes time, so tests wait with
 * BecomesReady before they show anything.
 */
#include <gmock/gmock.h>

#include "config/general/channel_config.h"
#include "platform/ads/ad_sdk_manager.h"
#include "platform/ads/ads.h"
#include "platform/ads/android_bridge_ad_sdk.h"
#include "platform/ads/network_ads_sdk.h"
#include "platform/ads/union_ad_sdk.h"
#include "support/fixtures/engine_test.h"

namespace test {
namespace {

using namespace sdk;
using testing::ElementsAre;

class JavaAdAdapterTest : public EngineTest {
protected:
    JavaAdAdapterTest() {
        Manager().InitAdSdk(adapter);
        // Index 1 is given twice on purpose; the first test expects the log to name the repeated
        // index.
        Manager().InitAds("app",
                          {{.index = 0, .adId = "video"}, {.index = 1, .adId = "page"}, {.index = 1, .adId = "twin"}});
    }

    static AdSdkManager& Manager() { return *AdSdkManager::Instance(); }
    bool Show(int index) {
        return Manager().Show(index, [this](bool seen) { closes.push_back(seen); });
    }
    bool BecomesReady(int index) {
        return RunUntil([=] { return Manager().IsAdLoaded(index); }, 0.2f);
    }

    std::shared_ptr<AndroidBridgeAdSdk> adapter = std::make_shared<AndroidBridgeAdSdk>();
    std::vector<bool> closes;
};

TEST_F(JavaAdAdapterTest, LoadsShowsAndLoadsAgain) {
    EXPECT_TRUE(log.Contains("The index is exists, please check index = 1"));
    EXPECT_FALSE(Show(0));
    ASSERT_TRUE(BecomesReady(0));
    EXPECT_FALSE(Show(7));
    EXPECT_TRUE(Show(0));
    Tick(2);
    // The two refused calls, one before loading and one for the unknown index 7, each reported
    // false. The true belongs to the one that was shown.
    EXPECT_THAT(closes, ElementsAre(false, false, true));
    EXPECT_FALSE(Manager().IsAdLoaded(0));
    EXPECT_TRUE(BecomesReady(0));
}

TEST_F(JavaAdAdapterTest, ARewardForAnAdvertisementThatNeverShowedDoesNotCount) {
    ASSERT_TRUE(BecomesReady(0));
    Show(0);
    // This separate object reports to the same adapter as the real placement. Its reward arrives
    // without a showing before it, so the close is passed on as not seen.
    Ads video(0, "video");
    video.SetListener(adapter.get());
    video.OnVerifyReward(1, 1, "gold");
    video.OnAdOption(JavaAdListener::OPTION_CLOSED);
    EXPECT_THAT(closes, ElementsAre(false));
}

TEST_F(JavaAdAdapterTest, AStuckPlacementIsLoadedAgain) {
    ASSERT_TRUE(BecomesReady(0));
    adapter->OnAdStateModify(0, "video", AdState::FAILED);
    adapter->OnAdStateModify(1, "page", AdState::SHOWING);
    // A failed placement is still empty after 9.5 s and loaded again by 10.5 s. One marked as
    // showing is left alone until the application regains focus.
    RunFor(9.5f);
    EXPECT_FALSE(Manager().IsAdLoaded(0));
    RunFor(1);
    EXPECT_TRUE(Manager().IsAdLoaded(0));
    EXPECT_FALSE(Manager().IsAdLoaded(1));
    Manager().OnAppFocus(1);
    EXPECT_TRUE(Manager().IsAdLoaded(0));
    EXPECT_TRUE(BecomesReady(1));

    // A callback that throws is logged, and its placement must load again all the same.
    Manager().Show(1, [](bool) { throw std::runtime_error("broken window"); });
    Tick(2);
    EXPECT_TRUE(log.Contains("option 1 broken window"));
    EXPECT_TRUE(BecomesReady(1));
}

TEST_F(JavaAdAdapterTest, WhatItHadAskedForDoesNotReachTheAdapterThatReplacesIt) {
    Manager().InitAdSdk(std::make_shared<UnionAdSdk>());
    // The test gives up its own reference while the first loads may still be pending. The ticks
    // give late answers a chance to arrive; none may reach the new adapter, whose refused Show
    // does not call back either.
    adapter.reset();
    Tick(3);
    EXPECT_FALSE(Show(0));
    EXPECT_TRUE(closes.empty());
    EXPECT_TRUE(log.Contains("Not support platform"));
}

TEST(AdItemsTest, APlacementWithoutATypeHasTypeZero) {
    game::ChannelConfigItem row;
    row.adIds_zh = {"video", "page"};
    // There is one type for two ids, so the second item falls back to 0. The index comes from the
    // position in the list.
    row.adTypes = {2};
    const std::vector<AdItemInfo> items = NetworkAdsSdk::AdItemsOf(row);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].adType, 2);
    EXPECT_EQ(items[1].adType, 0);
    EXPECT_EQ(items[1].index, 1);
}

}  // namespace
}  // namespace test

#include <gmock/gmock.h>
#include <malloc.h>

#include <map>
#include <set>

#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "drive/paths.h"
#include "engine/host/display.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "forge_merge/board_fixture.h"
#include "framework/logger.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using Step = DefineGuideStep;

bool IsShown(std::string_view path) {
    return drive::FindVisible(path) != nullptr;
}

// Plays the open board by touch, as an eager player would.
class LongBoardTest : public BoardTest {
protected:
    // Deals with whatever asks for attention, and says whether there was anything.
    bool Attend() {
        if (IsShown("ui_unlock_popup")) return TakeNewKind();
        if (IsShown("ui_game_guide")) return FollowGuide();
        if (IsShown("ui_buff_popup")) return TakeOffer();
        // The first egg is left for the tutorial to point at.
        return Data().SkinEggClicked() && Touch("ui_unlock_skin/btn_egg");
    }

    bool FollowGuide() {
        const int step = Data().CurGuideStep();
        driver.Wait(1.5f);
        // Merges that were under way may have changed the room on the board, or brought news.
        if (!Data().IsInGuideState() || IsShown("ui_unlock_popup")) return true;
        driver.Until("ui_game_guide/hand_pivot/img_hand", 0);
        const std::map<int, std::string> targets = {{Step::GS_UNLOCK_SKIN_BUY, BuyButton(1)},
                                                    {Step::GS_UNLOCK_SKIN_SPEEDUP, "ui_unlock_skin/**/btn_speedUp"},
                                                    {Step::GS_UNLOCK_SKIN_EGG, "ui_unlock_skin/btn_egg"}};
        EXPECT_TRUE(Touch(targets.at(step)));
        EXPECT_TRUE(Data().IsStepDone(step));
        seen.insert("step " + std::to_string(step));
        return true;
    }

    bool TakeNewKind() {
        driver.Wait(1);
        if (IsShown("ui_unlock_popup/**/btn_swap") && seen.insert("swap").second) {
            const int level = Data().TotalOwnedRoles();
            const int oldId = Kind(level);
            driver.Run("video ready\ntap ui_unlock_popup/**/btn_swap\nvideo watch\nwait 1");
            EXPECT_NE(Kind(level), oldId);
            EXPECT_THAT(Board().Slots().Ids(), testing::Not(testing::Contains(oldId)));
        }
        driver.Run("tap ui_unlock_popup/**/btn_use\nwait 1");
        Touch("ui_unlock_skin/**/btn_cancelSelect");
        seen.insert("equip");
        return true;
    }

    bool TakeOffer() {
        driver.Wait(0.5f);
        if (Touch("ui_buff_popup/**/btn_getFree")) return true;
        if (Data().DailyWatchVideoTime() >= VIDEOS) return Touch("ui_buff_popup/**/btn_close");
        driver.Run("video ready");
        if (Touch("ui_buff_popup/**/btn_get", 0)) driver.Run("video watch");
        return true;
    }

    // Unlike a tap it may pass through the tutorial's veil, and a pop-up may come between.
    bool Touch(std::string_view path, float pause = 0.2f) {
        const Node* control = drive::FindVisible(path);
        if (!control) return false;
        driver.Press(drive::CenterOf(*control) / Screen::Size());
        driver.Release();
        driver.Wait(pause);
        return true;
    }

    void Scroll(float from, float to) {
        driver.Press({0.5f, from});
        driver.Move({0.5f, to}, 0.2f);
        driver.Release();
        driver.Wait(1);
    }

    static std::string BuyButton(int level) {
        constexpr int GIFT_PLACES = 10;
        return Cell(level - 1 + (Data().GetActivitySkins().empty() ? 0 : GIFT_PLACES), "btn_buy");
    }

    // The dearest one in view that the gold is enough for.
    bool Buy() {
        for (int level = Data().CurRoleMergeConfigItem()->buyLimit; level >= 1; --level) {
            const BigNumber& price = Data().GetMergeSystemConfigItemByRoleId(Kind(level))->RealTimeBuyPrice();
            const Node* button = drive::FindVisible(BuyButton(level));
            if (price > Data().Gold() || !button || drive::CoverOf(*button)) continue;
            return Touch(BuyButton(level), 0.1f);
        }
        return false;
    }

    void PlayUntil(const std::function<bool()>& isDone, float minutes) {
        const double end = Time::PreciseNow() + minutes * 60;
        while (!isDone() && !HasFailure()) {
            ASSERT_LT(Time::PreciseNow(), end) << "at level " << Data().TotalOwnedRoles();
            if (!Attend() && !(Board().Slots().HaveEmptyPos() && Buy())) driver.Wait(0.5f);
            ASSERT_TRUE(StageMatchesBoard());
        }
    }

    void Reopen(float secondsAtHome = 0) {
        while (Attend()) driver.Tick();
        driver.Run("tap ui_unlock_skin/**/btn_back\nuntil ui_game_start 1");
        driver.Wait(secondsAtHome);
        EnterFromHome();
    }

    void EnterFromHome() {
        driver.Wait(1);
        // The chapters open with the eighth kind, and are pointed out.
        driver.Run("gone ui_game_guide 15\ntap ui_game_start/bottom_panel/btn_unlock_skin\nuntil ui_unlock_skin 1");
    }

    // Fewer than a day allows.
    static constexpr int VIDEOS = 30;

    std::set<std::string> seen;
};

TEST_F(LongBoardTest, ANewcomerMergesTheirWayToASwapAndFindsItAllAgain) {
    Enter([](GameDataManager& data) {
        while (!data.IsMergeSkinUnlocked()) data.AddMatchTime(60, false);
        data.GetSevenDayReward();
    });
    log.Clear();
    framework::CLogger::SetEnable(true);
    EnterFromHome();
    driver.Until("ui_game_guide", 60);
    PlayUntil([] { return Data().BuyRoleClicked(); }, 1);

    // The two other steps look at the board's room when it opens or a kind is unlocked.
    for (int visit = 0; visit < 10 && !Data().SkinSpeedUpClicked(); ++visit) {
        driver.Wait(20);
        PlayUntil([] { return Data().IsInGuideState() || !Board().Slots().HaveEmptyPos(); }, 10);
        if (!Data().IsInGuideState()) Reopen();
        PlayUntil([] { return !Data().IsInGuideState(); }, 1);
    }
    PlayUntil([] { return Data().MergeSpeedUpBuffLevel() == 2; }, 1);
    driver.Wait(10);
    Reopen();
    PlayUntil([this] { return seen.contains("swap"); }, 60);
    EXPECT_THAT(seen, testing::IsSupersetOf({"step 1001", "step 1002", "step 1003", "equip"}));
    EXPECT_EQ(Data().CurSkinId(), Kind(Data().TotalOwnedRoles()));

    // An egg has been used in this visit, so a queue that is left behind during a speed-up is caught up on.
    if (Data().MergeSpeedUpBuffLevel() == 0) Touch("ui_unlock_skin/**/btn_speedUp");
    while (Attend()) driver.Tick();
    for (int i = 0; i < 30; ++i) Data().AddStoredRole(Kind(1));
    Reopen(25);
    driver.Run("until ui_unlock_skin/**/img_flash 1\ngone ui_unlock_skin/flash_mask 10");

    while (Attend()) driver.Tick();
    const std::vector<int> levels = Levels();
    const std::vector<RoleInfo> owned = Data().OwnedSkins();
    const int equipped = Data().CurSkinId();
    const BigNumber gold = Data().Gold();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    driver.Run("restart 3600\nenter\ntap ui_offline_note/**/btn_close");
    EXPECT_GT(Data().Gold(), gold);
    EnterFromHome();
    EXPECT_THAT(Levels(), testing::IsSupersetOf(levels));
    EXPECT_EQ(Data().OwnedSkins(), owned);
    EXPECT_EQ(Data().CurSkinId(), equipped);
}

TEST_F(LongBoardTest, TwoHoursLeaveNoSlotStuckAndNothingPilingUp) {
    struct Usage {
        int nodes = 0;
        int onGraphicsCard = 0;
        size_t heap = 0;
    };
    const auto measure = [this] {
        // From the same part of the list, and with what was left behind unloaded.
        for (int i = 0; i < 6; ++i) Scroll(0.05f, 0.35f);
        driver.Wait(12);
        for (int i = 0; i < 3; ++i) driver.Shot();
        return Usage{Use<Scene>().CountNodes(), driver.GetDisplay().Stats().residentObjects, mallinfo2().uordblks};
    };
    // The time since which each slot's character has been walking, and since when some slot has been falling.
    std::map<uint64_t, double> walkingSince;
    double lastSettled = 0;
    const auto watch = [&] {
        const double now = Time::PreciseNow();
        std::map<uint64_t, double> walking;
        for (const RoleData& slot : Board().Slots().All()) {
            if (slot.State != RoleState::Merging) continue;
            walking[slot.EntityId] = walkingSince.try_emplace(slot.EntityId, now).first->second;
            EXPECT_LT(now - walking[slot.EntityId], 5);
        }
        walkingSince = walking;
        if (CountIn(RoleState::Fallen) == 0) lastSettled = now;
        EXPECT_LT(now - lastSettled, 120);
    };
    const auto play = [&](int minutes) {
        for (int minute = 0; minute < minutes && !HasFailure(); ++minute) {
            const double end = Time::PreciseNow() + 55;
            PlayUntil([&] { return watch(), Time::PreciseNow() > end; }, 3);
            while (Attend()) driver.Tick();
            Scroll(0.35f, 0.05f);
            Scroll(0.35f, 0.2f);
            Touch(Cell(30 + minute % 15, "rt_model"));
            Touch("ui_unlock_skin/**/btn_cancelSelect");
            for (int i = 0; i < 3; ++i) Scroll(0.05f, 0.35f);
            if (minute % 5 == 0) Touch("ui_unlock_skin/**/btn_speedUp");
        }
    };

    Open(48, {48, 47, 46, 45});
    log.Clear();
    framework::CLogger::SetEnable(true);
    lastSettled = Time::PreciseNow();
    play(40);
    const Usage early = measure();
    play(80);
    const Usage late = measure();

    EXPECT_EQ(Data().TotalOwnedRoles(), 50);
    // What does grow is the crowd of the last kind, which merges no further.
    EXPECT_LT(late.nodes, early.nodes * 1.15);
    EXPECT_LT(late.onGraphicsCard, early.onGraphicsCard + 10);
    EXPECT_LT(late.heap, early.heap + 2'000'000);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace test

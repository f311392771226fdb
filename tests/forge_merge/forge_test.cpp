/*
 * Plays the forge as a player would and compares what window, stage and stored data say about it.
 * The tests share one path: Prepare sets the player up, SetTuning changes table rows where needed,
 * Open enters the window, and StartForge and FinishForge start and end the work on a blade.
 * Visible texts and buttons are read through driver, the rest through Window(), Stage() and
 * Data(). Many checks depend on time, so the waits between the steps belong to what is tested.
 */
#include "config/cast/model_config.h"
#include "config/cast/weapon_config.h"
#include "config/constants/define_layer.h"
#include "config/economy/weapon_forge_config.h"
#include "core/view/entity_render_object.h"
#include "engine/scene/time.h"
#include "engine/ui/text/text_3d.h"
#include "forge_fixture.h"
#include "forge_merge/pop_up_info.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using framework::UIParam;
using super_calculator::BigNumber;
using testing::IsEmpty;
using State = UIForgWeapon::WeaponState;

constexpr const char* SPEED_UP = "panel_speedUp/btn_speedUp";
constexpr const char* USE = "ui_forg_weapon/move_parent/panel/btn_use";

// The list as runs of one state: "Owned 1..5, Unlocked 6..6".
std::string Runs(const std::vector<UIForgWeapon::WeaponInfo>& items) {
    // Indexed by the number of the state, so the order must stay that of WeaponState.
    constexpr const char* NAMES[] = {"Owned", "Unlocked", "Forging", "Unknown", "UnknownActivity", "Activity"};
    std::string runs;
    // Here last moves to the end of the equal states and the next run starts right behind it. Five
    // Owned items and one Unlocked give first 0 and last 4, then 5 and 5. An empty list gives an
    // empty string.
    for (size_t first = 0, last = 0; first < items.size(); first = ++last) {
        while (last + 1 < items.size() && items[last + 1].State == items[first].State) ++last;
        // The bounds are the items' own Index values, not positions, which is why gifts show up
        // with negative numbers.
        runs += fmt::format("{}{} {}..{}", first ? ", " : "", NAMES[static_cast<int>(items[first].State)],
                            items[first].Index, items[last].Index);
    }
    return runs;
}

// Positions count from 0 over the whole list, gifts included. Without gifts cell_2 is the third
// blade.
std::string ModelOfCell(int position) {
    return fmt::format("ui_forg_weapon/**/cell_{}/rt_model", position);
}

TEST_F(ForgeTest, ListsGiftsOwnedBladesTheNextOneAndTwentyMore) {
    Prepare(5);
    for (const WeaponConfigItem* row : Global::ConfigManager()->WeaponConfig().DataLst()) {
        if (!row->IsForged() && Data().GetActivityWeapons().size() < 3) Data().AddActivityWeapon(row->id);
    }
    Open();
    // Seven unknown and three owned gifts, 5 owned blades, the next one and 20 more make 36 items.
    EXPECT_EQ(Runs(Window().WeaponItems()),
              "UnknownActivity -10..-4, Activity -3..-1, Owned 1..5, Unlocked 6..6, Unknown 7..26");

    // It opens at a new gift once, and from then on at the newest blade.
    driver.Tap(ModelOfCell(9));
    // Ten gifts fill the positions 0 to 9, so cell 9 has index -1. It is the gift added last, as
    // the check after Close confirms.
    driver.Run(fmt::format("tap {0}\nexpect {0} In use\ntap btn_cancelSelect", USE));
    Close();
    EXPECT_EQ(PlayerEntity::Self()->WeaponConfig()->id, Data().GetActivityWeapons().back());
    Open();
    EXPECT_FALSE(Shows(ModelOfCell(9)));

    StartForge();
    // Ten gifts and five owned blades come first, so position 15 is blade 6, the one just bought.
    EXPECT_EQ(Window().WeaponItems()[15].State, State::Forging);
    FinishForge();
    EXPECT_EQ(Runs(Window().WeaponItems()),
              "UnknownActivity -10..-4, Activity -3..-1, Owned 1..6, Unlocked 7..7, Unknown 8..27");
    // Position 16 is blade 7: list and stored data have to move on to the same next blade.
    EXPECT_EQ(Window().WeaponItems()[16].config->id, Data().ForgingWeaponId());
}

TEST_F(ForgeTest, ABladeCostsItsPriceOnceAndCannotBeBoughtForLess) {
    Prepare(4);
    const BigNumber price = Data().CurForgingConfigItem()->Price();
    // ModifyGold adds to the purse, so the current gold is taken off to land exactly 1 below the
    // price.
    Data().ModifyGold(price - Data().Gold() - BigNumber(1), GoldSource::Default, true);
    Open();
    EXPECT_FALSE(IsEnabled("cell_4/panel_btn/btn_buy"));
    EXPECT_FALSE(IsEnabled(SPEED_UP));
    Close();

    // From 1 below, 8 more make the price plus 7. A single payment therefore leaves the 7 read
    // below.
    Data().ModifyGold(BigNumber(8), GoldSource::Default, true);
    Open();
    driver.Tap(BUY);
    EXPECT_EQ(driver.Text("ui_forg_weapon/top_panel/panel_gold/txt_count"), "7");
    EXPECT_EQ(driver.Text("txt_forgeProgress"),
              "Ready in " + framework::Util::FormatTime(Data().CurForgingConfigItem()->time));
    EXPECT_FALSE(Shows(BUY));
    EXPECT_TRUE(IsEnabled(SPEED_UP));
}

TEST_F(ForgeTest, ASelectedBladeBecomesUsableWhenItIsFinished) {
    Prepare(2);
    Open();
    StartForge();
    // With two blades owned, cell 2 holds the third, still in work. The selection has to survive
    // the finish, because the button is read again without another tap.
    driver.Tap(ModelOfCell(2));
    EXPECT_EQ(driver.Text(USE), "Locked");
    FinishForge();
    EXPECT_EQ(driver.Text(USE), "Use");
    // Nothing may show after 2.8 seconds, but the pop-up has to be there within another 0.5, which
    // brackets the delay of three seconds.
    driver.Wait(2.8f);
    EXPECT_FALSE(Windows::IsShowing(DefineUIName::UI_UNLOCK_POPUP));
    driver.Run("until ui_unlock_popup 0.5\ntap img_bg/btn_use");
    EXPECT_EQ(driver.Text(USE), "In use");
    EXPECT_FALSE(Data().HaveNewWeaponForged());
}

// The announcement waits three seconds, and is dropped by a player who has left or is reading another one.
TEST_F(ForgeTest, AFinishedBladeGoesUnannouncedWhenThePlayerLeavesOrIsReadingAnotherPopUp) {
    Prepare(2);
    Open();
    StartForge();
    FinishForge();
    // Leaves halfway through the delay; the 3 seconds after Close then run past the moment at
    // which the pop-up would have come.
    driver.Wait(1.5f);
    Close();
    driver.Wait(3);
    EXPECT_FALSE(Windows::IsShowing(DefineUIName::UI_UNLOCK_POPUP));
    EXPECT_FALSE(Data().HaveNewWeaponForged());

    Open();
    StartForge();
    // A pop-up about a skin occupies the window in which the blade would be announced.
    const PopUpInfo other{Data().CurSkinId(), PopUpInfo::SKIN, ""};
    Windows::Show(DefineUIName::UI_UNLOCK_POPUP, UIParam::Require("infos", std::vector{other}));
    driver.Run("until ui_unlock_popup/img_bg/btn_later 1");
    FinishForge();
    // Longer than the delay, so the announcement falls due while the other pop-up is still open.
    driver.Wait(3.5f);
    driver.Run("tap img_bg/btn_later\ngone ui_unlock_popup 1");
    // The blade passed over keeps its mark for as long as the forge is open, and leaving the forge
    // clears it.
    EXPECT_TRUE(Data().HaveNewWeaponForged());
    Close();
    EXPECT_FALSE(Data().HaveNewWeaponForged());
}

TEST_F(ForgeTest, TheBladeDropsLiesStillAndThenStandsUpAndSpins) {
    // The stage's floor names the level, but not while a blade is being made.
    const auto levelSign = [] { return drive::Require("SystemRoot/stage/level").Get<Text3D>()->GetText(); };
    Prepare(1);
    Open();
    EXPECT_EQ(levelSign(), "1");
    driver.Tap(BUY);
    EXPECT_EQ(levelSign(), "");
    // Holding the shared pointer keeps this one blade readable to the end, whatever the stage does
    // with its own reference.
    const std::shared_ptr<ShowWeaponEntity> blade = Stage().weaponEntity;
    const auto reaches = [&](EWeaponState state, float seconds) {
        return driver.WaitFor([&] { return blade->state.curState == state; }, seconds);
    };
    // Not there after 0.4 seconds, but there within 0.2 more: the blade lands between 0.4 and 0.6
    // seconds after the purchase, and until then the stage is free of workers.
    EXPECT_FALSE(reaches(EWeaponState::Forge, 0.4f));
    EXPECT_EQ(Workers(), 0);
    ASSERT_TRUE(reaches(EWeaponState::Forge, 0.2f));
    EXPECT_TRUE(Approximately(blade->Position(), blade->fly.targetPos));
    EXPECT_LT(blade->Position().z, -1);

    driver.Wait(4);
    FinishForge();
    ASSERT_TRUE(reaches(EWeaponState::ForgeComplete, 0.55f));
    EXPECT_EQ(levelSign(), "2");
    // UP times the height leaves x and z at 0: the blade has moved to the middle without rising or
    // sinking.
    EXPECT_TRUE(Approximately(blade->Position(), UP * blade->fly.targetPos.y));
    EXPECT_EQ(blade->RenderObject()->GetNode().Layer(), DefineLayer::NoCollisionWeapon);
    const Quat before = blade->LocalRotation();
    driver.Wait(2);
    // 120 degrees in 2 seconds fit a spin of 60 degrees a second.
    EXPECT_NEAR(Angle(before, blade->LocalRotation()), 120, 0.5f);
    // The blade's own forward axis points straight up, so it stands while it turns.
    EXPECT_NEAR(Rotate(blade->LocalRotation(), FORWARD).y, 1, 0.001f);
}

TEST_F(ForgeTest, AWaitingBladeIsAnnouncedAtOnceAndItsSwapReachesListAndStage) {
    Prepare(6);
    const int oldId = Data().OwnedWeapons().back();
    driver.Run("wait 1\nvideo ready");
    // Marks an owned blade as new without any forging. The pop-up then has to come within a second
    // of entering, not after the usual three.
    Data().SetUnlockedNewWeapon(oldId);
    driver.Run("tap btn_forg_weapon\nuntil ui_unlock_popup 1\nwait 3\ntap img_bg/btn_swap\nvideo watch\nwait 1");

    const int newId = Data().OwnedWeapons().back();
    // Stops here if nothing was swapped, since the checks below would then pass with the old
    // blade.
    ASSERT_NE(newId, oldId);
    EXPECT_EQ(Window().WeaponItems()[5].config->id, newId);
    EXPECT_EQ(Stage().weaponEntity->runtime.config->id, newId);
    EXPECT_EQ(Stage().weaponEntity->state.curState, EWeaponState::ForgeComplete);
    EXPECT_EQ(Workers(EPlayerShowState::ShowIdle), 6);
    EXPECT_EQ(Workers(), 6);
}

TEST_F(ForgeTest, WorkersRestUntilTheyAreWokenAndNeverDuringASpeedUp) {
    Prepare(12);
    // Lower and upper bound are equal in both ranges, which takes chance out of the count. Of 12
    // workers 0.3 would be 3.6, and 3 are expected to rest.
    SetTuning(GlobalRow::FORGE_LAZY_TIME_RANGE, "10_10");
    SetTuning(GlobalRow::FORGE_LAZY_PERCENT_RANGE, "0.3_0.3");
    Open();
    StartForge();
    // The speed-up has to stay last: it is still running after the loop, and a round after it
    // would find nobody at rest.
    const std::function<void()> wakeUps[] = {
        [this] { driver.Run("press 0.1 0.7\nrelease"); },
        [this] { driver.Away(5); },
        [this] { driver.Run(fmt::format("video ready\ntap {}\ntap img_dialog/btn_get\nvideo watch", SPEED_UP)); },
    };
    for (const auto& wake : wakeUps) {
        driver.Wait(25);
        EXPECT_EQ(Workers(EPlayerShowState::ShowIdle), 3);
        wake();
        driver.Wait(0.1f);
        EXPECT_EQ(Workers(EPlayerShowState::ShowForge), 12);
    }
    // The same wait that let three workers rest in each round above must now change nothing.
    driver.Wait(25);
    EXPECT_EQ(Workers(EPlayerShowState::ShowForge), 12);
}

TEST_F(ForgeTest, EachVideoBuysTheNextSpeedAndTheEndOfTheTimeTakesItAway) {
    Prepare(12);
    // An unreadable entry stands between two good ones. The second video must still reach speed 4,
    // so a bad entry is passed over and does not cut the list short.
    SetTuning(GlobalRow::FORGE_SPEED_UP_LEVELS, "0:1:60:1:1_1:2:60:1.5:1.6_nonsense_2:4:61:2:2.4");
    Open();
    StartForge();
    for (const int speed : {2, 4}) {
        driver.Run(fmt::format("video ready\ntap {}", SPEED_UP));
        EXPECT_THAT(driver.Text("img_dialog/txt_desc"), testing::HasSubstr(" 2 minutes"));
        driver.Run("tap img_dialog/btn_get\nvideo watch");
        EXPECT_EQ(driver.Text("panel_speedUp/txt_speedUp"), fmt::format("Speed ×{}", speed));
        const float work = Data().ForgingWeaponRemainTime();
        driver.Wait(10);
        // Ten seconds of play take 20 seconds of work off at speed 2 and 40 at speed 4. The
        // tolerance is 1.1 seconds of play at the speed in question.
        EXPECT_NEAR(work - Data().ForgingWeaponRemainTime(), 10 * speed, speed * 1.1f);
    }
    // The highest level has been bought, so there is nothing left to offer until the time runs
    // out.
    EXPECT_FALSE(IsEnabled(SPEED_UP));
    EXPECT_THAT(driver.Text("panel_speedUp/txt_time"), testing::StartsWith("00:5"));
    const float fastest = Stage().allPlayerEntities[0]->showMove.speed;

    driver.Wait(55);
    EXPECT_TRUE(IsEnabled(SPEED_UP));
    EXPECT_EQ(driver.Text("panel_speedUp/txt_time"), "00:00");
    // The workers' pace follows the forge's speed, so it has to drop together with it.
    EXPECT_FLOAT_EQ(Stage().allPlayerEntities[0]->showMove.speed, fastest / 2);
}

TEST_F(ForgeTest, EggsComeAndGoAndTheFirstCrewIsFree) {
    Prepare(12);
    SetTuning(GlobalRow::WORKER_EGG, "191:5:20");
    Open();
    StartForge();
    // The egg comes within 12 seconds, is still there 4 seconds later and goes within the next
    // 1.5. Then the stage stays empty for 19 seconds, and the next line expects another egg within
    // 2.
    driver.Run("until btn_egg 12\nwait 4\nuntil btn_egg 0\ngone btn_egg 1.5\nwait 19");
    EXPECT_THAT(Stage().eggs, IsEmpty());
    driver.Run("until btn_egg 2\ntap btn_egg\ntap img_dialog/btn_getFree\nwait 5");
    const WeaponForgeConfigItem& tier = *Data().CurForgingConfigItem();
    // The crew comes on top of the twelve, in the number that the row of the current blade gives.
    EXPECT_EQ(Workers(), 12 + tier.workerNum);

    // The crew is still there for a player who comes back, and no egg comes until it has left.
    Close();
    Open();
    driver.Wait(14);
    EXPECT_EQ(Workers(), 12 + tier.workerNum);
    EXPECT_THAT(Stage().eggs, IsEmpty());
    // A crew that stays longer than its workerTime ends the test, because the egg tapped next
    // cannot come before it has gone.
    ASSERT_TRUE(driver.WaitFor([] { return Workers() == 12; }, tier.workerTime));

    // This offer has btn_get, the button of a video, where the first one had btn_getFree.
    driver.Run("tap btn_egg\nuntil img_dialog/btn_get 1");
    // An open offer of helpers has to go with the work they would have helped with.
    FinishForge();
    driver.Run("gone ui_buff_popup 0.1");
}

TEST_F(ForgeTest, ACrewThatIsThereAtTheFinishLeavesAndTheWorkersStay) {
    Prepare(3);
    Open();
    StartForge();
    // Tells the window directly that the helpers were won, so the test need not wait for an egg.
    Windows::Refresh(WINDOW,
                     UIParam::Require("tag", "startBuff", "buffType", BuffType::ForgeExtraWorkers, "buffParam", 0.0f));
    driver.Wait(0.2f);
    FinishForge();
    // Still within the three seconds before the announcement, so the stage is seen before any
    // pop-up comes up.
    driver.Wait(2.5f);
    EXPECT_EQ(Workers(), 3);
    EXPECT_EQ(Workers(EPlayerShowState::ShowIdle), 3);
}

TEST_F(ForgeTest, GetsByOnBrokenTuningAndAStoredSpeedThatNoLongerExists) {
    Prepare(12, true);
    for (const int row : {GlobalRow::FORGE_SPEED_UP_LEVELS, GlobalRow::WORKER_EGG, GlobalRow::FORGE_LAZY_TIME_RANGE,
                          GlobalRow::FORGE_LAZY_PERCENT_RANGE}) {
        // The second part is no number, and the same text goes into rows that normally differ in
        // form.
        SetTuning(row, "1:x");
    }
    Data().SetBuyWeaponClicked(true);
    // Puts a blade with 500 seconds of work straight into the stored data, as if it had been begun
    // on an earlier visit, together with a speed level that the broken row cannot supply.
    Data().StartForgeWeaponTime(500);
    Data().SetForgeSpeedUpBuffLevel(7);
    Data().SetForgeSpeedUpBuffRemainTime(100);
    Open();
    driver.Wait(30);
    // Without readable ranges nobody rests, so after 30 seconds the whole crew is at work.
    EXPECT_EQ(Workers(EPlayerShowState::ShowForge), 12);
    EXPECT_FALSE(IsEnabled(SPEED_UP));
    EXPECT_THAT(Stage().eggs, IsEmpty());
    EXPECT_FALSE(Data().IsInGuideState()) << "the egg's step cannot point at anything";
}

TEST_F(ForgeTest, TheGuidedPurchaseIsFreeOnlyForAPlayerWithMoreThanItsPrice) {
    Prepare(1, true);
    const BigNumber price = Data().CurForgingConfigItem()->Price();
    // A purse of exactly the price gets nothing. One coin more gets the price on top, which makes
    // twice the price plus 1.
    for (const auto& [purse, gift] : {std::pair(price, BigNumber(0)), std::pair(price + BigNumber(1), price)}) {
        Data().ModifyGold(purse - Data().Gold(), GoldSource::Default, true);
        Open();
        driver.Run("until ui_game_guide 3.5\nwait 1");
        EXPECT_EQ(Data().Gold(), purse + gift);
        // The overlay covers the back button.
        Data().SetCurGuideStep(DefineGuideStep::GS_NONE);
        Close();
    }
}

TEST_F(ForgeTest, TheEggsStepFollowsAnEarlyPurchaseAndEndsWithTheForge) {
    Prepare(1, true);
    Open();
    driver.Tap(BUY);
    // The purchase was made before any guide step pointed at it, so the guide has to go on to the
    // egg.
    driver.Run("until ui_game_guide 8.5\nuntil btn_egg 1");
    EXPECT_EQ(Data().CurGuideStep(), DefineGuideStep::GS_WEAPON_EGG);
    FinishForge();
    driver.Run("gone ui_game_guide 0.1\ngone btn_egg 0");
    // The egg was never tapped, so the end of the step must not count as if it had been.
    EXPECT_FALSE(Data().WeaponEggClicked());
}

TEST_F(ForgeTest, PaysItsOwnLevelRewardOnly) {
    Prepare(1);
    Open();
    const BigNumber gold = Data().Gold();
    for (const BuffType type : {BuffType::SkinLevelReward, BuffType::WeaponLevelReward}) {
        Windows::Refresh(WINDOW, UIParam::Require("tag", "levelReward", "buffType", type));
    }
    // Two messages were sent but one reward is expected. Had the skin's been paid too, the gain
    // would be four times the output.
    EXPECT_EQ(Data().Gold() - gold, Data().GetGoldEggOutput() * 2);
}

using LongForgeTest = ForgeTest;

// A worker who misses a thin blade would stand idle in the middle of the stage.
TEST_F(LongForgeTest, EveryBladeIsHammeredByAllTheWorkersWithSparks) {
    Prepare(1);
    // Nobody may rest here, or StartForge would wait in vain for the full number of hammering
    // workers.
    SetTuning(GlobalRow::FORGE_LAZY_PERCENT_RANGE, "0_0");
    Open();
    // StartForge reports a failure without stopping the test, so the loop has to look for one
    // itself before it goes on to the next blade.
    while (Data().HaveWeaponToForge() && !HasFailure()) {
        StartForge();
        driver.Until("hit_base", 2);
        FinishForge();
        driver.Run("tap img_bg/btn_use\ntap btn_cancelSelect");
    }
    // One single run of owned blades: nothing to buy and nothing unknown is left behind it.
    EXPECT_EQ(Runs(Window().WeaponItems()), fmt::format("Owned 1..{}", Data().TotalOpenedWeapon()));
}

}  // namespace
}  // namespace test

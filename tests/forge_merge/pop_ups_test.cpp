/*
 * Checks the pop-ups for unlocks, for rewards and for offline gold, and the achievement list. A
 * test enters the game, changes data or tables, shows a window with its parameters and taps its
 * buttons, then compares gold, stamina, equipment or characters with what was there before. The
 * fixtures share PopUpTest, whose Video leads through an advertisement that is either watched or
 * closed early. The achievement window is the exception: its methods are called directly, without
 * driver.
 */
#include <gmock/gmock.h>

#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "battle/battle_manager.h"
#include "config/arena/item_config.h"
#include "config/buffs/buff_unlock_config.h"
#include "config/cast/weapon_config.h"
#include "config/config_manager.h"
#include "config/general/global_config.h"
#include "core/windows/windows.h"
#include "data/buff_type.h"
#include "data/info/game_data_info.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "forge_merge/pop_ups/ui_achievement.h"
#include "forge_merge/pop_ups/ui_off_line_note.h"
#include "forge_merge/pop_ups/ui_unlock_popup.h"
#include "framework/windows/ui_manager.h"
#include "support/fakes/analytics_recorder.h"
#include "support/fakes/table_rows.h"
#include "support/fixtures/game_test.h"

namespace {

using namespace game;
using framework::UIParam;
using super_calculator::BigNumber;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class PopUpTest : public test::GameTest {
protected:
    // Enters with the player's data as it comes, so the tests read their starting values instead
    // of assuming them.
    void SetUp() override { Enter(); }

    static ConfigManager& Tables() { return *Global::ConfigManager(); }
    static int Tuning(int row) { return Tables().GlobalConfig().GetIntValue(row); }

    // Taps the button of a video, and sits through it or closes it at once.
    void Video(std::string_view button, bool watches) {
        // A video button stays locked for a while after a tap. The wait lets the lock of an
        // earlier call run out, or a second Video in the same test would tap in vain.
        driver.Run(fmt::format("wait 3.1\nvideo ready\ntap {}\nvideo {}", button, watches ? "watch" : "close"));
    }
};

class UnlockPopUp : public PopUpTest {
protected:
    static constexpr const char* WINDOW = DefineUIName::UI_UNLOCK_POPUP;

    static void Announce(std::vector<PopUpInfo> infos) { Windows::Show(WINDOW, UIParam::Require("infos", infos)); }

    static int GiftBlade() {
        // Takes the first blade that comes from an activity, and 0 if the table has none.
        for (const WeaponConfigItem* row : Tables().WeaponConfig().Rows()) {
            if (row->GetSource() == GetSource::Activity) return row->id;
        }
        return 0;
    }

    // The figure that a skin's pop-up displays counts among these, so a number that stays too high
    // reveals one left behind.
    static size_t ArenaCharacters() { return Global::MatchManager()->Match()->alivePlayerEntities.size(); }
};

TEST_F(UnlockPopUp, WorksThroughItsQueueAndEquipsOnlyWhatThePlayerTakes) {
    Data().GM_UnlockSkin();
    const int oldSkin = Data().CurSkinId();
    const int newSkin = Data().OwnedSkins().back().id;
    Data().AddActivityWeapon(GiftBlade());
    const size_t characters = ArenaCharacters();

    // The same skin twice lets one test refuse it first and then take it.
    Announce({{newSkin, PopUpInfo::SKIN, ""}, {newSkin, PopUpInfo::SKIN, ""}});
    driver.Until("ui_unlock_popup/txt_desc/RawImage_display");
    // Comes while the window is already showing, and with single parameters instead of a list. It
    // has to join the end of the queue, not replace what is shown.
    Windows::Show(WINDOW, UIParam::Require("id", GiftBlade(), "displayType", PopUpInfo::WEAPON));

    driver.Run("expect ui_unlock_popup/txt_desc New hero!\ntap img_bg/btn_later\nwait 1");
    EXPECT_EQ(Data().CurSkinId(), oldSkin);
    EXPECT_EQ(ArenaCharacters(), characters + 1) << "the first figure must have left the arena";

    driver.Run("tap img_bg/btn_use\nwait 1\nexpect ui_unlock_popup/txt_desc New blade!");
    EXPECT_EQ(Data().CurSkinId(), newSkin);
    // The skin's figure has gone and a blade brings none, so the count is back at its start.
    EXPECT_EQ(ArenaCharacters(), characters);

    driver.Run("tap img_bg/btn_use\ngone ui_unlock_popup 1");
    EXPECT_EQ(Data().CurWeaponId(), GiftBlade());

    Announce({{newSkin, PopUpInfo::SKIN, ""}});
    driver.Run("until txt_desc/RawImage_display\ntap img_bg/btn_later\ngone ui_unlock_popup 1");
    EXPECT_EQ(ArenaCharacters(), characters) << "a figure must leave with its window";
}

TEST_F(UnlockPopUp, SwapsOnceForAWatchedVideoAndNeverAGift) {
    while (!Data().CanSwapWeapon()) Data().GM_UnlockWeapon();
    // One more than a swap needs, so that the last two blades can both be offered for one.
    Data().GM_UnlockWeapon();
    Data().AddActivityWeapon(GiftBlade());
    const std::vector<int> before = Data().OwnedWeapons();
    const int earlier = before[before.size() - 2];
    Announce({{before.back(), PopUpInfo::WEAPON, ""},
              {earlier, PopUpInfo::WEAPON, ""},
              {GiftBlade(), PopUpInfo::WEAPON, ""}});

    Video("img_bg/btn_swap", true);
    EXPECT_EQ(driver.Text("ui_unlock_popup/txt_desc"), "Blade swapped!");
    EXPECT_FALSE(Shows("img_bg/btn_swap"));
    driver.Tap("img_bg/btn_use");
    // The queue was filled with the old id, so the button has to equip the blade that came out of
    // the swap.
    EXPECT_NE(Data().CurWeaponId(), before.back());
    EXPECT_EQ(Data().CurWeaponId(), Data().OwnedWeapons().back());

    // Closing the video early must leave the blade owned and the offer open.
    Video("img_bg/btn_swap", false);
    EXPECT_TRUE(Data().IsWeaponUnlocked(earlier)) << "the first video must not pay for the second swap";
    EXPECT_TRUE(Shows("img_bg/btn_swap"));

    driver.Run("tap img_bg/btn_later\nwait 1\nuntil img_bg/btn_use");
    // The third entry is a gift, for which no swap is offered.
    EXPECT_FALSE(Shows("img_bg/btn_swap"));
}

TEST_F(UnlockPopUp, DescribesABoxByTheStarsThatEarnedIt) {
    const auto& rows = Tables().BuffUnlockConfig().DataLst();
    Announce({{rows[0]->itemId, PopUpInfo::BUFF_BOX, ""}, {rows[1]->itemId, PopUpInfo::BUFF_BOX, ""}});
    driver.Run("until txt_desc/RawImage_display\nuntil txt_desc/img_itemIcon\nexpect img_bg/btn_use Fight now");
    EXPECT_EQ(driver.Text("ui_unlock_popup/txt_desc"), "You've got the basics!\nNew power box unlocked");

    // Empties the boxes while the first is still on show, so the second is the one that has to do
    // without an icon.
    test::EditRows(Tables().ItemConfig(), [](ItemConfigItem& row) { row.buffs.clear(); });
    driver.Run("tap img_bg/btn_later\nwait 1");
    // The blank before the number keeps a longer one from matching: \" 5 stars\" is not found in
    // \"15 stars\".
    EXPECT_THAT(driver.Text("ui_unlock_popup/txt_desc"), HasSubstr(fmt::format(" {} stars", rows[1]->unlockCount)));
    EXPECT_FALSE(Shows("txt_desc/img_itemIcon"));
}

// From the showcase down to the panel's edge, the smallest and the largest height between two parts, in the panel's
// units. Below 0 the two overlap.
std::pair<float, float> Bands() {
    const engine::Node& panel = drive::Require("ui_unlock_popup/img_bg");
    // Gives the lower and the upper edge of a part. Converting to the panel's own space makes the
    // heights comparable with its rectangle, however the window is scaled.
    const auto heights = [&](const engine::Node& node) {
        const auto corners = node.Get<engine::RectTransform>()->WorldCorners();
        return std::pair{panel.InverseTransformPoint(corners[0]).y, panel.InverseTransformPoint(corners[1]).y};
    };
    std::vector<std::pair<float, float>> filled;
    for (const char* part : {"img_bg/img_showcase", "img_bg/btn_swap", "txt_desc/img_itemIcon", "img_bg/btn_use"}) {
        // A part that is not visible is left out, so the room it would have taken counts as part
        // of the band between its neighbours.
        if (const engine::Node* node = drive::FindVisible(fmt::format("ui_unlock_popup/{}", part))) {
            filled.push_back(heights(*node));
        }
    }
    // Sorts by upper edge from top to bottom, which the differences below rely on: the last entry
    // is the lowest part.
    std::ranges::sort(filled, std::greater(), &std::pair<float, float>::second);
    float bottom = panel.Get<engine::RectTransform>()->LocalRect().y;
    // The first band lies between the lowest part and the panel's edge. With parts from 100 to 400
    // and from -40 to 60 and an edge at -80, it is -40 + 80 = 40, and the loop adds 100 - 60 = 40.
    // If the lower part reached up to 120, the loop would give -20, an overlap.
    std::vector<float> bands = {filled.back().first - bottom};
    for (size_t i = 1; i < filled.size(); ++i) bands.push_back(filled[i - 1].first - filled[i].second);
    return {std::ranges::min(bands), std::ranges::max(bands)};
}

TEST_F(UnlockPopUp, FitsItsPanelToWhatItOffersWithoutAnEmptyBand) {
    // What a panel keeps between its parts, and at its edge.
    constexpr float GAP = 50;
    constexpr int GIFT_SKIN = 61;
    Data().AddActivitySkin(GIFT_SKIN);
    while (!Data().CanSwapSkin()) Data().GM_UnlockSkin();
    while (!Data().CanSwapWeapon()) Data().GM_UnlockWeapon();
    const auto& boxes = Tables().BuffUnlockConfig().DataLst();
    // The order matters: swaps and the two conditions on shown below refer to positions in this
    // queue.
    Announce({{Data().OwnedSkins().back().id, PopUpInfo::SKIN, ""},
              {GIFT_SKIN, PopUpInfo::SKIN, ""},
              {Data().OwnedWeapons().back(), PopUpInfo::WEAPON, ""},
              {GiftBlade(), PopUpInfo::WEAPON, ""},
              {boxes[0]->itemId, PopUpInfo::BUFF_BOX, ""},
              {boxes[1]->itemId, PopUpInfo::BUFF_BOX, ""}});
    // With a swap and without, and a box with its icon and without one.
    const bool swaps[] = {true, false, true, false, false, false};
    for (int shown = 0; shown < 6; ++shown) {
        // Cleared before the fifth entry is dismissed, so the last box already opens without its
        // icon.
        if (shown == 5) test::EditRows(Tables().ItemConfig(), [](ItemConfigItem& row) { row.buffs.clear(); });
        if (shown > 0) driver.Run("tap img_bg/btn_later\nwait 1");
        driver.Run("until img_bg/btn_use\nwait 0.5");
        EXPECT_EQ(Shows("img_bg/btn_swap"), swaps[shown]) << shown;
        EXPECT_EQ(Shows("txt_desc/img_itemIcon"), shown == 4) << shown;
        const auto [smallest, largest] = Bands();
        // The smallest band finds parts that overlap, the largest one finds a hole that a missing
        // part has left.
        EXPECT_GE(smallest, 0) << shown;
        EXPECT_LE(largest, GAP) << shown;
    }
}

TEST_F(PopUpTest, EachClosesWithoutItsParameters) {
    for (auto* window : {DefineUIName::UI_UNLOCK_POPUP, DefineUIName::UI_BUFF_POPUP, DefineUIName::UI_OFFLINE_NOTE}) {
        // Something is missing for each window: the id has no displayType, the buffType no
        // buffParam, and there is no outputType.
        Windows::Show(window, UIParam::Require("id", 1, "buffType", BuffType::MergeGold));
        driver.Wait(0.5f);
        EXPECT_FALSE(Windows::IsShowing(window)) << window;
    }
}

class BuffPopUp : public PopUpTest {
protected:
    static constexpr const char* WINDOW = DefineUIName::UI_BUFF_POPUP;

    static UIParam Offer(BuffType type, bool isFree) {
        // isFree decides which button is shown, btn_getFree or btn_get, and the tests tell offers
        // apart by it.
        return UIParam::Require("buffType", type, "buffParam", 0.0f, "desc", "Something nice", "isFree", isFree);
    }
};

TEST_F(BuffPopUp, ALevelRewardIsPaidForAWatchedVideoOnly) {
    UIUnlockPopup::ShowLevelRewardPopup(PopUpInfo::SKIN);
    EXPECT_FALSE(Windows::IsShowing(WINDOW)) << "not below the eleventh level";
    while (Data().TotalOwnedRoles() < 11) Data().GM_UnlockSkin();
    const auto analytics = test::AnalyticsRecorder::Install();
    // Read after the skins have been unlocked, so that it is the amount for the level at which the
    // offer is made.
    const BigNumber reward = Data().GetGoldEggOutput() * 2;
    UIUnlockPopup::ShowLevelRewardPopup(PopUpInfo::SKIN);
    EXPECT_THAT(driver.Text("img_dialog/txt_desc"), HasSubstr("level 11! Here's " + reward.ShowString(2)));
    EXPECT_FALSE(Shows("img_dialog/btn_getFree"));

    Video("img_dialog/btn_get", false);
    EXPECT_LT(Data().Gold(), reward);
    // Comes too soon after the closed video. If the button reacted, a second error would be
    // recorded beside the one from that video.
    driver.Run("tap img_dialog/btn_get\nwait 0.5");
    EXPECT_THAT(analytics->events, Contains(HasSubstr("advertise_error")).Times(1)) << "the button is still locked";

    Video("img_dialog/btn_get", true);
    EXPECT_GE(Data().Gold(), reward);
    EXPECT_FALSE(Windows::IsShowing(WINDOW));
    EXPECT_THAT(analytics->events, Contains(HasSubstr("Reward_SkinLevelReward")));
}

TEST_F(BuffPopUp, AVideoThatOutlastsItsOfferPaysNothing) {
    const int stamina = Data().CurrentStamina();
    Windows::Show(WINDOW, Offer(BuffType::AddEnergy, false));
    driver.Run("video ready\ntap img_dialog/btn_get");
    // The offer goes while its video is still running. The end of the video may then neither add
    // stamina nor lead away from the home screen.
    Windows::Hide(WINDOW);
    driver.Run("video watch");
    EXPECT_EQ(Data().CurrentStamina(), stamina);
    EXPECT_TRUE(Windows::IsShowing(DefineUIName::UI_GAME_START));
}

TEST_F(BuffPopUp, StaminaIsAddedAndTheChapterStarts) {
    const int stamina = Data().CurrentStamina();
    UIParam offer = Offer(BuffType::AddEnergy, true);
    // With a chapter in the offer, taking it also starts the battle that the last checks look for.
    offer.Push("selectChapter", Data().CurChapter());
    Windows::Show(WINDOW, offer);
    driver.Tap("img_dialog/btn_getFree");
    // The exact sum also shows that the start of the chapter has taken nothing off by now.
    EXPECT_EQ(Data().CurrentStamina(), stamina + Tuning(GlobalRow::STAMINA_OFFER_AMOUNT));
    EXPECT_FALSE(Windows::IsShowing(DefineUIName::UI_GAME_START));
    EXPECT_TRUE(Windows::IsShowing(DefineUIName::UI_GAME_NOTICE));
    EXPECT_NE(Global::BattleManager()->Battle(), nullptr);
}

TEST_F(BuffPopUp, KeepsItsFirstOfferAndClosesByItselfWhenAskedTo) {
    UIParam offer = Offer(BuffType::MergeGold, true);
    offer.Push("autoClose", true);
    Windows::Show(WINDOW, offer);
    driver.Until("img_dialog/btn_getFree");
    // Differs from the first offer in isFree, so the visible button tells which of the two the
    // window has kept.
    Windows::Show(WINDOW, Offer(BuffType::ForgeSpeedUp, false));
    // Still open after 9.5 seconds and gone within one more, so it closes by itself after about
    // ten.
    driver.Wait(9.5f);
    EXPECT_TRUE(Shows("img_dialog/btn_getFree"));
    EXPECT_FALSE(Shows("img_dialog/btn_get"));
    driver.Run("gone ui_buff_popup 1");
}

class OfflineNote : public PopUpTest {
protected:
    void Open(int outputType) {
        Windows::Show(DefineUIName::UI_OFFLINE_NOTE, UIParam::Require("outputType", outputType));
        driver.Until("panel_main/btn_close");
    }

    // What the offline pot pays when `collect` has dealt with the note.
    BigNumber Payout(int pot, const std::function<void()>& collect) {
        driver.Run("wait 6\nvideo ready");
        Data().DataInfo()->v6_offLineStoredGold = BigNumber(pot);
        // Read before the note opens and compared a second after it has gone, so a second payment
        // on closing would show up in the difference.
        const BigNumber before = Data().Gold();
        Open(UIOffLineNote::OFFLINE);
        collect();
        driver.Run("gone ui_offline_note 1\nwait 1");
        EXPECT_EQ(Data().OfflineGold(), 0);
        return Data().Gold() - before;
    }
};

TEST_F(OfflineNote, PaysOnceHoweverItIsLeft) {
    const int rate = Tuning(GlobalRow::OFFLINE_REWARD_MULTIPLE);
    // One coin below the least amount for which the note offers to multiply the gold.
    const int small = Tuning(GlobalRow::MULTIPLE_REWARD_MIN_GOLD) - 1;
    // Watching pays the pot times the rate, while closing the video early still pays the plain
    // 1000, and neither may add the other on top.
    EXPECT_EQ(Payout(1000, [this] { Video("panel_main/btn_get_double", true); }), 1000 * rate);
    EXPECT_EQ(Payout(1000, [this] { Video("panel_main/btn_get_double", false); }), 1000);
    const auto collectPlainly = [this] {
        EXPECT_FALSE(Shows("panel_main/btn_get_double"));
        driver.Tap("panel_main/btn_close");
    };
    EXPECT_EQ(Payout(small, collectPlainly), small);
}

TEST_F(OfflineNote, TheOnlineFormCollectsTheBoardsPot) {
    driver.Wait(5);
    const BigNumber pot = Data().StoredGold();
    // With an empty pot the checks after the tap would say nothing about the payment.
    ASSERT_GT(pot, 0);
    Open(UIOffLineNote::ONLINE);
    EXPECT_THAT(driver.Text("panel_main/txt_desc"), HasSubstr("busy"));
    driver.Tap("panel_main/btn_close");
    // Bounds instead of exact amounts leave room for gold that comes in while the note is open.
    EXPECT_GE(Data().Gold(), pot);
    EXPECT_LT(Data().StoredGold(), pot);
}

// No layout has the achievement window, so the test opens it by hand.
class Achievements : public PopUpTest {
protected:
    // The using-declaration makes OnShow public, so a test can call it the way the game does when
    // a window is shown.
    struct Window : UIAchievement {
        using UIAchievement::OnShow;
    };

    // Hands out the table's own row, so the lists below are compared by pointer and have to refer
    // to these very rows.
    static const AchievementConfigItem* Row(int id) { return Tables().AchievementConfig().GetItem(id); }
};

TEST_F(Achievements, AGroupIsListedFromItsFirstClaimAndMovesOnWithEach) {
    constexpr int BLADES = static_cast<int>(AchievementType::OwnNormalWeapon);
    constexpr int KILLS = static_cast<int>(AchievementType::KillEnemy);
    // Rows 1 to 3 are one chain of the same type, and row 4 is a group of its own. The pair in
    // braces is the reward: the checks below get 3 stars from {2, 3} and 500 gold from {1, 500}.
    test::ReadRows(Tables().AchievementConfig(), {{1, BLADES, 1, 2, {2, 3}, 0, "", ""},
                                                  {2, BLADES, 2, 3, {1, 500}, 0, "", ""},
                                                  {3, BLADES, 3, 99, {1, 1}, 0, "", ""},
                                                  {4, KILLS, 10, 0, {1, 1}, 0, "", ""}});
    auto& window = engine::Node::Create("achievements").Add<Window>();
    window.OnShow();
    EXPECT_TRUE(window.Achievements().empty());
    EXPECT_TRUE(window.CheckCondition(Row(1)));
    EXPECT_FALSE(window.CheckCondition(Row(2)));
    EXPECT_FALSE(window.CheckCondition(nullptr));

    window.OnGetRewardClicked(0, nullptr, Row(1));
    EXPECT_EQ(Data().Star(), 3);
    // Records a claim under an id that no row has, so the group has no place to go on from.
    Data().AddAchievement(AchievementType::KillEnemy, 77);
    // The claim was written past the window, so the list has to be built again before it can show
    // the group.
    window.OnShow();
    EXPECT_THAT(window.Achievements(), ElementsAre(Row(2), Row(4))) << "a claim without a row starts its group afresh";

    const BigNumber gold = Data().Gold();
    window.OnGetRewardClicked(0, nullptr, Row(2));
    EXPECT_EQ(Data().Gold() - gold, 500);
    // Read without another OnShow: claiming through the window moves its list on at once.
    EXPECT_EQ(window.Achievements()[0], Row(3));

    // Row 3 has no successor. Showing the window anew must find it again and not drop the group.
    window.OnGetRewardClicked(0, nullptr, Row(3));
    window.OnShow();
    EXPECT_EQ(window.Achievements()[0], Row(3)) << "the end of a chain stays listed";
}

}  // namespace

/*
 * Tests the controls of the home window itself: its labels, name field, locked buttons, counters,
 * red points and the offer of a start with buffs. Each test begins as a regular player on a ready
 * window. It then changes the profile and either builds a new window, refreshes the one on show,
 * or just waits for it to follow. Watch records how a label changes over time, which the tests of
 * the counters depend on.
 */
#include <gmock/gmock.h>

#include <set>

#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "config/economy/weapon_forge_config.h"
#include "data/buff_type.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/rect_transform.h"
#include "forge_merge/pop_up_info.h"
#include "home/home_fixture.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* GOLD = "ui_game_start/top_panel/panel_gold/txt_count";
constexpr const char* STARS = "ui_game_start/top_panel/panel_Battle/progress";

class HomeWindowTest : public HomeTest {
protected:
    void SetUp() override { EnterAsRegular(); }

    void TypeName(const std::string& name) {
        driver.Tap("input_name");
        // The old text is removed after the tap, so that what is typed replaces it and isn't added
        // to it.
        drive::Require("input_name").Get<engine::TextField>()->SetText("");
        driver.Type(name);
        driver.Run("key enter");
    }

    // Each different text that a label shows in that time.
    std::vector<std::string> Watch(const char* label, float seconds) {
        std::vector<std::string> texts;
        (void)driver.WaitFor(
            [&] {
                const std::string text = *drive::TextOf(drive::Require(label));
                // Only a repeat of the last text is skipped, so 1, 1, 2, 1 is recorded as 1, 2, 1.
                if (texts.empty() || text != texts.back()) texts.push_back(text);
                // Never content, so WaitFor runs for the whole time; its result is dropped for
                // that reason.
                return false;
            },
            seconds);
        return texts;
    }

    // Every box is unlocked, and the last match was a poor one.
    void AskForBuffStart() {
        Data().ModifyStar(200, StarSource::Default);
        Data().SetUnlockedNewBuffId(GameDataConst::NONE);
        Data().CheckStartBuffCondition(0);
        // Switched on by hand, since the window on show was built before the condition was met.
        drive::Require("btn_buffStart").SetActive(true);
        driver.Run("video ready\ntap btn_buffStart");
    }

    // The template that the coins are copied from is found under the same name, so one is taken
    // off.
    static int FlyingCoins() { return static_cast<int>(drive::FindAll("CoinPivot/**/ItemTemplate").size()) - 1; }
    // Returned by reference, so that begin() and end() from two calls belong to the same vector.
    static const std::vector<int>& StartBuffs() { return Global::MatchManager()->Match()->Runtime().extraBuffs; }
};

TEST_F(HomeWindowTest, TheStartButtonsWordsFollowTheMatchesPlayed) {
    // The counts sit at the edges: 2 and 10 share one text, and 11 is the first with the next.
    const std::pair<int, const char*> cases[] = {
        {0, "Your first match"}, {1, "Have another go"}, {2, "Keep it up"}, {10, "Keep it up"}, {11, "Earn gold"}};
    for (const auto& [matches, words] : cases) {
        Info().matchCount = matches;
        ShowHome();
        EXPECT_EQ(driver.Text("btn_start/Text"), words) << matches;
    }
}

TEST_F(HomeWindowTest, ANameIsTrimmedCheckedAndKept) {
    // The name starts with a full-width space, which must be trimmed like a plain one, while the
    // space inside stays.
    TypeName("　铁匠 阿宝 ");
    EXPECT_EQ(Data().UserName(), "铁匠 阿宝");
    TypeName("   ");
    EXPECT_EQ(Data().UserName(), "铁匠 阿宝");

    TypeName("a bastard");
    // A refused name is also taken out of the field, which shows the last good one again.
    EXPECT_EQ(driver.Text("input_name/Text"), "铁匠 阿宝");
    driver.Tick();
    EXPECT_EQ(driver.Text("notice_panel/txt_note"), "That name isn't allowed. Try another.");

    // Fourteen characters are cut to twelve. They are counted as characters, not bytes, as each
    // takes three bytes in UTF-8.
    TypeName("一二三四五六七八九十甲乙丙丁");
    Enter();
    EXPECT_EQ(Data().UserName(), "一二三四五六七八九十甲乙");
}

TEST_F(HomeWindowTest, ButtonsWaitAMomentAndLockedOnesSayWhatOpensThem) {
    ShowHome();
    driver.Tap("btn_select_battle");
    // The window has only just opened, so the tap has to go unanswered.
    EXPECT_THAT(PopUps(), IsEmpty());

    driver.Run("tap btn_rpg_battle\nwait 0.1");
    EXPECT_EQ(driver.Text("notice_panel/txt_note"), "Collect 8 heroes to unlock Chapters.");
    driver.Run("wait 6\ntap btn_skill_upgrade\nwait 0.1");
    EXPECT_EQ(driver.Text("notice_panel/txt_note"), "Reach Backwards Mill in Chapters to unlock Skills.");
    EXPECT_THAT(PopUps(), IsEmpty());
    EXPECT_TRUE(Shows("btn_rpg_battle/img_locked"));

    OwnSkins(Data().RpgBattleOpenLimit());
    ShowHome();
    EXPECT_FALSE(Shows("btn_rpg_battle/img_locked"));
    driver.Tap("btn_rpg_battle");
    EXPECT_THAT(PopUps(), ElementsAre(Name::UI_SELECT_CHAPTER));
}

TEST_F(HomeWindowTest, GoldCountsUpFromTheOldAmountAndEndsOnWhatThePlayerHasByThen) {
    SetGold(BigNumber(500));
    ShowHome(Param::Require("tribble", false, "oldGold", BigNumber(100), "newGold", BigNumber(500)));
    // Changed while the count toward 500 is still to run, so the label has to end on an amount
    // that the parameters never named.
    SetGold(BigNumber(777));
    const std::vector<std::string> texts = Watch(GOLD, 3);
    // The step is (500 - 100) / 20 = 20, so 100 to 500 makes 21 texts, and 777 is the 22nd.
    ASSERT_EQ(texts.size(), 22u);
    EXPECT_EQ(texts[0], "100");
    EXPECT_EQ(texts[1], "120");
    EXPECT_EQ(texts.back(), "777");

    // With equal amounts there is nothing to count, and no coins fly although "tribble" is true.
    ShowHome(Param::Require("tribble", true, "oldGold", BigNumber(5), "newGold", BigNumber(5)));
    EXPECT_THAT(Watch(GOLD, 3), ElementsAre("777"));
    EXPECT_EQ(FlyingCoins(), 0);
}

TEST_F(HomeWindowTest, StarsCountUpTowardTheNextScene) {
    Info().v3_star = 1;
    ShowHome(Param::Require("star", 1));
    EXPECT_THAT(Watch(STARS, 1), ElementsAre("0/5", "1"));
    Info().v3_star = 4;
    ShowHome(Param::Require("star", 3));
    // The count starts at the total less the stars won, 4 - 3 = 1. Only the first text shows the
    // goal of 5, and the total stays below it, so no scene opens.
    EXPECT_THAT(Watch(STARS, 1), ElementsAre("1/5", "3", "4"));
    EXPECT_THAT(PopUps(), IsEmpty());
}

TEST_F(HomeWindowTest, OnlyLevelRewardsArePaid) {
    const BigNumber before = Data().Gold();
    RefreshHome(Param::Require("tag", "levelReward", "buffType", BuffType::MergeGold));
    EXPECT_EQ(Data().Gold(), before);
    EXPECT_EQ(FlyingCoins(), 0);

    // With an output of 0 the sum below would hold even if nothing were paid.
    ASSERT_GT(Data().GetGoldEggOutput(), 0);
    RefreshHome(Param::Require("tag", "levelReward", "buffType", BuffType::SkinLevelReward));
    EXPECT_EQ(Data().Gold(), before + Data().GetGoldEggOutput() * 2);
    EXPECT_EQ(driver.Text(GOLD), Data().Gold().ShowString(2));
    EXPECT_GT(FlyingCoins(), 0);
}

TEST_F(HomeWindowTest, TheAnswersOfTheUnlockPopUpDressTheCharacterOrStartAMatch) {
    const auto answer = [&](int type, bool use) {
        RefreshHome(Param::Require("tag", "useNew", "id", 0, "use", use, "displayType", type));
        driver.Wait(0.5f);
    };
    Data().AddActivitySkin(61);
    Data().EquipSkin(61);
    // This answer has no "id" and must change nothing, although the character is already equipped.
    // The same answer with an id then dresses it.
    RefreshHome(Param::Require("tag", "useNew", "use", true, "displayType", PopUpInfo::SKIN));
    driver.Wait(0.5f);
    EXPECT_FALSE(Shows("postie"));
    answer(PopUpInfo::SKIN, true);
    EXPECT_TRUE(Shows("postie"));

    Data().SetUnlockedNewBuffId(171);
    answer(PopUpInfo::BUFF_BOX, false);
    EXPECT_FALSE(Data().HaveNewBuffUnlocked());
    EXPECT_TRUE(Shows("ui_game_start"));
    // The notice was cleared by the refusal above, yet accepting still leads into a match.
    answer(PopUpInfo::BUFF_BOX, true);
    EXPECT_FALSE(Shows("ui_game_start"));
    EXPECT_TRUE(Shows("ui_game_prepare"));
}

TEST_F(HomeWindowTest, TheBoardsRedPointNeedsEveryKindOnSaleToBeAffordableAlsoAfterASwap) {
    while (!Data().CanSwapSkin()) Data().GM_UnlockSkin();
    // The dearest kind on sale is the last one within the limit: a limit of 3 gives index 2.
    const int dearest = Data().CurRoleMergeConfigItem()->buyLimit - 1;
    ASSERT_NE(Data().DoSwapSkinAction(Data().OwnedSkins()[dearest].id), GameDataConst::NONE);
    const BigNumber price = Tables().MergeSystemConfig().GetItemByIndex(dearest)->RealTimeBuyPrice();

    // One gold short of the dearest price must not be enough. The mark follows the gold without a
    // new window.
    SetGold(price - BigNumber(1));
    EXPECT_FALSE(Shows("btn_unlock_skin/red_point"));
    SetGold(price);
    EXPECT_TRUE(Shows("btn_unlock_skin/red_point"));
}

TEST_F(HomeWindowTest, TheForgesIconHopsWhileABladeIsAffordableAndLandsWhereItStood) {
    const auto& icon = *drive::Require("btn_forg_weapon/Image").Get<engine::RectTransform>();
    const float rest = icon.AnchoredPosition().y;
    // The second round would reveal a resting place that shifts with each hop, as the height is
    // compared exactly.
    for (int round = 0; round < 2; ++round) {
        SetGold(Data().CurForgingConfigItem()->Price());
        driver.Wait(1.3f);
        EXPECT_TRUE(Shows("btn_forg_weapon/red_point"));
        EXPECT_GT(icon.AnchoredPosition().y, rest);
        SetGold(BigNumber(0));
        driver.Wait(0.3f);
        EXPECT_FALSE(Shows("btn_forg_weapon/red_point"));
        EXPECT_EQ(icon.AnchoredPosition().y, rest);
    }
}

TEST_F(HomeWindowTest, AWatchedVideoStartsAMatchWithThreeBoxesBuffs) {
    AskForBuffStart();
    driver.Run("video watch\nuntil ui_game_prepare 1");
    // The set drops repeats, so three boxes with the same buff wouldn't pass.
    EXPECT_EQ(std::set(StartBuffs().begin(), StartBuffs().end()).size(), 3u);
    EXPECT_TRUE(Data().IsBuffStartUnlocked());
}

TEST_F(HomeWindowTest, AClosedVideoStartsOnePlainMatchAndUsesUpTheOffer) {
    AskForBuffStart();
    driver.Run("video close\nuntil ui_game_prepare 1");
    EXPECT_THAT(StartBuffs(), IsEmpty());
    // The offer is gone after a closed video, whereas the watched one in the test above left it
    // unlocked.
    EXPECT_FALSE(Data().IsBuffStartUnlocked());
}

}  // namespace
}  // namespace test

/*
 * Plays whole chapters on a prepared profile and checks what the player ends up with. EnterAt
 * makes the profile, SetOut taps through to the battle, and FightsToAChoice then hands control
 * back at a skill choice or at the result. Collect compares the reward on show with the change in
 * the profile, and ExpectSameAfterRestart finishes each test by loading the saved profile again.
 * The helpers share the driver, the log and the running game, so they have to be called in that
 * order.
 */
#include <gmock/gmock.h>

#include "battle/battle_manager.h"
#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "config/config_manager.h"
#include "config/fighters/rpg_skill_config.h"
#include "core/view/entity_render_object.h"
#include "data/info/game_data_info.h"
#include "drive/bots/chapter_bot.h"
#include "drive/paths.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/logger.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using super_calculator::BigNumber;
using testing::Contains;

// What a new profile starts with; setting out once leaves 4.
constexpr int FULL_STAMINA = 5;
constexpr int SIGN_IN_DAYS = 7;
// Enough for the captain's revive, and for the second level of the first skills.
constexpr int STARS = 40;
// The first test grants the price of this skill and later buys it through the first cell of the
// upgrade window.
constexpr int WHETSTONE_2 = 102;

// A player who has come as far as some chapter plays it on the game's own balance, by touch alone.
class LongChapterJourney : public GameTest {
protected:
    // Runs prepare last, within the same callback, so it can add to or spend from the profile that
    // the lines before it have set up.
    void EnterAt(int chapterId, int characters, int blades, const std::function<void()>& prepare = {}) {
        Enter([&](GameDataManager& data) {
            data.DataInfo()->matchCount = 20;
            data.DataInfo()->v7_sevenDayCount = SIGN_IN_DAYS;
            using Step = DefineGuideStep;
            // These guide steps count as done from the start, because the tests tap their own way
            // and follow no guide.
            for (int step : {Step::GS_UNLOCK_SKIN_SELECT, Step::GS_WEAPON_SELECT, Step::GS_SCENE_SELECT,
                             Step::GS_RPG_BATTLE, Step::GS_UPGRADE_SKILL}) {
                data.SetStepDone(step);
            }
            drive::ChapterBot::RaiseTeam(characters, blades);
            data.ModifyStar(STARS, StarSource::Default);
            // The chapter given here is the one played next: after EnterAt(1003) a win moves
            // CurChapter() to 1004, while after EnterAt(1030) a defeat leaves it at 1030.
            data.SaveCompleteChapter(chapterId, 0);
            if (prepare) prepare();
        });
        framework::CLogger::SetEnable(true);
        // Drops what was logged while the profile was made, so that the error check in
        // ExpectSameAfterRestart covers the play alone.
        log.Clear();
    }

    void SetOut() {
        // Loading has to be seen before its end is awaited, since "gone" would already hold while
        // the window has yet to open.
        driver.Run("wait 1\ntap btn_rpg_battle\nwait 1\ntap SelectBattle\nuntil ui_loading 1\ngone ui_loading 10");
    }

    // Until the next skill choice is ready, or else the result.
    bool FightsToAChoice() {
        // Either outcome ends the wait. A fight that reaches neither within 120 seconds throws
        // from Await.
        Await([] { return Shows("pivotLeft/itemCell") || Shows("ui_chapter_over/**/btn_get"); }, 120);
        driver.Wait(0.6f);
        // Looked up again after the pause, so the answer describes the screen that the caller is
        // about to tap.
        return Shows("pivotLeft/itemCell");
    }

    void FightToTheResult() {
        while (FightsToAChoice()) driver.Tap("pivotLeft/itemCell");
    }

    // Takes the reward with those steps, and ends on the chapter selection.
    void Collect(std::string_view steps, int rate) {
        // The amounts are read before the steps run, because those steps take the player away from
        // the result window.
        const int stars = std::stoi(driver.Text("panel_reward/panel_star"));
        const std::string shown = driver.Text("panel_reward/panel_gold");
        const int oldStars = Data().Star();
        const BigNumber oldGold = Data().Gold();
        driver.Run(steps);
        driver.Run("until ui_select_chapter 10\nwait 4");
        // With a rate of 2, a panel that shows 3 stars has to bring 6.
        EXPECT_EQ(Data().Star() - oldStars, stars * rate);
        // The gain is divided by the rate and formatted before the comparison, as the panel holds
        // a shortened text and not the exact number.
        EXPECT_EQ("+" + ((Data().Gold() - oldGold) / BigNumber(rate)).ShowString(2), shown);
    }

    void ExpectSameAfterRestart() {
        const auto profile = [] {
            return std::tuple(Data().Star(), Data().CurrentStamina(), Data().CurChapter(), Data().CurChapterLevel(),
                              Data().UnlockedRpgSkills());
        };
        // Checked before the restart, so errors from loading the profile again do not count here.
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        const auto before = profile();
        // Gold is kept out of the tuple because it goes on growing; the other values must match
        // exactly.
        const BigNumber gold = Data().Gold();
        Enter();
        EXPECT_EQ(profile(), before);
        ExpectGold(gold);
    }

    // Or the little more that the board has earned meanwhile.
    static void ExpectGold(const BigNumber& gold) {
        // A balance of 1000 accepts anything from 1000 up to, but not including, 1010. The
        // expected gold must be above zero, or the range is empty.
        EXPECT_TRUE(gold <= Data().Gold() && Data().Gold() < gold * 1.01f) << (Data().Gold() - gold).ToString();
    }

    void Await(const std::function<bool()>& condition, float seconds) {
        // An exception ends the whole test, where a failed ASSERT would only leave this helper and
        // let its caller go on.
        if (!driver.WaitFor(condition, seconds)) throw drive::StepError("it does not come to that");
    }

    // Needs a battle under way, as there is none before the player has set out.
    static BattleEntity& Battle() { return *Handle(Global::BattleManager()->Battle()); }
    static BattlePlayerEntity& Captain() { return *Battle().selfCaptainPlayer; }
    // Returned by value, so a place kept in a variable stays put while the captain moves on.
    static Vec3 CaptainsPlace() { return Captain().RenderObject()->GetNode().Position(); }
    static float CameraZ() { return Camera::Main()->GetNode().Position().z; }
};

TEST_F(LongChapterJourney, AWinIsPaidOnceAndOpensTheSkillUpgrades) {
    const auto price = [] { return Global::ConfigManager()->RpgSkillConfig().GetItem(WHETSTONE_2)->UpgradeCost(); };
    // Grants exactly one upgrade's price on top of what the profile holds, so the purchase at the
    // end can be paid for whatever the fight brings.
    EnterAt(1002, 12, 5, [&] { Data().ModifyGold(price(), GoldSource::Default, true); });
    SetOut();
    EXPECT_EQ(Data().CurrentStamina(), FULL_STAMINA - 1);

    driver.Wait(0.5f);
    const float farEnd = CameraZ();
    Await([] { return Battle().IsStart(); }, 10);
    // The camera travels towards smaller z, by more than 100 between these two readings.
    EXPECT_LT(CameraZ(), farEnd - 100) << "the fly-over";
    // The captain has to be seen in the air first, or the check for his landing would also pass if
    // he had never dropped.
    Await([] { return CaptainsPlace().y > 1; }, 2);
    driver.Until("btn_attack", 10);
    EXPECT_LT(CaptainsPlace().y, 1) << "the drop";

    driver.Wait(0.3f);
    const float front = CaptainsPlace().z;
    driver.Run("tap btn_retreat\nwait 3");
    const float rear = CaptainsPlace().z;
    // Retreat leads towards smaller z and attack towards greater z, which is what the comparison
    // with rear relies on further down.
    EXPECT_LT(rear, front - 5);

    const float beforePan = CameraZ();
    driver.Run("press 0.5 0.8\nmove 0.5 0.3 0.6\nrelease");
    EXPECT_GT(CameraZ(), beforePan + 5);

    driver.Run("tap btn_attack\nwait 0.5\ntap btn_pause\nuntil ui_rpg_pause 1");
    const Vec3 paused = CaptainsPlace();
    EXPECT_GT(paused.z, rear);
    driver.Wait(2);
    // Exact equality is meant: during a pause he may not move at all.
    EXPECT_EQ(CaptainsPlace(), paused);
    driver.Run("tap btn_continue\nuntil ui_hpbar 20\nuntil ui_damage 20");

    ASSERT_TRUE(FightsToAChoice());
    // The right-hand skill is taken here because FightToTheResult only ever taps the left one.
    driver.Run("video ready\ntap btn_swap\nvideo watch\nwait 1\ntap pivotRight/itemCell\nuntil btn_attack 10");
    driver.Run("expect txt_cur_mission Mission 2/4");
    FightToTheResult();
    ASSERT_TRUE(Shows("panel_win/txt_nation"));
    Collect("tap btn_get", 1);
    EXPECT_EQ(driver.Text("ChapterLevel"), "Chapter 3");

    const BigNumber gold = Data().Gold();
    driver.Run("tap BackBg/Back\nwait 1\ntap btn_skill_upgrade\ntap cell_0/btn_upgrade");
    // The allowance in ExpectGold covers what comes in between reading the balance and paying.
    ExpectGold(gold - price());
    EXPECT_THAT(Data().UnlockedRpgSkills(), Contains(WHETSTONE_2));
    ExpectSameAfterRestart();
}

TEST_F(LongChapterJourney, ADefeatPaysTooAndLeavesTheChapterToBeWon) {
    // One blade against chapter 1030, where the first test brings five to chapter 1002, so the
    // fight is lost.
    EnterAt(1030, 8, 1);
    SetOut();
    // Turns down the offer that the last test accepts, so the choices stay with the test.
    driver.Tap("ui_battle_smart/panel_root/btn_cancel");
    FightToTheResult();
    EXPECT_THAT(driver.Text("txt_missions"), testing::StartsWith("0 of"));
    Collect("video ready\ntap btn_double_get\nvideo watch", 2);
    EXPECT_EQ(Data().CurChapter(), 1030);
    EXPECT_EQ(Data().CurrentStamina(), FULL_STAMINA - 1);
    ExpectSameAfterRestart();
}

TEST_F(LongChapterJourney, ASwapBringsAFallenCaptainBack) {
    EnterAt(1003, 16, 8);
    SetOut();
    driver.Until("btn_attack", 20);
    // The one thing that is not left to the fight: the captain enters it on his last legs, with nothing to strike with.
    Captain().attribute.attributes[EBattlePlayerAttribute::Hp] = 1;
    Captain().attribute.attributes[EBattlePlayerAttribute::Atk] = 0;
    while (FightsToAChoice() && !Captain().IsDead()) driver.Tap("pivotLeft/itemCell");
    // The loop also ends at a result window, and there would be nothing to swap there.
    ASSERT_TRUE(Shows("pivotLeft/itemCell"));
    EXPECT_FALSE(Shows("ui_hpbar"));

    driver.Run("video ready\ntap btn_swap\nvideo watch\nwait 1");
    // The swap may put the revive on either side, so its title decides which one to tap.
    const bool isLeft = driver.Text("pivotLeft/**/txt_itemTitle") == "Second Wind";
    driver.Tap(isLeft ? "pivotLeft/itemCell" : "pivotRight/itemCell");
    driver.Until("btn_attack", 10);
    EXPECT_FALSE(Captain().IsDead());
    FightToTheResult();
    Collect("tap btn_get", 1);
    EXPECT_EQ(Data().CurChapter(), 1004);
    ExpectSameAfterRestart();
}

TEST_F(LongChapterJourney, WithoutStaminaAVideoSetsOutAndAnotherPlaysTheChapterByItself) {
    EnterAt(1004, 14, 6, [] {
        for (int spent = 0; spent < FULL_STAMINA; ++spent) Data().CostStamina();
    });
    driver.Run("wait 1\ntap btn_rpg_battle\nwait 1\ntap SelectBattle\nuntil ui_buff_popup 1");
    // The popup has come up instead of the loading window, and no battle may have been created
    // behind it.
    EXPECT_EQ(Global::BattleManager()->Battle(), nullptr);
    driver.Run("video ready\ntap ui_buff_popup/**/btn_get\nvideo watch\nuntil ui_battle_smart 20");
    // From none, the count stands at 2 once the battle has been entered, so the video gives more
    // than this one start.
    EXPECT_EQ(Data().CurrentStamina(), 2);

    driver.Run("video ready\ntap btn_ok\nvideo watch\nuntil panel_win/txt_nation\nwait 0.5");
    // The test has tapped no skill, so whatever is owned here was picked by the game.
    EXPECT_THAT(*Global::BattleManager()->GetOwnedSkills(), testing::Not(testing::IsEmpty()));
    Collect("tap btn_get", 1);
    EXPECT_EQ(Data().CurChapter(), 1005);
    ExpectSameAfterRestart();
}

}  // namespace
}  // namespace test

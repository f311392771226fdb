/*
 * Checks the marks that float above the characters: the bars of hit points and the numbers for
 * damage and recovery. Bars are brought up by real hits, while numbers mostly come from a direct
 * call to the window, which leaves the hit points alone. The tests then look the nodes up again,
 * as marks come and go, and compare their places on the screen with points above the characters.
 */
#include "battle/windows/battle_readouts.h"
#include "battle/windows/battle_window_fixture.h"
#include "battle/windows/ui_battle_dynamic.h"
#include "core/view/entity_render_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "framework/windows/ui_manager.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// The limits themselves still belong to the smaller unit, so 1000 stays whole and a million reads
// 1,000.00K. The sign plays no part in the choice, whole figures lose their fraction, and nothing
// larger than M is used.
TEST(HitPoints, AreShortenedAboveAThousandAndAMillion) {
    const std::pair<float, std::string> cases[] = {{-999.9f, "-999"},    {1000, "1000"},           {-1000.5f, "-1.00K"},
                                                   {1500, "1.50K"},      {1'000'000, "1,000.00K"}, {2'500'000, "2.50M"},
                                                   {-4e9f, "-4,000.00M"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatHitPoints(value), text);
}

class MarksTest : public BattleWindowTest {
protected:
    void SetUp() override {
        BattleWindowTest::SetUp();
        AddMission(2);
        Open(2);
    }

    static std::vector<Node*> Bars() { return drive::FindAll("ui_battle_dynamic/ui_hpbar"); }

    // The newest last.
    static std::vector<Node*> Numbers() {
        std::vector<Node*> numbers = drive::FindAll("ui_battle_dynamic/ui_damage");
        // A number that has run out may stay in the tree switched off, so those are left out of
        // the count.
        std::erase_if(numbers, [](const Node* number) { return !number->IsActiveSelf(); });
        return numbers;
    }

    // A negative value is damage and a positive one recovery.
    static void Float(float value, const BattlePlayerEntity& target, bool isCritical = false) {
        Global::UIManager()
            ->GetUIBaseWindow<UIBattleDynamic>(Name::UI_BATTLE_DYNAMIC)
            ->ShowDamageOrRecovery(value, target, isCritical);
    }

    // In screen pixels.
    static float DistanceFromAbove(const Node& mark, const BattlePlayerEntity& character, float height) {
        const Vec3 point = character.RenderObject()->GetNode().Position() + UP * height;
        return glm::distance(drive::CenterOf(mark), WorldToScreen(Camera::Main(), point));
    }
};

TEST_F(MarksTest, TheCaptainsBarIsGreenAndShowsBothFiguresRounded) {
    // The member is hit as well, yet the one bar must be the captain's.
    Member(1).OnHitByPlayer(Monster(0));
    Captain().OnHitByPlayer(Monster(0));
    EXPECT_EQ(driver.Text("ui_hpbar/hpVal"), "195/200");
    ASSERT_EQ(Bars().size(), 1u);
    EXPECT_LT(DistanceFromAbove(*Bars()[0], Captain(), 16), 1);
    EXPECT_FALSE(At<Image>("hpbar_foreground_red").IsEnabled());
    EXPECT_TRUE(At<Image>("hpbar_foreground_green").IsEnabled());

    // In the third case 1000.5 loses its half before it is shortened, or it would read 1.00K. The
    // filled part still follows the exact values, 1000.5 / 1001.5.
    const std::tuple<float, float, std::string> cases[] = {{1500, 2000, "1.50K/2.00K"},
                                                           {800, 1000, "800/1000"},
                                                           {1000.5f, 1001.5f, "1000/1.00K"},
                                                           {3e9f, 4e9f, "3,000.00M/4,000.00M"}};
    for (const auto& [hp, hpMax, text] : cases) {
        Captain().attribute.attributes[Attribute::Hp] = hp;
        Captain().attribute.attributes[Attribute::HpMax] = hpMax;
        driver.Tick();
        EXPECT_EQ(driver.Text("ui_hpbar/hpVal"), text);
        EXPECT_FLOAT_EQ(At<Image>("hpbar_foreground_green").FillAmount(), hp / hpMax);
    }
}

TEST_F(MarksTest, AMonstersBarIsRedFollowsItAndGoesWithItsDeath) {
    Monster(0).OnHitByPlayer(Member(1));
    // The member takes 10 of the monster's 100 hit points, and a monster's bar shows no maximum.
    EXPECT_EQ(driver.Text("ui_hpbar/hpVal"), "90");
    EXPECT_TRUE(At<Image>("hpbar_foreground_red").IsEnabled());

    const Vec2 start = drive::CenterOf(*Bars().at(0));
    Manager().SetCameraOperation(-30);
    for (int tick = 0; tick < 20; ++tick) {
        driver.Tick();
        ASSERT_LT(DistanceFromAbove(*Bars().at(0), Monster(0), 13), 1) << "tick " << tick;
    }
    // Shows that the camera really moved the bar, since one standing still could have passed the
    // checks above.
    EXPECT_GT(glm::distance(start, drive::CenterOf(*Bars().at(0))), 20);

    Kill(Monster(0));
    EXPECT_TRUE(Bars().empty());
}

TEST_F(MarksTest, ABarThatBeginsAtASliverOfHealthStillHasAFigure) {
    // The hit takes 10 and leaves 0.3, which must read as 0 and not as an empty text.
    Monster(0).attribute.attributes[Attribute::Hp] = 10.3f;
    Monster(0).OnHitByPlayer(Member(1));
    EXPECT_EQ(driver.Text("ui_hpbar/hpVal"), "0");
}

// A critical hit is larger and yellow on the monster, but on the captain the flag changes nothing.
// Recovery is green with a plus sign, and -15.7 is cut to -15, not rounded.
TEST_F(MarksTest, ANumberTakesItsLookFromItsTargetAndSign) {
    const struct {
        const BattlePlayerEntity& target;
        float value;
        bool isCritical;
        const char* text;
        const char* color;
        float scale;
    } cases[] = {{Monster(0), -30, true, "-30", "#ffdf2d", 1.2f},
                 {Monster(0), -15.7f, false, "-15", "#ffffff", 1},
                 {Member(1), 1500, false, "+1.50K", "#17dc38", 1},
                 {Captain(), -5, true, "-5", "#ec2723", 1}};
    for (const auto& [target, value, isCritical, text, color, scale] : cases) {
        Float(value, target, isCritical);
        const Node& number = *Numbers().back();
        EXPECT_EQ(drive::TextOf(number), text);
        EXPECT_EQ(number.GetInChildren<Text>()->GetColor(), Color::Parse(color)) << text;
        EXPECT_EQ(number.LocalScale().x, scale) << text;
        EXPECT_LT(DistanceFromAbove(number, target, 10), 1) << text;
    }
}

TEST_F(MarksTest, TenNumbersFloatAtOnceAndComeBackAsNew) {
    // Ten are still afloat when the eleventh is asked for, so it is dropped and the newest reads
    // -10. They are critical so that they leave a scale of 1.2 behind.
    for (int count = 1; count <= 11; ++count) Float(static_cast<float>(-count), Monster(0), true);
    ASSERT_EQ(Numbers().size(), 10u);
    const Node& last = *Numbers().back();
    EXPECT_EQ(drive::TextOf(last), "-10");

    const float start = drive::CenterOf(last).y;
    // Nearly at its end, a number has risen 192 pixels and faded to 0.2. A tenth of a second later
    // it is gone.
    driver.Wait(1.45f);
    EXPECT_NEAR(drive::CenterOf(last).y - start, 192, 2);
    EXPECT_NEAR(last.GetInChildren<Text>()->Alpha(), 0.2f, 0.01f);
    driver.Wait(0.1f);
    EXPECT_TRUE(Numbers().empty());

    // The plain hit must not take over the larger scale or the faded look of the numbers before
    // it.
    Monster(0).OnHitByPlayer(Captain());
    driver.Tick();
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(drive::TextOf(*Numbers()[0]), "-15");
    EXPECT_EQ(Numbers()[0]->LocalScale().x, 1);
    EXPECT_GT(Numbers()[0]->GetInChildren<Text>()->Alpha(), 0.95f);
}

}  // namespace
}  // namespace test

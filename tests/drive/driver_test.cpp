/*
 * Tests the driver that plays the game from text scripts: its pointer and keyboard verbs, its
 * error messages, its pictures and its profiles. The script tests build a small shop on an empty
 * stage, run scripts against it, and look at the click count, the printed lines or the text of the
 * failure. The last test plays a real match twice with one seed and demands the same state.
 */
#include "support/fixtures/driver_test.h"

#include <gmock/gmock.h>

#include "arena/character/player_entity.h"
#include "drive/paths.h"
#include "engine/assets/prefab.h"
#include "engine/host/display.h"
#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "framework/widgets/guide.h"
#include "pack/text/yaml.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Both cells share a name, so paths need an index to reach the second. The veil comes last and
// spans 4000 units, so once active it lies over the whole shop and takes its presses.
constexpr std::string_view SHOP = R"(
name: canvas
RectTransform: {}
Canvas: {}
children:
  - name: ui_shop
    RectTransform: {}
    children:
      - {name: cell, RectTransform: {anchoredPosition: [-300, 0]}, Button: {}}
      - name: cell
        RectTransform: {sizeDelta: [300, 100]}
        Image: {color: "#F00"}
        Button: {}
        children: [{name: price, RectTransform: {sizeDelta: [300, 100]}, Text: {text: "<color=#FF0000>5</color> gold"}}]
      - name: field
        RectTransform: {anchoredPosition: [0, 300], sizeDelta: [600, 100]}
        TextField: {label: label}
        children: [{name: label, RectTransform: {sizeDelta: [600, 100]}, Text: {}}]
  - {name: veil, active: false, RectTransform: {sizeDelta: 4000}, Image: {takesPointer: true}}
)";

class ScriptTest : public test::DriverTest {
protected:
    void OpenShop() {
        driver.Run("stage");
        Prefab shop;
        shop.Parse(pack::ParseYaml(SHOP, "shop"));
        shop.Instantiate();
        // Only the second cell counts clicks. A tap on the first one leaves the number alone.
        drive::Require("ui_shop/cell[1]").Get<Button>()->onClick.Add([this] { ++clicks; });
    }

    // Catches step errors only, so any other exception still fails the test. A script that
    // succeeds returns a text that no expected complaint matches.
    std::string FailureOf(std::string_view script) {
        try {
            driver.Run(script);
            return "no failure";
        } catch (const drive::StepError& error) {
            return error.what();
        }
    }

    int clicks = 0;
};

TEST_F(ScriptTest, ATapIsARealPressThatWaitsForItsControlAndFailsUnderACover) {
    OpenShop();
    Node& shop = drive::Require("ui_shop");
    shop.SetActive(false);
    // The shop stays hidden for 20 seconds, so the first tap succeeds only if it waits for its
    // control.
    DelayedCall(shop, 20, [&shop] { shop.SetActive(true); });
    driver.Run("tap ui_shop/cell\n tap ui_shop/cell[1]\n tap ui_shop/**/price\n press 0.5 0.5\n release");
    // The first tap hits the cell without a counter. The second cell gets the other two taps, one
    // of them through its price, and the press at the centre of the screen, where it lies.
    EXPECT_EQ(clicks, 3);

    EXPECT_THAT(FailureOf("active veil on\n tap ui_shop/cell[1]"), HasSubstr("covered by canvas/veil"));
    EXPECT_EQ(clicks, 3);

    // The veil now passes its presses on to the second cell. That cell can be tapped again, while
    // the first still counts as covered.
    drive::Require("veil").Add<framework::EventPermeate>().target = &drive::Require("cell[1]");
    driver.Tap("cell[1]");
    EXPECT_EQ(clicks, 4);
    EXPECT_THAT(FailureOf("tap cell[0]"), HasSubstr("covered"));
}

TEST_F(ScriptTest, TypesAndReadsTexts) {
    OpenShop();
    driver.Run(
        "tap field\n type 铁砧 smiths\n key backspace\n key enter\n expect field 铁砧 smith\n text cell[1]\n tree");
    // Colour tags are left out of the printed text, and the backspace has taken the last letter
    // off "smiths".
    EXPECT_THAT(printed, ElementsAre("5 gold", "ui_shop/cell[0] [control]", "ui_shop/cell[1] [control]",
                                     "ui_shop/cell[1]/price \"5 gold\"", "ui_shop/field [control]",
                                     "ui_shop/field/label \"铁砧 smith\""));
}

TEST_F(ScriptTest, AFailureNamesItsLineAndItsReason) {
    OpenShop();
    // Pairs a script with a part of its complaint. The first shows that comments and blank lines
    // count towards the line number.
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\ndance", "script:3: dance: there is no such verb"},
        {"wait soon", "not a number"},
        {"wait 1 2", "too many words"},
        {"until ui_shop/till/drawer 1", "ui_shop has no till"},
        {"until veil 1", "veil is inactive"},
        {"gone ui_shop 1", "still visible"},
        {"expect price 6 gold", "it reads \"5 gold\""},
        {"type hello", "no text field"},
        {"place data/nothing.prefab", "no prefab"},
    };
    for (const auto& [script, complaint] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(complaint));

    DelayedCall(1, [] { throw std::runtime_error("oops"); });
    EXPECT_THAT(FailureOf("wait 0.5\nwait 1"), HasSubstr("script:2: wait 1: an exception escaped"));
    log.TakeExceptions();
}

TEST_F(ScriptTest, ThePictureIsTheSameAfterALostContext) {
    OpenShop();
    driver.Tick();
    const Picture before = driver.Shot();
    // The red of the second cell proves that the shop was drawn at all, since two blank pictures
    // would also be equal.
    EXPECT_EQ(before.At(205, 480), (Color{1, 0, 0, 1}));
    driver.GetDisplay().RecoverContext();
    EXPECT_TRUE(driver.Shot().pixels == before.pixels);
}

TEST_F(ScriptTest, AProfileKeepsItsSaveAndItsClock) {
    const TemporaryFolder profile;
    {
        // The inner scope ends this driver before the next one opens the same profile.
        drive::Driver earlier({.profile = profile.Path()});
        earlier.Run("away 3600");
        Use<Preferences>().SetInt("mark", 7);
        earlier.Run("restart 400");
    }
    drive::Driver later({.profile = profile.Path()});
    later.Start();
    EXPECT_EQ(Use<Preferences>().GetInt("mark"), 7);
    // The clock must carry on from both absences: 3600 + 400 = 4000 seconds after the default
    // start.
    EXPECT_NEAR(Time::WallClock(), ManualClock::DEFAULT_START + 4000, 0.1);
}

// Every node's pose and text, the fighters' scores and the next random number, half a minute into a match.
std::vector<std::string> StateAfterPlaying(uint64_t seed) {
    std::vector<std::string> state;
    drive::Driver driver({.seed = seed});
    driver.print = [&](std::string_view line) { state.emplace_back(line); };
    driver.Run("enter\n arena 1\n fight 30\n away 600\n wait 2\n fighters\n nodes");
    // Cut pieces, contacts and the robots' choices are where two runs would drift apart.
    EXPECT_GT(game::PlayerEntity::Self()->analysis.itemScore, 0) << "the player cut nothing";
    // The next random number shows whether two runs drew equally often, even where nothing visible
    // differs.
    state.push_back(fmt::format("{} {}", Random::Value(), Time::WallClock()));
    return state;
}

TEST(Replay, TheSameSeedAndScriptGiveTheSameState) {
    const std::vector<std::string> first = StateAfterPlaying(5);
    EXPECT_EQ(StateAfterPlaying(5), first);
    // Another seed must give another state, or the equality above could hold for a state that
    // never changes.
    EXPECT_NE(StateAfterPlaying(6), first);
}

}  // namespace

/*
 * Lets a seeded monkey play the real game and checks what it reports as a fault. Each test builds
 * a Monkey on a Driver, calls Begin with a Journey and then Play, which throws drive::StepError
 * when a fault turns up. The first suite expects whole runs to pass, the second lays a veil with
 * one button over the game, and the third edits the player's record between two calls of Play. The
 * last two catch the error and keep its text, with "none" standing for no fault.
 */
#include "drive/monkey/monkey.h"

#include <gmock/gmock.h>

#include "core/global.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "drive/paths.h"
#include "engine/assets/prefab.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "pack/text/yaml.h"
#include "support/checks/log_capture.h"

namespace test {
namespace {

using drive::Journey;
using engine::Button;
using engine::Text;
using engine::Use;
using testing::HasSubstr;

struct Run {
    uint64_t seed;
    Journey journey;
    const char* name;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of Run.
// A failure then shows the seed that repeats the run.
void PrintTo(const Run& run, std::ostream* out) {
    *out << run.name << " from seed " << run.seed;
}

// A few game minutes of the monkey from each kind of profile. scripts/monkey lets it play for hours.
class Monkey : public testing::TestWithParam<Run> {
protected:
    LogCapture log;
};

TEST_P(Monkey, FindsNoFault) {
    drive::Driver driver;
    driver.print = [](std::string_view) {};
    drive::Monkey monkey(driver, GetParam().seed);
    monkey.Begin(GetParam().journey);
    monkey.Play(120);
    // A fault leaves Play as an exception and fails the test without a check here. The count
    // catches the other case, a monkey that runs out its time but hardly does anything.
    EXPECT_GT(monkey.Steps(), 50);
}

INSTANTIATE_TEST_SUITE_P(Journeys, Monkey,
                         testing::Values(Run{1, Journey::New, "New"}, Run{2, Journey::Middle, "Middle"},
                                         Run{3, Journey::Finished, "Finished"}),
                         [](const testing::TestParamInfo<Run>& info) { return std::string(info.param.name); });

// A veil over the whole game, with one button on it.
constexpr std::string_view VEIL = R"(
name: veil
RectTransform: {}
Canvas: {sortingOrder: 1000}
children:
  - {name: cover, RectTransform: {sizeDelta: 4000}, Image: {takesPointer: true}}
  - name: btn_only
    RectTransform: {sizeDelta: [300, 100]}
    Image: {color: "#F00"}
    Button: {}
    children: [{name: label, RectTransform: {sizeDelta: [300, 100]}, Text: {text: "0"}}]
)";

// The tap is a plain function pointer, so its lambdas can capture nothing and look up what they
// change each time they run.
struct OnlyButton {
    const char* name;
    // What a tap on it does.
    void (*tap)();
    // False expects an error that names both the kind of fault and the path of the button.
    bool isWayOn;
};

void PrintTo(const OnlyButton& button, std::ostream* out) {
    *out << button.name;
}

class ScreenWithOneButton : public testing::TestWithParam<OnlyButton> {
protected:
    LogCapture log;
};

// Whatever the monkey does meanwhile, it finds the veil in place after each few steps; a restart takes it away.
TEST_P(ScreenWithOneButton, IsAWayOnOnlyIfItChangesSomething) {
    drive::Driver driver;
    driver.print = [](std::string_view) {};
    drive::Monkey monkey(driver, 4);
    monkey.Begin(Journey::New);
    std::string fault = "none";
    try {
        for (int round = 0; round < 10; ++round) {
            if (drive::FindAll("veil").empty()) {
                engine::Prefab veil;
                veil.Parse(pack::ParseYaml(VEIL, "veil"));
                // Children count from 0 in the order of the YAML: cover is 0 and btn_only is 1.
                // The handler belongs to the instance, not to the text, so each new veil needs it
                // added again.
                veil.Instantiate().Child(1).Get<Button>()->onClick.Add(GetParam().tap);
            }
            monkey.Play(2);
        }
    } catch (const drive::StepError& error) {
        fault = error.what();
    }
    if (GetParam().isWayOn) {
        EXPECT_EQ(fault, "none");
    } else {
        EXPECT_THAT(fault, HasSubstr("a screen without a way on"));
        EXPECT_THAT(fault, HasSubstr("veil/btn_only"));
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, ScreenWithOneButton,
                         testing::Values(OnlyButton{"DoesNothing", [] {}, false},
                                         OnlyButton{"SavesACount",
                                                    [] {
                                                        // Nothing on the screen changes here. The stored
                                                        // number alone, one higher after each tap, has to
                                                        // count as a way on.
                                                        auto& preferences = Use<engine::Preferences>();
                                                        preferences.SetInt("taps", preferences.GetInt("taps") + 1);
                                                    },
                                                    true},
                                         OnlyButton{"CountsOnItsLabel",
                                                    [] {
                                                        // Looked up by path on each tap, because the veil
                                                        // may have been built again since the last one. A
                                                        // new label starts at "0", so its first tap shows
                                                        // "1".
                                                        Text& label =
                                                            *drive::Require("veil/btn_only/label").Get<Text>();
                                                        label.SetText(std::to_string(std::stoi(label.ShownText()) + 1));
                                                    },
                                                    true}),
                         [](const testing::TestParamInfo<OnlyButton>& info) { return std::string(info.param.name); });

struct Change {
    const char* name;
    void (*make)(game::GameDataInfo& record);
    // What the monkey then says, or "none".
    const char* fault;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class ChangeBetweenSteps : public testing::TestWithParam<Change> {
protected:
    LogCapture log;
};

// A trade-in gives back one character or blade for another that was still to come, and loses nothing.
TEST_P(ChangeBetweenSteps, IsALossOnlyIfSomethingIsGoneForGood) {
    drive::Driver driver;
    driver.print = [](std::string_view) {};
    drive::Monkey monkey(driver, 5);
    monkey.Begin(Journey::Middle);
    // Played before the change so that there is an earlier state of the record to compare with;
    // the second Play then meets the changed one.
    monkey.Play(5);
    GetParam().make(*game::Global::GameDataManager()->DataInfo());
    std::string fault = "none";
    try {
        monkey.Play(5);
    } catch (const drive::StepError& error) {
        fault = error.what();
    }
    EXPECT_THAT(fault, testing::StartsWith(GetParam().fault));
}

INSTANTIATE_TEST_SUITE_P(Records, ChangeBetweenSteps,
                         testing::Values(Change{"BladeTradedIn",
                                                [](game::GameDataInfo& record) {
                                                    // Proves that a trade took place, since "none" would
                                                    // also come from an untouched record. A failed
                                                    // ASSERT returns from the lambda only: the test
                                                    // plays on but is marked as failed. back() needs at
                                                    // least one blade in the record.
                                                    ASSERT_NE(record.OnSwapWeapon(record.v3_ownedWeaponsArray.back()),
                                                              game::GameDataConst::NONE);
                                                },
                                                "none"},
                                         Change{"CharacterTradedIn",
                                                [](game::GameDataInfo& record) {
                                                    ASSERT_NE(record.OnSwapSkin(record.v3_ownedRolesArray.back().id),
                                                              game::GameDataConst::NONE);
                                                },
                                                "none"},
                                         Change{"BladeGone",
                                                [](game::GameDataInfo& record) {
                                                    // Taken out directly with nothing given in return,
                                                    // so the owned blades are one fewer than before.
                                                    record.v3_ownedWeaponsArray.pop_back();
                                                    record.SaveDataV3();
                                                },
                                                "a blade was lost"}),
                         [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test

/*
 * Takes the game from its launch through consent and loading to the end of the logo panel, and can
 * fix the A/B groups on the way. The groups verb only stores letters in the options, and EnterGame
 * applies them once the tables are loaded. Each stage of the start is awaited through the game's
 * own flags, because a tap or a table written too early would be lost.
 */
#include "config/config_manager.h"
#include "config/general/ab_test_config.h"
#include "config/known_row.h"
#include "core/global.h"
#include "drive/paths.h"
#include "drive/verbs/verbs.h"

// The verbs that choose how the game starts, and get past its first screen.
namespace drive {

using namespace engine;
using game::Global;

namespace {

constexpr std::string_view AGREE_BUTTON = "PrivacyCanvas/PrivacyPolicy/Btn_agree";
constexpr std::string_view START_BUTTON = "ui_panel_logo/panel_loading/btn_gamestart";
// The letters of the groups stand in this order, one for each test.
constexpr int AB_TESTS[] = {game::KnownRow::BATTLE_BUFF_AB_TEST, game::KnownRow::BATTLE_TIME_AB_TEST,
                            game::KnownRow::SLASH_ADS_AB_TEST};
constexpr float START_SECONDS = 30;

// Replaces the A/B table, as a server could, with closed tests that have one outcome each.
void ForceGroups(std::string_view groups) {
    if (groups.size() != std::size(AB_TESTS) || groups.find_first_not_of("ABCD") != std::string_view::npos) {
        throw StepError("the groups are three letters from A to D");
    }
    // Once the groups are drawn, a new table would come too late to change them.
    if (Global::IsCheckTimeFinished()) throw StepError("the groups have been drawn already");
    BinaryWriter table;
    table.WriteCount(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        // Puts a zero weight before the letter's own for each earlier letter: C gives 2 zeros and
        // then 1, so only the third outcome can be drawn, and A gives a single 1.
        game::AbtestConfigItem row{.id = AB_TESTS[i], .weights = std::vector<float>(groups[i] - 'A'), .close = 1};
        row.weights.push_back(1);
        game::WriteCells(table, row.Cells());
    }
    // Initialize reads binary data, so the rows are written out and read back in the form of a
    // table file.
    BinaryReader reader(table.Data());
    Global::ConfigManager()->AbTestConfig().Initialize(reader);
}

void Enter(Driver& driver, Arguments&) {
    driver.EnterGame();
}

void Groups(Driver& driver, Arguments& arguments) {
    driver.options.groups = arguments.Word();
}

}  // namespace

void Driver::EnterGame() {
    RequireRunning();
    const auto await = [this](std::string_view what, const std::function<bool()>& condition) {
        if (!WaitFor(condition, START_SECONDS)) throw StepError(fmt::format("start-up never got to {}", what));
    };
    // A reference, so that the conditions below see the flags change while they wait.
    const Global::Flags& flags = Global::StartUp();

    // Either will do: consent from an earlier run shows no button to wait for.
    await("the consent", [&] { return flags.IsPrivcyAgree || FindVisible(AGREE_BUTTON); });
    if (!flags.IsPrivcyAgree) Tap(AGREE_BUTTON);
    await("the tables", [] { return Global::ConfigManager() && Global::ConfigManager()->IsInitialized(); });
    // Has to come after the tables, which it overwrites in part, and before the draw, which
    // ForceGroups checks.
    if (!options.groups.empty()) ForceGroups(options.groups);
    await("the main scene", [&] { return flags.IsMainSceneReached; });
    Tap(START_BUTTON);
    await("the end of the logo panel", [&] { return !flags.IsUILogoShowing; });
}

void AddStartVerbs(Verbs& verbs) {
    verbs.push_back({.usage = "groups AAC", .run = Groups, .needsGame = false});
    verbs.push_back({"enter", Enter});
}

}  // namespace drive

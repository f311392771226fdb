// Plays fixed, seeded scenes and prints each figure beside its budget. Run it from the release build, on an otherwise
// idle machine.

#include <fmt/core.h>

#include <cstdlib>

#include "config/constants/define_guide_step.h"
#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "data/game_data_manager.h"
#include "drive/arena_bot.h"
#include "drive/chapter_bot.h"
#include "framework/windows/ui_manager.h"
#include "measure.h"

namespace bench {
namespace {

using game::DefineGuideStep;
using game::Global;

constexpr int BUSIEST_ARENA = 13;
constexpr float ONE_TICK = 0.01f;

// The bot may be out early, but the robots fight on behind the result.
void BusiestArena(drive::Driver& driver) {
    driver.Run(fmt::format("enter\narena {}", BUSIEST_ARENA));
    drive::ArenaBot bot(driver);
    bot.Play(4);
    Measure("Busiest arena", driver, {.tickMilliseconds = 1, .drawCalls = 150}, 60, [&] {
        bot.Step();
        return true;
    });
}

// One of every kind, and whatever drops in to merge with them.
void FullBoard(drive::Driver& driver) {
    driver.Run("enter\nteam 50 40");
    game::GameDataManager& data = *Global::GameDataManager();
    std::vector<int> kinds;
    for (const auto& skin : data.OwnedSkins()) kinds.push_back(skin.id);
    data.UpdateFreeRoles(kinds);
    for (int step = DefineGuideStep::GS_UNLOCK_SKIN_SELECT; step <= DefineGuideStep::GS_UNLOCK_SKIN_EGG; ++step) {
        data.SetStepDone(step);
    }
    Global::UIManager()->CloseAll();
    Global::UIManager()->SendEvent(framework::EUIOption::Show, game::DefineUIName::UI_UNLOCK_SKIN);
    driver.Wait(3);
    Measure("Full board", driver, {.tickMilliseconds = 1, .drawCalls = 200}, 60, [&] {
        driver.Tick();
        return true;
    });
}

void LargestBattle(drive::Driver& driver) {
    driver.Run("enter\nteam 50 40\nchapter 1050");
    drive::ChapterBot bot(driver);
    Measure("Largest battle", driver, {.tickMilliseconds = 2, .drawCalls = 200}, drive::Driver::PATIENCE,
            [&] { return !bot.Play(ONE_TICK); });
}

}  // namespace
}  // namespace bench

int main() {
    try {
        for (const auto scene : {bench::BusiestArena, bench::FullBoard, bench::LargestBattle}) {
            drive::Driver driver({.seed = 1, .groups = "AAC"});
            scene(driver);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

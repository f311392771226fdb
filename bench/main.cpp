// Plays fixed, seeded scenes and prints each figure beside its budget. Run it from the release build, on an otherwise
// idle machine.

#include <fmt/core.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "config/constants/define_guide_step.h"
#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "drive/bots/arena_bot.h"
#include "drive/bots/chapter_bot.h"
#include "engine/base/system/memory.h"
#include "figures.h"
#include "framework/windows/ui_manager.h"
#include "measure.h"

namespace bench {
namespace {

using game::DefineGuideStep;
using game::Global;

constexpr int BUSIEST_ARENA = 13;
constexpr float ONE_TICK = 0.01f;

// The bot may be out early, but the robots fight on behind the result.
void BusiestArena(drive::Driver& driver, const Keep& keep) {
    driver.Run(fmt::format("enter\narena {}", BUSIEST_ARENA));
    drive::ArenaBot bot(driver);
    bot.Play(4);
    Measure(
        "Busiest arena", driver, {.tickMilliseconds = 1, .drawCalls = 150}, 60,
        [&] {
            bot.Step();
            return true;
        },
        keep);
}

// One of every kind, and whatever drops in to merge with them.
void FullBoard(drive::Driver& driver, const Keep& keep) {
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
    Measure(
        "Full board", driver, {.tickMilliseconds = 1, .drawCalls = 200}, 60,
        [&] {
            driver.Tick();
            return true;
        },
        keep);
}

void LargestBattle(drive::Driver& driver, const Keep& keep) {
    driver.Run("enter\nteam 50 40\nchapter 1050");
    drive::ChapterBot bot(driver);
    Measure(
        "Largest battle", driver, {.tickMilliseconds = 2, .drawCalls = 200}, drive::Driver::PATIENCE,
        [&] { return !bot.Play(ONE_TICK); }, keep);
}

void Scenes(const Keep& keep) {
    for (const auto scene : {BusiestArena, FullBoard, LargestBattle}) {
        drive::Driver driver({.seed = 1, .groups = "AAC"});
        scene(driver, keep);
    }
}

// In a process of its own, as a fresh start and a clean measure of memory need.
void RunAlone(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = "/proc/self/exe";
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("anvil-bench cannot start itself");
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a measurement failed");
}

}  // namespace
}  // namespace bench

// Without arguments it measures everything; `scenes`, `start`, `play` or `size` picks one. `scenes FOLDER` also keeps
// the last picture of each scene there.
int main(int argc, char** argv) {
    engine::SetUpMemory();
    try {
        const std::string_view what = argc > 1 ? argv[1] : "";
        if (what == "start") {
            bench::FirstPicture(argc > 2 ? std::stod(argv[2]) : bench::ProcessStartMilliseconds());
        } else if (what == "play") {
            bench::MixedPlay();
        } else if (what == "size") {
            bench::InstalledSize();
        } else if (what == "scenes") {
            bench::Scenes({argc > 2 ? fmt::format("{}/", argv[2]) : ""});
        } else if (what.empty()) {
            bench::Scenes({});
            bench::RunAlone({"start", fmt::format("{}", bench::NowMilliseconds())});
            bench::RunAlone({"play"});
            bench::InstalledSize();
        } else {
            fmt::print(stderr, "usage: anvil-bench [scenes [FOLDER]|start|play|size]\n");
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

// Plays fixed, seeded scenes and prints each figure beside its budget. Run it from the release build, on an otherwise
// idle machine.

#include <fmt/core.h>

#include <cstdlib>

#include "drive/arena_bot.h"
#include "measure.h"

namespace bench {
namespace {

constexpr int BUSIEST_ARENA = 13;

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

}  // namespace
}  // namespace bench

int main() {
    try {
        for (const auto scene : {bench::BusiestArena}) {
            drive::Driver driver({.seed = 1, .groups = "AAC"});
            scene(driver);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

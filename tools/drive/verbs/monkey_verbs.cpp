/*
 * Runs a Monkey from a seed for a given time and prints a line with which the run can be repeated.
 * The arguments are checked before that line is printed, and Begin has to bring the game to the
 * chosen start before Play. The closing line is reached only when neither of them throws.
 */
#include "drive/monkey/monkey.h"
#include "drive/verbs/verbs.h"
#include "engine/base/strings.h"

// The verb that lets a monkey loose on the game.
namespace drive {

using namespace engine;

namespace {

void PlayMonkey(Driver& driver, Arguments& arguments) {
    // A negative seed is accepted: it wraps round in the cast below, while the printed line keeps
    // it as it was typed.
    const std::optional<int64_t> seed = ParseInt64(arguments.Word());
    if (!seed) throw StepError("a seed is a whole number");
    const double seconds = arguments.Number();
    const std::string start = arguments.HasMore() ? arguments.Word() : "new";
    const Journey journey = Monkey::ParseJourney(start);
    // First, so that even a crash can be played again.
    driver.print(fmt::format("monkey {} {} {}", *seed, seconds, start));
    Monkey monkey(driver, static_cast<uint64_t>(*seed));
    driver.print(fmt::format("monkey {}: {} in {} at {}x{}{}", *seed, start, driver.options.language,
                             driver.options.width, driver.options.height,
                             driver.options.settlesRequests ? ", with the servers down" : ""));
    monkey.Begin(journey);
    monkey.Play(seconds);
    driver.print(fmt::format("monkey {}: {} steps and {} restarts in {:.0f} s of game time, no fault", *seed,
                             monkey.Steps(), monkey.Restarts(), seconds));
}

}  // namespace

void AddMonkeyVerbs(Verbs& verbs) {
    // Without needsGame, Run leaves the start of the game to the verb.
    verbs.push_back({.usage = "monkey SEED SECONDS [new|middle|finished]", .run = PlayMonkey, .needsGame = false});
}

}  // namespace drive

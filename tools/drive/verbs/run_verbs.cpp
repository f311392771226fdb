/*
 * Sets the driver's options, restarts the game, lets time pass and switches the network. The verbs
 * for language, seed, size and settings just store a value in the options, so they can stand in a
 * script before the game is running. The others act at once, through the driver or the network.
 */
#include "drive/verbs/verbs.h"
#include "engine/base/strings.h"
#include "engine/net/network.h"

// The verbs that start and stop the game, let time pass and set up the world around it.
namespace drive {

using namespace engine;

namespace {

void Lang(Driver& driver, Arguments& arguments) {
    driver.options.language = arguments.Word();
}

void Seed(Driver& driver, Arguments& arguments) {
    const std::optional<int64_t> seed = ParseInt64(arguments.Word());
    if (!seed) throw StepError("a seed is a whole number");
    driver.options.seed = static_cast<uint64_t>(*seed);
}

void Set(Driver& driver, Arguments& arguments) {
    // Has to be read before the assignment, whose right side is evaluated first: taken inside the
    // brackets, the name would come after Rest had used up the line.
    const std::string name = arguments.Word();
    driver.options.settings[name] = arguments.Rest();
}

void Size(Driver& driver, Arguments& arguments) {
    const std::string size = arguments.Word();
    const std::vector<std::string_view> sides = Split(size, 'x');
    // With one part, front and back are the same, so 540 alone passes both parses and is refused
    // by the count below. A side that is no number becomes 0 and fails the lower limit.
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > Picture::MAX_SIDE) {
        throw StepError("a size looks like 540x960");
    }
    driver.options.width = width;
    driver.options.height = height;
}

void Restart(Driver& driver, Arguments& arguments) {
    driver.Stop();
    // The clock moves while no game is running, so the new one starts at the later time. Without a
    // number it does not move.
    driver.Clock().Advance(arguments.Number(0));
    driver.Start();
}

void Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Number());
}

void Away(Driver& driver, Arguments& arguments) {
    driver.Away(arguments.Number());
}

void SwitchNetwork(Driver&, Arguments& arguments) {
    Use<Network>().SetReachable(arguments.Switch());
}

}  // namespace

void AddRunVerbs(Verbs& verbs) {
    verbs.push_back({.usage = "lang en|zh", .run = Lang, .needsGame = false});
    verbs.push_back({.usage = "seed N", .run = Seed, .needsGame = false});
    verbs.push_back({.usage = "size WIDTHxHEIGHT", .run = Size, .needsGame = false});
    verbs.push_back({.usage = "set NAME VALUE", .run = Set, .needsGame = false});
    verbs.push_back({.usage = "restart [SECONDS]", .run = Restart, .needsGame = false});
    verbs.push_back({"wait SECONDS", Wait});
    verbs.push_back({"away SECONDS", Away});
    verbs.push_back({"network on|off", SwitchNetwork});
}

}  // namespace drive

/*
 * Passes taps, pointer moves, typed text and keys from a script on to the game. All but the keys
 * go straight to the driver, which a press, its moves and the release share between lines.
 */
#include <algorithm>

#include "drive/verbs/verbs.h"
#include "engine/host/input.h"

// The verbs that do what a player does.
namespace drive {

using namespace engine;

namespace {

// In the order of the enumeration.
constexpr std::string_view KEY_NAMES[] = {"backspace", "delete", "left",   "right", "home",
                                          "end",       "enter",  "escape", "tab"};

void Tap(Driver& driver, Arguments& arguments) {
    driver.Tap(arguments.Word());
}

void Press(Driver& driver, Arguments& arguments) {
    driver.Press(arguments.Point());
}

void Move(Driver& driver, Arguments& arguments) {
    // Taken before the seconds in its own statement, since the order within one call is not fixed.
    const Vec2 place = arguments.Point();
    driver.Move(place, arguments.Number(0));
}

void Release(Driver& driver, Arguments&) {
    driver.Release();
}

void Type(Driver& driver, Arguments& arguments) {
    driver.Type(arguments.Rest());
}

void PressKey(Driver& driver, Arguments& arguments) {
    // The place in the table becomes the Key, so left, at index 2, is the key with the value 2.
    const auto found = std::ranges::find(KEY_NAMES, arguments.Word());
    if (found == std::end(KEY_NAMES)) throw StepError("there is no such key");
    Use<Input>().PressKey(static_cast<Key>(found - KEY_NAMES));
    // Lets a tick pass with the key pressed before the script goes on.
    driver.Tick();
}

}  // namespace

void AddPlayVerbs(Verbs& verbs) {
    verbs.push_back({"tap CONTROL", Tap});
    verbs.push_back({"press X Y", Press});
    verbs.push_back({"move X Y [SECONDS]", Move});
    verbs.push_back({"release", Release});
    verbs.push_back({"type TEXT", Type});
    // These names repeat KEY_NAMES by hand, so a new key belongs in both.
    verbs.push_back({"key backspace|delete|left|right|home|end|enter|escape|tab", PressKey});
}

}  // namespace drive

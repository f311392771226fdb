#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/files.h"
#include "engine/render/picture.h"

namespace engine {
class Display;
class Engine;
class Node;
}  // namespace engine

namespace drive {

// A step did not do what it should.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// They are read whenever the game starts.
struct Options {
    // The data folder; empty for a temporary one that lasts as long as the driver.
    std::string profile;
    // A locale, such as "en" or "zh".
    std::string language = "en";
    uint64_t seed = 0;
    // Of pictures, in pixels. The game's screen gets the same shape.
    int width = 540;
    int height = 960;
    // For EnterGame: the groups of the three A/B tests in the table's order, such as "ABD". Empty leaves them to
    // chance.
    std::string groups{};
    // Laid over those of content/settings, by name (see Setting::Override).
    std::map<std::string, std::string> settings;
    // Before each tick, waits a moment of real time for the answers to the requests under way, so that they arrive in
    // the same ticks on every run. Only for servers that answer at once, such as a port where nothing listens.
    bool settlesRequests = false;
};

// Plays the game on a virtual clock, as fast as it can, through the real input path and without a display. Scripts
// (see docs/driver.md) and C++ tests share it. Whatever fails throws StepError, and so does the tick in which an
// exception escapes from a hook.
class Driver {
public:
    // In seconds of game time.
    static constexpr float PATIENCE = 300;

    explicit Driver(Options startOptions = {});
    ~Driver();

    // Runs the steps of a script. The error of a failed one starts with "name:line:".
    void Run(std::string_view script, std::string_view name = "script");

    // Starting and stopping. To start again is to stop first, which the game takes as the closing of its window.

    void Start();
    // Takes a game that has just started past the logo panel, as a player would, with the consent if it is asked for.
    void EnterGame();
    // An engine that knows the game's content and runs none of it.
    void StartEmpty();
    void Stop();
    bool IsRunning() const { return _engine != nullptr; }
    // The game has asked to close, as a player's "quit" does. It takes no further ticks.
    bool HasQuit() const;
    std::string Profile() const;
    // It moves with the ticks, and is kept in the profile from one run to the next.
    engine::ManualClock& Clock() { return *_clock; }

    // Time. Seconds count ticks, whatever the time scale.

    void Tick(int count = 1);
    void Wait(float seconds);
    // False if the condition still fails after that long.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, float seconds = PATIENCE);
    // Takes the focus away, moves the wall clock on and gives the focus back.
    void Away(double seconds);

    // Controls, by path (see paths.h). Each of these waits for its control to be visible.

    engine::Node& Until(std::string_view path, float seconds = PATIENCE);
    // Presses and releases at its centre. Fails if something covers that point and does not go away in a moment.
    void Tap(std::string_view path);
    // Of the control itself, or else of the first visible text under it.
    std::string Text(std::string_view path);

    // The pointer, in fractions of the screen from the bottom left, and the keyboard. Each takes at least one tick.

    void Press(const engine::Vec2& place);
    void Move(const engine::Vec2& place, float seconds = 0);
    void Release();
    void Type(std::string text);

    // Needs OpenGL ES, which nothing else here does.
    engine::Picture Shot();
    engine::Display& GetDisplay();

    // What the verbs of a script report. It goes to standard output unless `print` is replaced.
    std::function<void(std::string_view line)> print;
    // Called after every tick, when the scene stands as the picture of that tick would show it.
    std::function<void()> afterTick;
    Options options;
    // The pictures that `snap` has taken for the next `sheet`.
    std::vector<engine::Picture> snaps;

private:
    void StartEngine();
    void RequireRunning() const;
    void FailOnEscapedException();
    void SettleRequests() const;
    std::string ClockFile() const;

    engine::TemporaryFolder _temporaryProfile;
    std::shared_ptr<engine::ManualClock> _clock = std::make_shared<engine::ManualClock>();
    std::atomic<int> _escapedExceptions = 0;
    engine::LogListener _listener;
    std::unique_ptr<engine::Display> _display;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace drive

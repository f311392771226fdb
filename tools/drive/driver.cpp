/*
 * Runs the engine on a clock that moves only when told. Start and StartEmpty build the engine, and
 * Stop ends it and keeps the clock. Waiting, tapping, typing and pointing all come down to Tick,
 * which advances the clock by one frame and runs the engine once. A listener counts the exceptions
 * that reach the log, and Tick, Start, Stop and Shot turn that count into a StepError.
 */
#include "drive/driver.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "drive/paths.h"
#include "engine/assets/type_registry.h"
#include "engine/base/strings.h"
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "engine/net/network.h"
#include "engine/scene/background.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "framework/settings/setting.h"
#include "game_start.h"
#include "game_types.h"

namespace drive {

using namespace engine;

namespace {

// A window may still be sliding in, or the one above it fading out.
constexpr float UNCOVER_SECONDS = 2;
// For the press and again for the release, so that what a tap opens has started by the next step.
constexpr int TAP_TICKS = 2;
// How long a tick waits for requests to settle before it goes on without them.
constexpr auto SETTLE_TIME = std::chrono::seconds(2);

int TicksIn(float seconds) {
    return RoundToInt(seconds * static_cast<float>(Time::FrameRate()));
}

void PrintLine(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

}  // namespace

// The count is declared ahead of the listener, so it exists before the first line can reach it.
// Without a readable clock file, time starts where the new clock stands.
Driver::Driver(Options startOptions)
    : print(PrintLine), options(std::move(startOptions)), _listener([this](LogLevel level, std::string_view) {
          if (level == LogLevel::Exception) ++_escapedExceptions;
      }) {
    if (const auto stored = ReadFile(ClockFile())) _clock->Set(ParseDouble(AsText(*stored)).value_or(_clock->Now()));
}

// An error that left a destructor would end the program. Stop has already dropped the engine when
// it throws.
Driver::~Driver() {
    try {
        Stop();
    } catch (const StepError&) {
        // The log has it already.
    }
}

void Driver::Start() {
    StartEngine();
    try {
        game::StartGame();
    } catch (...) {
        _engine.reset();
        throw;
    }
    FailOnEscapedException();
}

void Driver::StartEmpty() {
    StartEngine();
    game::RegisterGameTypes(Use<TypeRegistry>());
}

void Driver::StartEngine() {
    Stop();
    EngineSettings settings{.dataFolder = Profile(),
                            .contentFolder = JoinPath(ProgramFolder(), "content"),
                            .clock = _clock,
                            .seed = options.seed,
                            .locale = options.language};
    // Pictures of 540 x 960 and a screen 1080 wide give 1080 * 960 / 540 = 1920.
    settings.screenHeight = RoundToInt(static_cast<double>(settings.screenWidth) * options.height / options.width);
    _engine = std::make_unique<Engine>(std::move(settings));
    // A replay must not depend on the machine's cables.
    Use<Network>().SetReachable(true);
    // Ahead of StartGame, so that what the game reads as it starts already has them.
    for (const auto& [name, value] : options.settings) framework::Setting::Override(name, value);
}

// Exceptions are asked for last, so that one logged while the engine closes still counts. The
// clock is kept only in a named profile, as the temporary one goes with the driver.
void Driver::Stop() {
    if (!_engine) return;
    _engine->SetFocus(false);
    _engine.reset();
    if (!options.profile.empty() && !WriteFile(ClockFile(), AsBytes(fmt::format("{}", _clock->Now())))) {
        LogWarning("The clock could not be kept in {}", ClockFile());
    }
    FailOnEscapedException();
}

bool Driver::HasQuit() const {
    return _engine && _engine->WantsToQuit();
}

std::string Driver::Profile() const {
    return options.profile.empty() ? _temporaryProfile.Path() : options.profile;
}

std::string Driver::ClockFile() const {
    return JoinPath(Profile(), "driver-clock");
}

void Driver::RequireRunning() const {
    if (!_engine) throw StepError("the game is not running");
}

void Driver::FailOnEscapedException() {
    // Taking the count sets it to zero, so that one exception does not fail the next step as well.
    if (_escapedExceptions.exchange(0) > 0) throw StepError("an exception escaped (see the log)");
}

// Background work and requests come first, so that their results depend less on the speed of the
// machine. If the game quits in the third of ten ticks, the loop ends quietly there, and the next
// call throws.
void Driver::Tick(int count) {
    RequireRunning();
    // As in the real program, no tick follows the one in which the game quits.
    if (count > 0 && _engine->WantsToQuit()) throw StepError("the game has quit");
    for (int i = 0; i < count && !_engine->WantsToQuit(); ++i) {
        Use<Background>().WaitUntilIdle();
        if (options.settlesRequests) SettleRequests();
        _clock->Advance(1.0 / Time::FrameRate());
        _engine->Tick();
        FailOnEscapedException();
        if (afterTick) afterTick();
    }
}

void Driver::SettleRequests() const {
    // Real time, as the game's clock stands still here.
    const auto end = std::chrono::steady_clock::now() + SETTLE_TIME;
    while (!Use<Network>().IsSettled() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Driver::Wait(float seconds) {
    Tick(TicksIn(seconds));
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
    // Asks before the first tick and after the last: four times for three ticks, and once for
    // none.
    for (int left = TicksIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Tick();
    }
    return true;
}

void Driver::Away(double seconds) {
    RequireRunning();
    _engine->SetFocus(false);
    _clock->Advance(seconds);
    _engine->SetFocus(true);
    Tick();
}

Node& Driver::Until(std::string_view path, float seconds) {
    if (!WaitFor([path] { return FindVisible(path) != nullptr; }, seconds)) {
        throw StepError(fmt::format("{} is not visible after {} s: {}", path, seconds, WhyNotVisible(path)));
    }
    return *FindVisible(path);
}

// Waits until the control is both visible and uncovered. Each cover gets UNCOVER_SECONDS to go
// away, and a control that vanishes meanwhile sends the loop back to Until.
void Driver::Tap(std::string_view path) {
    const auto isWithinReach = [path] {
        const Node* control = FindVisible(path);
        return control && !CoverOf(*control);
    };
    while (const Node* cover = CoverOf(Until(path))) {
        // Copied now, as the cover may be gone when the error is written.
        const std::string coverPath = cover->Path();
        // A control that goes out of sight in the meantime is waited for again.
        if (!WaitFor(isWithinReach, UNCOVER_SECONDS) && FindVisible(path)) {
            throw StepError(fmt::format("{} is covered by {}", path, coverPath));
        }
    }
    // A handle, since the ticks may destroy the control that was pressed.
    const Handle<Node> control = &Until(path);
    Use<Input>().Press(CenterOf(*control));
    Tick(TAP_TICKS);
    // In a pop-up that is still springing in, it would slip out from under the finger.
    if (control && control->Get<Button>() && IsVisible(*control)) Use<Input>().Move(CenterOf(*control));
    Use<Input>().Release();
    Tick(TAP_TICKS);
}

std::string Driver::Text(std::string_view path) {
    const std::optional<std::string> text = TextOf(Until(path));
    if (!text) throw StepError(fmt::format("{} shows no text", path));
    return *text;
}

void Driver::Press(const Vec2& place) {
    Use<Input>().Press(place * Screen::Size());
    Tick();
}

void Driver::Move(const Vec2& place, float seconds) {
    const Vec2 from = Use<Input>().PointerPosition();
    // Four ticks go 0.25, 0.5, 0.75 and 1 of the way, so the last one lands on the place itself.
    const int ticks = std::max(TicksIn(seconds), 1);
    for (int i = 1; i <= ticks; ++i) {
        Use<Input>().Move(Lerp(from, place * Screen::Size(), static_cast<float>(i) / static_cast<float>(ticks)));
        Tick();
    }
}

void Driver::Release() {
    Use<Input>().Release();
    Tick();
}

void Driver::Type(std::string text) {
    if (!Use<Input>().TextEntry()) throw StepError("no text field has the caret");
    Use<Input>().Type(std::move(text));
    Tick();
}

Picture Driver::Shot() {
    RequireRunning();
    Picture picture = GetDisplay().TakePicture();
    FailOnEscapedException();
    return picture;
}

Display& Driver::GetDisplay() {
    // A display is kept from shot to shot until the options ask for another size.
    if (_display && _display->GetWindow().Shape() != Vec2(options.width, options.height)) _display.reset();
    if (!_display) _display = std::make_unique<Display>(WindowSettings{options.width, options.height, true});
    return *_display;
}

}  // namespace drive

/*
 * Runs a game from start to exit status. RunProgram prepares memory and signals, then Play makes
 * the window, the engine and the game in that order and hands over to MainLoop. Each pass of the
 * loop polls events and settles the focus, then either ticks and draws or idles. It ends when the
 * engine wants to quit or a stop signal has come.
 */
#include "engine/host/program.h"
#include "engine/base/system/memory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/speakers.h"
#include "engine/base/system/files.h"
#include "engine/host/application.h"
#include "engine/host/display.h"
#include "engine/host/system.h"
#include "engine/host/tick_pacer.h"
#include "engine/host/window_events.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// How soon a game without the focus notices a signal.
constexpr double IDLE_SECONDS = 0.1;

// Ticks the running engine in step with real time, and draws after each batch of ticks.
class MainLoop {
public:
    // Binds to the current engine, so the engine must be made first and outlive the loop.
    explicit MainLoop(Display& display) : _display(display), _events(display.GetWindow()) {}

    void Run() {
        while (!_engine.WantsToQuit() && !HasStopSignalCome()) {
            _events.Poll();
            if (_events.TakeDeviceReset()) _display.RecoverContext();
            // The focus is settled before the lines below read it, so they act on this pass's
            // events.
            _engine.SetFocus(_events.DeservesFocus());
            KeepDisplayAwake(_engine.HasFocus() && Application::KeepsAwake());
            _engine.HasFocus() ? Play() : Idle();
        }
    }

private:
    void Play() {
        const SteadyClock::time_point now = SteadyClock::now();
        const Duration elapsed = now - std::exchange(_lastPlayed, now);
        // If a tick lasts 20 ms and 50 ms have passed, two ticks are due and half a tick stays
        // owed. After 5 ms more none is due, and the loop sleeps for the missing 5 ms.
        const int ticks = _pacer.TicksDue(elapsed.count(), Time::RealDelta());
        if (ticks == 0) return std::this_thread::sleep_for(Duration(_pacer.SecondsToNextTick(Time::RealDelta())));
        // A tick may ask to quit, and then the rest of the batch is dropped.
        for (int i = 0; i < ticks && !_engine.WantsToQuit(); ++i) _engine.Tick();
        _display.Refresh();
    }

    void Idle() {
        WindowEvents::Wait(IDLE_SECONDS);
        // A paused window that is merely behind another can be uncovered or resized.
        if (!_display.GetWindow().IsOutOfSight()) _display.Refresh();
        // Time spent idle is not owed as ticks when the focus returns.
        _lastPlayed = SteadyClock::now();
    }

    Engine& _engine = Engine::Current();
    Display& _display;
    WindowEvents _events;
    TickPacer _pacer;
    SteadyClock::time_point _lastPlayed = SteadyClock::now();
};

// Takes the focus from the game on every way out of the loop, an exception included.
struct FocusGuard {
    ~FocusGuard() { Engine::Current().SetFocus(false); }
};

EngineSettings SettingsFor(const Program& program, const Window& window) {
    EngineSettings settings{
        .dataFolder = UserDataFolder(program.name),
        .contentFolder = JoinPath(ProgramFolder(), "content"),
        .clock = std::make_shared<SystemClock>(),
        .seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
        .locale = SystemLocale(),
        .processorMegahertz = MeasureProcessorMegahertz(),
    };
    // The height follows the window's shape: 1080 wide at 9 by 16 gives 1920.
    settings.screenHeight = RoundToInt(settings.screenWidth * window.Shape().y / window.Shape().x);
    return settings;
}

void Play(const Program& program) {
    // A width of 0 lets the window choose its shape from the display. It comes before the engine,
    // whose settings need that shape, and so it is also destroyed after the engine.
    Display display({.width = 0, .height = 0});
    Window& window = display.GetWindow();
    Engine engine(SettingsFor(program, window));
    Use<Application>().onOpenUrl.Add(LaunchBrowser);
    program.start();
    // Made after the engine, so it is destroyed while the engine still exists. If the start
    // throws, there is no guard yet.
    const FocusGuard guard;
    Use<Speakers>().OpenDevice();
    if (const auto icon = LoadBuiltIn<Texture>(program.icon)) window.SetIcon(icon->GetPicture());
    // The window has been hidden until now, so a game that fails to start never shows one.
    window.Show(Application::IsChinese() ? program.chineseTitle : program.title);
    MainLoop(display).Run();
}

}  // namespace

int RunProgram(const Program& program) {
    SetUpMemory();
    // Done before anything is loaded: a signal during the start sets the flag, and the loop then
    // ends before its first pass.
    CatchStopSignals();
    try {
        Play(program);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program.name.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine

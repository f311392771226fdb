#include "engine/scene/engine.h"

#include "engine/base/log.h"
#include "engine/scene/background.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// A longer gap between two ticks means that the machine slept.
constexpr double SLEEP_SECONDS = 10;

}  // namespace

Engine* Engine::_current = nullptr;

Engine::Engine(EngineSettings settings) : _settings(std::move(settings)) {
    if (_current) throw std::logic_error("an engine is already running");
    _current = this;
    // Made first, so that they outlive every other service.
    Use<Time>().ReadWallClock();
    Use<Scene>();
}

Engine::~Engine() {
    _isShuttingDown = true;
    if (auto* background = Find<Background>()) background->WaitUntilIdle();
    Use<Scene>().DestroyEverything();
    Use<Scheduler>().DropEnded();
    while (!_services.empty()) {
        // Out of the list before its destructor runs, which may look for other services.
        const std::unique_ptr<Service> last = std::move(_services.back().service);
        _services.pop_back();
    }
    _current = nullptr;
}

Engine& Engine::Current() {
    if (!_current) throw std::logic_error("no engine is running");
    return *_current;
}

void Engine::Tick() {
    NoticeSleep();
    Use<Time>().Advance();
    Scene& scene = Use<Scene>();
    Scheduler& scheduler = Use<Scheduler>();

    if (auto* background = Find<Background>()) background->DeliverResults();
    Step(Phase::Input);
    scene.RunStarts();
    scene.RunUpdates();
    scheduler.Resume(Scheduler::Point::AfterUpdates);
    for (Phase phase : {Phase::Tweens, Phase::Navigation, Phase::Animation, Phase::Physics, Phase::Particles}) {
        Step(phase);
    }
    // What appeared during this tick must not be drawn before it has started.
    scene.RunStarts();
    scene.RunLateUpdates();
    Step(Phase::Layout);
    scheduler.Resume(Scheduler::Point::EndOfFrame);
    scene.DestroyPending();
    scheduler.DropEnded();
    Step(Phase::Commit);
}

void Engine::SetFocus(bool focus) {
    if (focus == _hasFocus) return;
    // On a loss the old reading stands: if the machine slept since the last tick, that time was spent away.
    if (focus) Use<Time>().ReadWallClock();
    DeliverFocus(focus);
}

void Engine::NoticeSleep() {
    const bool slept = _hasFocus && _settings.clock->Now() - Time::WallClock() > SLEEP_SECONDS;
    if (slept) DeliverFocus(false);
    Use<Time>().ReadWallClock();
    if (slept) DeliverFocus(true);
}

void Engine::DeliverFocus(bool focus) {
    _hasFocus = focus;
    Use<Scene>().DeliverFocus(focus);
    for (size_t i = 0; i < _services.size(); ++i) Guarded("focus", [&] { _services[i].service->OnFocus(focus); });
}

void Engine::Step(Phase phase) {
    for (size_t i = 0; i < _services.size(); ++i) Guarded("service", [&] { _services[i].service->Step(phase); });
}

Service* Engine::FindService(const void* key) const {
    for (const ServiceEntry& entry : _services) {
        if (entry.key == key) return entry.service.get();
    }
    return nullptr;
}

Service& Engine::AddService(const void* key, std::unique_ptr<Service> service) {
    _services.push_back({key, std::move(service)});
    return *_services.back().service;
}

}  // namespace engine

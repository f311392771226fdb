/*
 * Hands actions to the main thread through two locked lists, one for the next tick and one for a
 * later game time. Queueing only appends; Update moves what is due into the component's own
 * batches and runs them there. Background actions are counted in the same static state, which both
 * RunAsync and OnDestroy wait on.
 */
#include "framework/threads/loom.h"

#include <atomic>
#include <thread>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "framework/mono_singleton.h"
#include "framework/threads/locked_queue.h"

namespace framework {

using namespace engine;

namespace {

// Set during static initialisation, so the thread that does this has to be the one that later runs
// the game.
const std::thread::id MAIN_THREAD = std::this_thread::get_id();

struct LoomState : Service {
    Handle<Loom> current;
    bool initialized = false;
};

bool IsOnMainThread() {
    return std::this_thread::get_id() == MAIN_THREAD;
}

template <class Item>
void RunAndClear(std::vector<Item>& batch) {
    for (const Item& item : batch) Guarded("queued action", [&] { item.action(item.param); });
    batch.clear();
}

}  // namespace

struct Loom::Shared {
    LockedQueue<NoDelayedQueueItem> actions;
    LockedQueue<DelayedQueueItem> delayed;
    // The game time of the running tick, for the threads that may not ask Time.
    std::atomic<double> now = 0;
    std::atomic<int> numThreads = 0;
};

Loom::Shared Loom::_shared;

void Loom::Initialize() {
    if (!Engine::Exists() || Engine::Current().IsShuttingDown() || Use<LoomState>().initialized) return;
    detail::CreateLastingNode("Loom").Add<Loom>();
}

Loom* Loom::Current() {
    Initialize();
    const auto* state = FindService<LoomState>();
    return state ? state->current.Get() : nullptr;
}

void Loom::QueueOnMainThread(Action action, float time) {
    QueueOnMainThread([action = std::move(action)](const std::any&) { action(); }, {}, time);
}

void Loom::QueueOnMainThread(ActionWithParam taction, std::any tparam, float time) {
    if (IsOnMainThread() && Current()) _shared.now = Time::PreciseNow();
    if (time == 0) {
        _shared.actions.Push({std::move(taction), std::move(tparam)});
    } else {
        // Off the main thread the clock is the one last stored, usually by a tick: at 10.0, a
        // delay of 2.5 falls due at 12.5.
        _shared.delayed.Push({_shared.now + time, std::move(taction), std::move(tparam)});
    }
}

void Loom::RunAsync(Action action) {
    if (IsOnMainThread()) Initialize();
    for (int running; (running = _shared.numThreads) >= MAX_THREADS;) _shared.numThreads.wait(running);
    ++_shared.numThreads;
    std::thread(&Loom::RunAction, std::move(action)).detach();
}

void Loom::RunAction(Action action) {
    try {
        action();
    } catch (...) {
        // Nobody waits for a background action, so its failure concerns nobody.
    }
    // Releases what the action captured before the count drops, so that the wait in OnDestroy
    // covers those destructors too.
    action = nullptr;
    --_shared.numThreads;
    _shared.numThreads.notify_all();
}

void Loom::Awake() {
    auto& state = Use<LoomState>();
    state.current = this;
    state.initialized = true;
    _shared.now = Time::PreciseNow();
}

void Loom::OnDisable() {
    auto& state = Use<LoomState>();
    if (state.current == this) state.current = nullptr;
}

// The wait comes before the clearing because a background action may still queue work until it
// ends.
void Loom::OnDestroy() {
    while (const int running = _shared.numThreads) _shared.numThreads.wait(running);
    _shared.actions.Clear();
    _shared.delayed.Clear();
    _shared.now = 0;
}

void Loom::Update() {
    const double now = Time::PreciseNow();
    _shared.now = now;
    // Both batches are taken first, so that whatever an action queues waits for the next tick.
    _shared.actions.TakeAll(_currentActions);
    // Due items keep the order they were queued in, not that of their times: at 6.0, one due at
    // 5.0 but queued first runs ahead of one due at 4.0.
    _shared.delayed.TakeIf(_currentDelayed, [now](const DelayedQueueItem& item) { return item.time <= now; });
    RunAndClear(_currentActions);
    RunAndClear(_currentDelayed);
}

}  // namespace framework

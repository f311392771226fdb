/*
 * Collects tasks from any thread in one locked list, which the dispatcher's Update empties and
 * runs on the main thread.
 */
#include "framework/threads/main_thread_dispatcher.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "framework/threads/locked_queue.h"

namespace framework {

using namespace engine;

namespace {

// Not in a service, because other threads may not touch the engine to find one.
LockedQueue<Action> postTasks;

struct DispatcherState : Service {
    Handle<MainThreadDispatcher> instance;
};

}  // namespace

void MainThreadDispatcher::PostTask(Action task) {
    postTasks.Push(std::move(task));
}

MainThreadDispatcher* MainThreadDispatcher::Instance() {
    CheckInstance();
    const auto* state = FindService<DispatcherState>();
    return state ? state->instance.Get() : nullptr;
}

void MainThreadDispatcher::CheckInstance() {
    if (!Engine::Exists() || Engine::Current().IsShuttingDown()) return;
    auto& state = Use<DispatcherState>();
    // The handle is tested on each call, so another dispatcher is made once it no longer refers to
    // one.
    if (!state.instance) state.instance = &Node::Create("MainThreadDispatcher").Add<MainThreadDispatcher>();
}

void MainThreadDispatcher::Awake() {
    GetNode().SurviveSceneLoads();
}

void MainThreadDispatcher::OnDestroy() {
    postTasks.Clear();
}

void MainThreadDispatcher::Update() {
    // The list is emptied before any task runs, so a task that posts another does not lengthen
    // this loop; the new one waits for the next tick.
    postTasks.TakeAll(_executing);
    for (const Action& task : _executing) Guarded("posted task", task);
    _executing.clear();
}

}  // namespace framework

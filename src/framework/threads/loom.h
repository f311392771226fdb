#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace framework {

// Carries work from other threads over to the main thread, where all of the game's state lives. What is queued runs in
// the next tick, in order, ahead of the managers and also in a pause. An action that throws is logged, and the next one
// runs.
//
// Only the main thread can make the object that does the running, so the game calls Initialize as it starts. Nothing
// that is queued before then is lost; what is left when the object is destroyed is dropped.
class Loom : public engine::Component {
public:
    using ActionWithParam = std::function<void(const std::any&)>;

    static constexpr int MAX_THREADS = 8;

    // These two are for the main thread. Current is null while the object is disabled.
    static void Initialize();
    static Loom* Current();

    // For any thread. With a `time` the action waits that many seconds of game time, which a pause stops.
    static void QueueOnMainThread(engine::Action action, float time = 0);
    static void QueueOnMainThread(ActionWithParam taction, std::any tparam, float time = 0);

    // Runs the action on another thread and ignores what it throws. Holds up the caller while MAX_THREADS actions are
    // running. The object's destruction waits for them all.
    static void RunAsync(engine::Action action);

private:
    struct NoDelayedQueueItem {
        ActionWithParam action;
        std::any param;
    };

    struct DelayedQueueItem {
        double time;
        ActionWithParam action;
        std::any param;
    };

    struct Shared;

    static void RunAction(engine::Action action);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER - 1; }

    // Static, unlike the rest of the game's state, because other threads may not touch the engine to find a service.
    static Shared _shared;

    std::vector<NoDelayedQueueItem> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace framework

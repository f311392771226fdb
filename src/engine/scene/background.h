#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/objects/bind.h"
#include "engine/scene/engine.h"

namespace engine {

// One worker thread for short jobs, run in the order given. The driver waits for it before every tick, so results
// arrive in the same tick on every run; what may take seconds, such as a web request, does not belong here.
class Background : public Service {
public:
    ~Background() override;

    // `work` runs on the worker and must not touch the scene. `done` follows on the main thread, at the start of a
    // later tick.
    void Run(Action work, Action done = {});
    void WaitUntilIdle();

private:
    friend class Engine;

    void DeliverResults();
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Action> _work;
    size_t _finishedCount = 0;
    bool _stopping = false;
    std::thread _worker;
    // One entry for each job whose result has not been delivered. Main thread only.
    std::deque<Action> _done;
};

}  // namespace engine

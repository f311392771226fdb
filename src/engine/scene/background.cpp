/*
 * Runs jobs on one worker thread and hands their results back to the main thread. Run queues each
 * job with its callback in two parallel queues; Work counts finished jobs, and DeliverResults pops
 * that many callbacks from the front, which pairs them correctly because one worker keeps the
 * order.
 */
#include "engine/scene/background.h"

#include "engine/base/log.h"

namespace engine {

Background::~Background() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_worker.joinable()) _worker.join();
}

void Background::Run(Action work, Action done) {
    // Pushed even when empty, because WaitUntilIdle compares the length of this queue with the
    // finished count.
    _done.push_back(std::move(done));
    {
        const std::lock_guard lock(_mutex);
        _work.push_back(std::move(work));
    }
    if (!_worker.joinable()) _worker = std::thread(&Background::Work, this);
    _changed.notify_all();
}

void Background::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _finishedCount == _done.size(); });
}

void Background::DeliverResults() {
    std::vector<Action> due;
    {
        const std::lock_guard lock(_mutex);
        for (; _finishedCount > 0; --_finishedCount) {
            due.push_back(std::move(_done.front()));
            _done.pop_front();
        }
    }
    // The lock is released by now, so a callback may call Run, which takes it again.
    for (const Action& done : due) {
        if (done) Guarded("background result", done);
    }
}

void Background::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_work.empty(); });
        if (_stopping) return;
        Action work = std::move(_work.front());
        _work.pop_front();

        lock.unlock();
        Guarded("background job", work);
        work = nullptr;
        lock.lock();

        ++_finishedCount;
        _changed.notify_all();
    }
}

}  // namespace engine

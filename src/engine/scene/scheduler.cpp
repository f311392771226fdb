/*
 * Runs routines step by step on behalf of their components. Start wraps a routine in a task and
 * takes its first step; Resume later continues the tasks whose wait is over, and DropEnded frees
 * the finished ones. Ending a task merely makes IsRunning false, so its coroutine frame stays in
 * place until DropEnded.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace engine {

// A started routine and what it is waiting for.
class RoutineTask : public Object {
public:
    RoutineTask(Component& owner, Routine routine)
        : _owner(&owner), _epoch(owner._routineEpoch), _routine(std::move(routine)) {}

    // The epoch is the owner's at the start. Once the owner's number changes, its earlier routines
    // count as ended, without a search for them.
    bool IsRunning() const { return !_ended && _owner && _owner->_routineEpoch == _epoch; }
    void Stop() { _ended = true; }

    bool IsDue(Scheduler::Point point) const {
        if (_wait == Kind::EndOfFrame) return point == Scheduler::Point::EndOfFrame;
        // A routine never takes two steps at this point in one tick: Seconds{0} begun in tick 7 is
        // due in tick 8. EndOfFrame, handled above, can be due in the tick it began.
        if (point != Scheduler::Point::AfterUpdates || Time::Frame() == _suspendedFrame) return false;
        return _wait == Kind::NextFrame || Now() >= _deadline;
    }

    void Resume() {
        _routine._frame.resume();
        if (_routine._frame.done()) return Stop();
        const Routine::Wait wait = _routine._frame.promise().wait;
        // Set before the deadline, because Now picks its clock by _wait. Seconds{2} at game time
        // 10.5 gives a deadline of 12.5.
        _wait = wait.kind;
        _suspendedFrame = Time::Frame();
        _deadline = Now() + wait.length;
    }

private:
    using Kind = Routine::Wait::Kind;

    double Now() const { return _wait == Kind::RealSeconds ? Time::PreciseRealNow() : Time::PreciseNow(); }

    Handle<Component> _owner;
    uint32_t _epoch;
    Routine _routine;
    Kind _wait = Kind::NextFrame;
    int64_t _suspendedFrame = 0;
    double _deadline = 0;
    bool _ended = false;
};

// The exception goes no further. The coroutine then reaches its final suspension, so Resume sees
// it as done and stops the task.
void Routine::promise_type::unhandled_exception() {
    LogCurrentException("routine");
}

bool RoutineHandle::IsRunning() const {
    return _task && _task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_task) _task->Stop();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // The list holds pointers, so the task stays where it is when its first step starts further
    // routines and the list grows.
    RoutineTask* task = _tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine))).get();
    task->Resume();
    return RoutineHandle(task);
}

void Scheduler::Resume(Point point) {
    // Routines started on the way are appended and have had their step.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        if (task.IsRunning() && task.IsDue(point)) task.Resume();
    }
}

void Scheduler::DropEnded() {
    // Freed only once the list is whole again, because a routine's locals may start another one as they go.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : _tasks) {
        if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    std::erase(_tasks, nullptr);
}

}  // namespace engine

#pragma once

#include <coroutine>
#include <utility>

#include "engine/base/objects/object.h"

namespace engine {

// The waits of a routine. There are no others, on purpose: g++ 12 frees the temporaries of a co_await expression
// twice, so nothing with a destructor may appear in one. Wait for a condition with a loop around NextFrame.
struct NextFrame {};
struct EndOfFrame {};
// Game time, which stands still in a pause.
struct Seconds {
    float length;
};
struct RealSeconds {
    float length;
};

// A function that runs a step at a time. Component::StartRoutine runs it at once up to its first wait, and it ends
// for good when its component is destroyed or its node deactivated. A routine takes its parameters by value and is
// never a lambda, since it outlives the call that starts it.
class Routine {
public:
    struct Wait {
        enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
        Kind kind = Kind::NextFrame;
        float length = 0;
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame) { return Suspend({Wait::Kind::NextFrame}); }
        std::suspend_always await_transform(EndOfFrame) { return Suspend({Wait::Kind::EndOfFrame}); }
        std::suspend_always await_transform(Seconds s) { return Suspend({Wait::Kind::Seconds, s.length}); }
        std::suspend_always await_transform(RealSeconds s) { return Suspend({Wait::Kind::RealSeconds, s.length}); }

    private:
        std::suspend_always Suspend(Wait next) {
            wait = next;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineTask;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

class RoutineTask;

// Refers to a started routine. To run one routine inside another:
//
//     const RoutineHandle fade = StartRoutine(CoFade());
//     while (fade.IsRunning()) co_await NextFrame{};
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RoutineTask> task) : _task(task) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Handle<RoutineTask> _task;
};

}  // namespace engine

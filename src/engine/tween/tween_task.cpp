/*
 * Runs the timelines behind tweens. Each tick the service advances every task that is not a step;
 * AdvanceTo turns elapsed time into a loop and a time within it, and Show applies the motion and
 * advances the steps by the same route. Ended tasks are dropped after the pass, but steps stay
 * until their outermost sequence is done.
 */
#include "engine/tween/tween_task.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// So that rounding never makes eighteen ticks fall short of 0.3 s.
constexpr double TOLERANCE = 1e-4;

}  // namespace

TweenTask::TweenTask(Object& owner, float length, Action begin, std::function<void(float)> apply)
    : _owner(&owner), _length(std::max(length, 0.0f)), _begin(std::move(begin)), _apply(std::move(apply)) {}

bool TweenTask::IsRunning() const {
    return !_hasEnded && _owner && (!_isStep || (_sequence && _sequence->IsRunning()));
}

bool TweenTask::IsNeeded() const {
    return _isStep ? _sequence && _sequence->IsNeeded() : IsRunning();
}

void TweenTask::AddStep(double start, TweenTask& step) {
    step._isStep = true;
    step._sequence = this;
    // Steps stay sorted by start, and those with equal starts keep the order in which they were
    // added.
    const auto later = std::ranges::upper_bound(_steps, start, {}, &Step::start);
    _steps.insert(later, {start, &step});
    _lastStepStart = start;
    _length = std::max(_length, start + step.TotalLength());
}

double TweenTask::TotalLength() const {
    // An endless task counts as one loop here, so as a step it lengthens its sequence by a single
    // pass.
    return _delay + _length * std::max(_loops, 1);
}

void TweenTask::AdvanceTo(double time) {
    _elapsed = time;
    const double played = time - _delay;
    // A step whose start lies ahead gets a negative time and leaves here, before its begin is
    // called.
    if (played < -TOLERANCE || !IsRunning()) return;

    const bool isOver = _loops != Tween::FOREVER && time + TOLERANCE >= TotalLength();
    // With a length of 0.3 and three loops, 0.4 s falls in loop 1, 0.1 s in. At the end it is held
    // at the last loop, 2, where the division would give 3. A length of zero must not be divided
    // by.
    const int64_t loop = isOver ? _loops - 1 : _length > 0 ? static_cast<int64_t>((played + TOLERANCE) / _length) : 0;
    // A sequence leaves out no step, however far the time has moved.
    for (; _loop < loop; ++_loop) {
        if (_steps.empty()) continue;
        // Plays the loop to its end before rewinding, so that the callbacks of its last steps
        // still run.
        Show(_length);
        for (const Step& step : _steps) step.task->Rewind();
    }
    Show(isOver ? _length : played - static_cast<double>(loop) * _length);

    // Asked again because a callback in Show may have killed the tween or destroyed its owner, and
    // then OnComplete must not follow.
    if (!isOver || !IsRunning()) return;
    _hasEnded = true;
    if (_onComplete) Guarded("tween callback", _onComplete);
}

void TweenTask::Show(double timeInLoop) {
    if (!std::exchange(_hasBegun, true) && _begin) _begin();
    if (_apply) {
        const float fraction = _length > 0 ? static_cast<float>(timeInLoop / _length) : 1;
        // Odd loops run backwards: a third of the way through loop 1 gives 2/3, and its end gives
        // 0, the start value.
        _apply(Eased(_ease, _yoyo && _loop % 2 == 1 ? 1 - fraction : fraction));
    }
    for (size_t i = 0; i < _steps.size(); ++i) _steps[i].task->AdvanceTo(timeInLoop - _steps[i].start);
}

void TweenTask::Rewind() {
    _loop = 0;
    // With _hasBegun cleared, begin runs again and a step reads a new start value. Plain loops are
    // not rewound and keep their first one.
    _hasBegun = _hasEnded = false;
    for (const Step& step : _steps) step.task->Rewind();
}

Tween Tweens::Add(std::unique_ptr<TweenTask> task) {
    return Tween(_tasks.emplace_back(std::move(task)).get());
}

std::vector<Tween> Tweens::OwnedBy(const Object& owner) const {
    std::vector<Tween> owned;
    for (const auto& task : _tasks) {
        if (task->_owner == &owner) owned.emplace_back(task.get());
    }
    return owned;
}

void Tweens::Step(Phase phase) {
    if (phase != Phase::Tweens) return;
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // What a callback starts waits for the next tick.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        TweenTask& task = *_tasks[i];
        if (task._isStep) continue;
        try {
            task.AdvanceTo(task._elapsed + (task._realTime ? realDelta : gameDelta));
        } catch (...) {
            // A tween that throws is ended, so it cannot throw again each tick, and the others
            // still advance.
            task._hasEnded = true;
            LogCurrentException("tween");
        }
    }
    DropEnded();
}

void Tweens::DropEnded() {
    // Freed only once the list is whole again, since what a callback holds may start a tween as it goes.
    std::vector<std::unique_ptr<TweenTask>> ended;
    for (auto& task : _tasks) {
        if (!task->IsNeeded()) ended.push_back(std::move(task));
    }
    std::erase(_tasks, nullptr);
}

}  // namespace engine

/*
 * Turns the calls on a Tween into changes to the TweenTask behind its handle, and makes new tasks
 * through the Tweens service. Settings are written straight into the task, while steps go through
 * AddStep, which reads a step's length on the spot. A step's delay and loops must therefore be set
 * before it is added.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_task.h"

namespace engine {
namespace {

std::vector<Tween> TweensOf(const Object& owner) {
    const auto* tweens = FindService<Tweens>();
    // A copy of the handles, so a callback run by CompleteTweens may start tweens without
    // disturbing the loop. Steps are in it too, but Kill and Complete pass over them.
    return tweens ? tweens->OwnedBy(owner) : std::vector<Tween>();
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (_task) _task->_ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (_task) _task->_delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loop(int count) const {
    // Any negative count means endless, and 0 still plays once.
    if (_task) _task->_loops = count < 0 ? FOREVER : std::max(count, 1);
    return *this;
}

Tween Tween::Yoyo(int count) const {
    if (_task) _task->_yoyo = true;
    return Loop(count);
}

Tween Tween::RealTime(bool realTime) const {
    if (_task) _task->_realTime = realTime;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (_task) _task->_onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(Tween step) const {
    if (_task && step._task) _task->AddStep(_task->_length, *step._task);
    return *this;
}

Tween Tween::Join(Tween step) const {
    // With steps of 0.5 s and 0.3 s appended, the second starts at 0.5, and so does one joined
    // now.
    if (_task && step._task) _task->AddStep(_task->_lastStepStart, *step._task);
    return *this;
}

Tween Tween::Insert(float seconds, Tween step) const {
    if (_task && step._task) _task->AddStep(seconds, *step._task);
    return *this;
}

Tween Tween::Wait(float seconds) const {
    if (!_task) return *this;
    // The pause counts as a step, so a Join right after it starts together with the pause.
    _task->_lastStepStart = _task->_length;
    _task->_length += std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Call(Action action) const {
    // The check comes first because the owner is dereferenced, and so that no stray call is made
    // for a sequence that has ended.
    return IsRunning() ? Append(DelayedCall(*_task->_owner, 0, std::move(action))) : *this;
}

bool Tween::IsRunning() const {
    return _task && _task->IsRunning();
}

void Tween::Kill() const {
    // Only marks the task, which stays in the list until the service next drops what has ended.
    if (_task && !_task->_isStep) _task->_hasEnded = true;
}

void Tween::Complete() const {
    // Jumping to the total length passes the delay and all loops in one go and fires OnComplete.
    // An endless tween has no such end.
    if (IsRunning() && !_task->_isStep && _task->_loops != FOREVER) _task->AdvanceTo(_task->TotalLength());
    Kill();
}

Tween TweenProgress(Object& owner, float seconds, Action begin, std::function<void(float)> apply) {
    return Use<Tweens>().Add(std::make_unique<TweenTask>(owner, seconds, std::move(begin), std::move(apply)));
}

Tween Sequence(Object& owner) {
    return TweenProgress(owner, 0, {}, {});
}

Tween DelayedCall(Object& owner, float seconds, Action action) {
    return TweenProgress(owner, seconds, {}, {}).OnComplete(std::move(action));
}

Tween DelayedCall(float seconds, Action action) {
    // The service itself stands in as the owner, since a task without one does not run.
    return DelayedCall(Use<Tweens>(), seconds, std::move(action));
}

void KillTweens(const Object& owner) {
    for (const Tween& tween : TweensOf(owner)) tween.Kill();
}

void CompleteTweens(const Object& owner) {
    for (const Tween& tween : TweensOf(owner)) tween.Complete();
}

}  // namespace engine

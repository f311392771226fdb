#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/maths.h"
#include "engine/base/objects/bind.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;
class TweenTask;

// Refers to a change that is spread over time. It runs by itself from the tick in which it is made, on game time,
// whether or not its owner is active, and ends without a trace when the owner is destroyed. A Tween is cheap to copy
// and to drop, and every call on one that has ended does nothing.
//
//     TweenScale(button, 1.2f, 0.3f).Yoyo();
//     Sequence(*this).Wait(1.5f).Append(TweenAlpha(group, 0, 0.5f)).Call([this] { Hide(); });
//
// A callback may capture the `this` of the tween's owner; any other needs Bind.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(Handle<TweenTask> task) : _task(task) {}

    // Ease::OutQuad unless set. A sequence has none of its own.
    Tween SetEase(Ease ease) const;
    Tween Delay(float seconds) const;
    // Plays that many times in all, each time from the start. The steps of a sequence start from wherever things are.
    Tween Loop(int count = FOREVER) const;
    // Plays that many times in all, every second time backwards: 2 is there and back. Not for a sequence.
    Tween Yoyo(int count = FOREVER) const;
    // Keeps going whatever the time scale.
    Tween RealTime(bool realTime = true) const;
    // After the last loop, when the tween already counts as ended.
    Tween OnComplete(Action action) const;

    // These build a sequence, before its first tick. A tween that is put into one becomes part of it and can no
    // longer be killed alone.

    // After everything so far.
    Tween Append(Tween step) const;
    // Together with the step before.
    Tween Join(Tween step) const;
    // At that time from the start.
    Tween Insert(float seconds, Tween step) const;
    Tween Wait(float seconds) const;
    Tween Call(Action action) const;

    bool IsRunning() const;
    // Stops it where it is. No callback follows.
    void Kill() const;
    // Skips to the end, with the callbacks on the way. An endless tween is only killed.
    void Complete() const;

private:
    Handle<TweenTask> _task;
};

// An empty sequence, to be filled with Append, Join, Wait and Call.
Tween Sequence(Object& owner);
Tween DelayedCall(Object& owner, float seconds, Action action);
// Belongs to nothing, so only Kill stops it.
Tween DelayedCall(float seconds, Action action);

// The tweens that this very object owns: a node's are not its components', nor the other way round.
void KillTweens(const Object& owner);
void CompleteTweens(const Object& owner);

// The general form. `begin`, which may be empty, is called when the tween's turn comes, and `apply` with the eased
// progress from 0 to 1.
Tween TweenProgress(Object& owner, float seconds, Action begin, std::function<void(float)> apply);

// Moves a number, vector or colour from what `get` gives when the tween's turn comes to `to`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(Object& owner, Get get, Set set, const std::type_identity_t<T>& to, float seconds) {
    const auto from = std::make_shared<T>();
    return TweenProgress(
        owner, seconds, [from, get = std::move(get)] { *from = get(); },
        [from, to, set = std::move(set)](float t) { set(t == 1 ? to : LerpUnclamped(*from, to, t)); });
}

// Tweens of a node's pose, owned by the node. Those of the interface are in ui_tweens.h.

Tween TweenPosition(Node& node, const Vec3& to, float seconds);
Tween TweenLocalPosition(Node& node, const Vec3& to, float seconds);
// These leave the other coordinates free.
Tween TweenLocalX(Node& node, float to, float seconds);
Tween TweenLocalY(Node& node, float to, float seconds);
Tween TweenScale(Node& node, const Vec3& to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
// Each Euler angle goes the short way round.
Tween TweenLocalRotation(Node& node, const Vec3& eulerDegrees, float seconds);

}  // namespace engine

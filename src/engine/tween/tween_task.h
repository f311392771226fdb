#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace engine {

// The state behind a Tween: a timeline with a motion of its own, or with steps that are tasks in their turn.
class TweenTask : public Object {
public:
    TweenTask(Object& owner, float length, Action begin, std::function<void(float)> apply);

    bool IsRunning() const;

private:
    friend class Tween;
    friend class Tweens;

    struct Step {
        double start;
        Handle<TweenTask> task;
    };

    void AddStep(double start, TweenTask& step);
    double TotalLength() const;
    // Time only goes forwards, except through Rewind.
    void AdvanceTo(double time);
    void Show(double timeInLoop);
    void Rewind();
    // A step is kept for as long as its sequence, which may loop.
    bool IsNeeded() const;

    Handle<Object> _owner;
    double _length;
    Action _begin;
    std::function<void(float)> _apply;
    Action _onComplete;
    Ease _ease = Ease::OutQuad;
    double _delay = 0;
    int _loops = 1;
    bool _yoyo = false;
    bool _realTime = false;

    std::vector<Step> _steps;
    double _lastStepStart = 0;
    bool _isStep = false;
    Handle<TweenTask> _sequence;

    double _elapsed = 0;
    int64_t _loop = 0;
    bool _hasBegun = false;
    bool _hasEnded = false;
};

// Owns the tweens and moves them on, in the order they were made.
class Tweens : public Service {
public:
    Tween Add(std::unique_ptr<TweenTask> task);
    std::vector<Tween> OwnedBy(const Object& owner) const;

private:
    void Step(Phase phase) override;
    void DropEnded();

    std::vector<std::unique_ptr<TweenTask>> _tasks;
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

// Keeps the running routines and resumes each when its wait is over, in the order they were started.
class Scheduler : public Service {
public:
    enum class Point { AfterUpdates, EndOfFrame };

    Scheduler();
    ~Scheduler() override;

    RoutineHandle Start(Component& owner, Routine routine);
    void Resume(Point point);
    // Frees the routines that have ended. Never called while one is executing.
    void DropEnded();

private:
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/base/objects/bind.h"
#include "engine/scene/background.h"

namespace sdk {

// The thread from which the local stand-ins answer, as the real things do. Answers are held until the tick ends: one
// that raced the main-thread queues would arrive in this tick on one run and in the next on another.
class VendorThread : public engine::Service {
public:
    static void Post(engine::Action answer) { engine::Use<VendorThread>()._held.push_back(std::move(answer)); }

private:
    void Step(engine::Phase phase) override {
        if (phase != engine::Phase::Commit) return;
        for (engine::Action& answer : std::exchange(_held, {}))
            engine::Use<engine::Background>().Run(std::move(answer));
    }

    std::vector<engine::Action> _held;
};

}  // namespace sdk

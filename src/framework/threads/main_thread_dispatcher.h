#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace framework {

// Brings the callbacks of the platform bridges to the main thread. A task runs in the next tick, in the order posted
// and also in a pause; one that throws is logged, and the next one runs. Posting does not make the dispatcher: the game
// calls CheckInstance as it starts, and tasks wait until then. Its destruction drops what is left.
class MainThreadDispatcher : public engine::Component {
public:
    // For any thread.
    static void PostTask(engine::Action task);

    // These two are for the main thread.
    static MainThreadDispatcher* Instance();
    static void CheckInstance();

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER - 1; }

    std::vector<engine::Action> _executing;
};

}  // namespace framework

#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/engine.h"

namespace engine {

class SceneAsset;

struct SceneLoad {
    float progress = 0;
    bool isDone = false;
};

// Replaces the running scene over two ticks: the first destroys what is not marked to survive, and the second opens
// the new scene.
class SceneLoader : public Service {
public:
    // Null, with nothing changed, when there is no such scene. A load under way is given up and reads as done.
    std::shared_ptr<const SceneLoad> Load(std::string_view path);

private:
    void Step(Phase phase) override;

    std::shared_ptr<SceneAsset> _scene;
    std::shared_ptr<SceneLoad> _load;
};

}  // namespace engine

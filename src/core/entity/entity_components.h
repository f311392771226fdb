#pragma once

#include <cstdint>
#include <string>

#include "engine/base/maths.h"
#include "framework/state/entity.h"

namespace game {

class EntityRenderObject;
struct ModelConfigItem;

// An entity's pose, in the space of its view's parent.
struct TransformComponent : framework::BaseComponent {
    static constexpr int NO_CELL = -1;

    void Reset() override { *this = {}; }

    engine::Vec3 position;
    engine::Quat localRotation = engine::IDENTITY;
    // Kept beside the rotation, and not always in step with it.
    engine::Vec3 forward = engine::FORWARD;
    engine::Vec3 localScale{1};
    // The cell of the arena's grid that the entity was last seen in.
    int lastCellIndex = NO_CELL;
};

// What an entity looks like, and the view that shows it.
class RenderComponent : public framework::BaseComponent {
public:
    // The colours stay.
    void Reset() override;

    // What views are loaded and pooled under: the path that was set, or else the model's.
    const std::string& ResourcePath() const;
    void SetResourcePath(std::string path) { _resourcePath = std::move(path); }

    const ModelConfigItem* model = nullptr;
    // Null while loading, after a failed load, and once the entity has disappeared.
    engine::Handle<EntityRenderObject> renderObject;
    bool trailEnable = false;
    // Of the ring that shows a character's reach.
    engine::Color innerAreaColor{0, 1, 0, 1};
    engine::Color outAreaColor{1, 0, 0, 1};

private:
    std::string _resourcePath;
};

struct EntityComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // Given out by the mode that makes the entity.
    uint64_t entityId = 0;
};

}  // namespace game

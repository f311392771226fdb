#pragma once

#include "core/entity/base_entity.h"

namespace game {

struct ItemConfigItem;

struct EggRuntimeComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    const ItemConfigItem* config = nullptr;
};

// The bonus egg that hovers over the forge and merge stage.
class EggEntity : public BaseEntity {
public:
    explicit EggEntity(int itemId);

    // In the world, where the windows place their texts.
    engine::Vec3 RenderPosition() const;

    void OnResourceLoaded(EntityRenderObject* renderObject) override;

    EggRuntimeComponent runtime;
};

}  // namespace game

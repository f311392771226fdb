/*
 * Sets up an egg from its item row, and has the texture follow once the view has arrived.
 */
#include "core/entity/egg_entity.h"

#include "config/arena/item_config.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "core/view/entity_render_object.h"

namespace game {

EggEntity::EggEntity(int itemId) {
    runtime.config = Global::ConfigManager()->ItemConfig().GetItem(itemId);
    // An unknown item leaves the egg without a model, so LoadResource ends in OnLoadFailed.
    if (runtime.config) SetModel(runtime.config->modelId);
}

engine::Vec3 EggEntity::RenderPosition() const {
    // Position would give the place relative to the view's parent.
    return RenderObject() ? RenderObject()->GetNode().Position() : transform.position;
}

void EggEntity::OnResourceLoaded(EntityRenderObject* renderObject) {
    BaseEntity::OnResourceLoaded(renderObject);
    LoadTexture(renderObject);
}

}  // namespace game

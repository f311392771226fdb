/*
 * Loads the model and texture of a prop and reports when it is ready. The view arrives first and
 * is stored, then the texture is requested, and its arrival hands the stored view to the callback.
 */
#include "battle/items/battle_item_entity.h"

#include "arena/items/item_entity.h"
#include "config/constants/define_layer.h"
#include "engine/render/renderer.h"

namespace game {

void BattleItemRenderObject::Initialize() {
    EntityRenderObject::Initialize();
    GetNode().SetLayerRecursively(DefineLayer::Item);
    if (!Renderers().empty()) SetMaterial(Renderers().front()->GetMaterial());
}

ItemEntity* BattleItemRenderObject::ItemEntity() const {
    // The cast gives null when the owner is of another type, such as BattleItemEntity.
    return dynamic_cast<game::ItemEntity*>(Owner());
}

BattleItemEntity::BattleItemEntity(const ItemConfigItem* config) {
    runtime.config = config;
    // Without a config no model is set.
    if (config) SetModel(config->modelId);
}

void BattleItemEntity::OnResourceLoaded(EntityRenderObject* renderObject) {
    BaseEntity::OnResourceLoaded(renderObject);
    // Kept first, since a texture that is loaded already arrives inside the call.
    _renderObject = dynamic_cast<BattleItemRenderObject*>(renderObject);
    LoadTexture(renderObject);
}

void BattleItemEntity::OnResourceLoadComplete() {
    if (_loadedCallback) _loadedCallback(_renderObject);
}

}  // namespace game

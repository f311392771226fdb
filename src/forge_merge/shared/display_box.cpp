/*
 * Shows an arena item in a 3D view by spawning an entity for it and handing the loaded node to the
 * view. The entity is kept in _displayItem from Load until the next Load or Clear.
 */
#include "forge_merge/shared/display_box.h"

#include "arena/items/item_entity.h"
#include "arena/items/item_render_object.h"
#include "core/map/map_info.h"
#include "core/windows/model_preview.h"
#include "framework/widgets/ui_3d_effect.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec3 POSITION{0, -2.3f, 12.1f};
constexpr Vec3 TILT{-25.43f, 0, 0};
constexpr uint64_t ENTITY_ID = 9999;

}  // namespace

void DisplayBox::Load(framework::UI3DEffect* view, const ItemConfigItem& row, float scale, Action onShown) {
    Clear();
    _displayItem = std::make_shared<ItemEntity>(&row);
    _displayItem->SetEntityId(ENTITY_ID);
    const auto onLoaded = [this, view = Handle(view), scale, onShown](ItemRenderObject* box) {
        if (!box) return;
        _displayItem->SetLocalScale(scale);
        _displayItem->SetLocalRotation(Euler(TILT));
        PutOnShow(view, box->GetNode(), POSITION);
        if (view && onShown) onShown();
    };
    // _displayItem is set before this call, since the callback uses it and may run before Spawn
    // returns.
    _displayItem->Spawn({.itemId = row.id}, Bind(this, onLoaded));
}

void DisplayBox::Clear() {
    // The node is reached through the entity, so it is destroyed before the entity is let go.
    if (_displayItem && _displayItem->RenderObject()) _displayItem->RenderObject()->GetNode().Destroy();
    _displayItem.reset();
}

}  // namespace game

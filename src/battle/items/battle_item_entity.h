#pragma once

#include <functional>

#include "arena/items/item_components.h"
#include "core/entity/base_entity.h"
#include "core/view/entity_render_object.h"

namespace game {

// The view of a prop on a chapter's road. Nothing cuts it.
class BattleItemRenderObject : public EntityRenderObject {
public:
    static constexpr ViewKind KIND = ViewKind::Item;

    void Initialize() override;
    // The owner, only if that is an item of the arena.
    game::ItemEntity* ItemEntity() const;
    void OnCollision(const engine::Collision&) override {}
};

// A prop of the item table on a chapter's road. It only stands there.
class BattleItemEntity : public BaseEntity {
public:
    using OnLoaded = std::function<void(BattleItemRenderObject*)>;

    explicit BattleItemEntity(const ItemConfigItem* config);

    // It runs when the view and its texture are there.
    void SetLoadedCallbck(OnLoaded callback) { _loadedCallback = std::move(callback); }
    void OnResourceLoaded(EntityRenderObject* renderObject) override;
    void OnTextureLoaded() override { OnResourceLoadComplete(); }
    void OnResourceLoadComplete();

    ItemRuntimeComponent runtime;

private:
    OnLoaded _loadedCallback;
    engine::Handle<BattleItemRenderObject> _renderObject;
};

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "arena/items/item_components.h"
#include "config/arena/item_config.h"
#include "core/entity/base_entity.h"

namespace engine {
struct SlicePiece;
}

namespace game {

class ItemRenderObject;
struct MapItemInfo;

// Something that stands on the ground: a prop to cut, a barrier, a decoration or a box. The pieces of a cut prop are
// items again. The stage, the gacha and some windows use the class for their decorations, which nothing steps.
class ItemEntity : public BaseEntity {
public:
    // Runs once, when the view and its texture have loaded or failed to. Null without a view.
    using OnLoaded = std::function<void(ItemRenderObject*)>;

    explicit ItemEntity(const ItemConfigItem* config);
    // A piece.
    ItemEntity(const ItemConfigItem* config, float curHp, float massPercent);

    // Takes the record's pose, becomes free and loads its view, which may arrive inside this call.
    void Spawn(const MapItemInfo& itemInfo, OnLoaded loadedCallback = {});
    // Works out what depends on the scale.
    void InitData();
    // A piece keeps the values of the item that it was cut from.
    void InitData(const ItemEntity& other);
    void SetInitRigidbody(bool initRigidbody) { property.initRigidbody = initRigidbody; }
    void CheckRigidbody();

    EItemType Type() const { return runtime.config ? runtime.config->Type() : EItemType::None; }
    // Whether a blade's touch counts.
    bool CanPick() const;
    bool IsDisapperd() const { return state.curState == EItemState::Disappear && runtime.disappeared; }

    // Cuts it along a plane in the world, for the character in runtime.lastHitter. A miss changes nothing.
    void Slice(const engine::Vec3& inNormal, const engine::Vec3& inPoint);
    // Lets it fall through the ground.
    void Dropping();
    void AddForce(const engine::Vec3& force);

    void SetRenderObject(EntityRenderObject* renderObject) override;
    void OnResourceLoaded(EntityRenderObject* renderObject) override;
    void OnTextureLoaded() override { ReportLoaded(); }
    void OnLoadFailed() override { ReportLoaded(); }
    void OnDisappear() override;

    ItemRuntimeComponent runtime;
    ItemFlyingComponent fly;
    ItemPropertyComponent property;

private:
    void ReportLoaded();
    void OnItemSlice(const std::vector<engine::SlicePiece>& pieces);

    OnLoaded _loadedCallback;
    engine::Handle<ItemRenderObject> _renderObject;
    bool _isPiece = false;
};

}  // namespace game

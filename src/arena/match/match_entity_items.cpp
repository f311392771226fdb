#include "arena/character/player_entity.h"
#include "arena/items/item_entity.h"
#include "arena/items/item_render_object.h"
#include "arena/match/match_entity.h"
#include "config/config_manager.h"
#include "config/constants/define_layer.h"
#include "core/global.h"
#include "core/world/map_object_manager.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "framework/logger.h"
#include "framework/meshes/dynamic_combiner.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// A player who has gone this long without a box finds one close by.
constexpr float SECONDS_WITHOUT_BOX = 15;
constexpr float NEAREST_GIFT = 5;
constexpr float FARTHEST_GIFT = 10;

const ItemConfigItem* ItemRow(int itemId) {
    return Global::ConfigManager()->ItemConfig().GetItem(itemId);
}

// A box stays where it is put, but a pooled view still has the body that it fell with.
void OnBoxLoaded(ItemRenderObject* view) {
    if (view) view->RemoveRigidbody();
}

}  // namespace

void MatchEntity::InitItem3(const MapInfo& mapInfo) {
    // The loop counts as a load too, since a real one may end inside the call that asks for it.
    _itemCount = 1;
    for (const MapItemInfo& itemInfo : mapInfo.items) {
        const ItemConfigItem* config = ItemRow(itemInfo.itemId);
        if (!config) continue;
        ++_itemCount;
        const ItemEntity& item = CreateItemEntity(*config, itemInfo, Bind(this, &MatchEntity::OnItemLoaded));
        AddItemToCell(item.Position(), item.EntityId());
    }
    OnItemLoaded(nullptr);
}

void MatchEntity::OnItemLoaded(ItemRenderObject* renderObject) {
    if (renderObject) _itemObjcts.push_back(&renderObject->GetNode());
    if (--_itemCount > 0) return;

    _itemTextures = DynamicCombiner::Combine(std::exchange(_itemObjcts, {}), [](int key, const auto& baseMat) {
        return Global::MapObjectManager()->CreateItemMaterial(key, baseMat);
    });
    for (const auto& [id, item] : itemEntities) item->CheckRigidbody();
}

ItemEntity& MatchEntity::CreateItemEntity(const ItemConfigItem& config, const MapItemInfo& itemInfo,
                                          std::function<void(ItemRenderObject*)> loadedCallback) {
    ItemEntity& item = AddItem(std::make_shared<ItemEntity>(&config));
    MapItemInfo inside = itemInfo;
    MakeSureInSide(inside.transformInfo.pos);
    item.Spawn(inside, std::move(loadedCallback));
    return item;
}

ItemEntity* MatchEntity::AddItemEntity(Node* obj, const ItemConfigItem* config, int hp, float massPercent) {
    if (!obj || !config) return nullptr;
    ItemEntity& piece = AddItem(std::make_shared<ItemEntity>(config, static_cast<float>(hp), massPercent));
    piece.SetPosition(obj->Position());
    piece.SetLocalRotation(obj->LocalRotation());
    piece.SetLocalScale(obj->LocalScale());
    piece.SetNextState(EItemState::Free);
    piece.SetRenderObject(Global::MapObjectManager()->AddRenderObject<ItemRenderObject>(obj, DefineLayer::SliceItem));
    return &piece;
}

ItemEntity& MatchEntity::AddItem(std::shared_ptr<ItemEntity> item) {
    const uint64_t id = NextEntityId();
    item->SetEntityId(id);
    return *(itemEntities[id] = std::move(item));
}

void MatchEntity::RemoveItem(ItemEntity& item) {
    // A cut item goes in the very tick in which it stops being free, before its own step has given up its cell.
    MoveToCell(item, TransformComponent::NO_CELL);
    if (item.Type() == EItemType::Box) --_runtime.curBoxCount;
    itemEntities.erase(item.EntityId());
}

ItemEntity* MatchEntity::GetItem(uint64_t entityId) const {
    const auto found = itemEntities.find(entityId);
    return found == itemEntities.end() ? nullptr : found->second.get();
}

void MatchEntity::CreateSingleBox(const Vec3& pos, const ItemConfigItem* config) {
    if (!config && !_property.boxes.empty()) config = ItemRow(Random::Pick(_property.boxes));
    if (!config) return;
    CreateItemEntity(*config, {.itemId = config->id, .transformInfo = {.pos = pos}}, OnBoxLoaded);
    ++_runtime.curBoxCount;
}

void MatchEntity::GenerateBox() {
    if (_property.boxes.empty()) return;
    Vec3 previous;
    for (int missing = _runtime.initBoxCount - _runtime.curBoxCount; missing > 0; --missing) {
        const int boxId = Random::Pick(_property.boxes);
        const ItemConfigItem* config = ItemRow(boxId);
        if (!config) {
            CLogger::Log(ELoggerLevel::Error, "The box id is not exist {0}", boxId);
            continue;
        }
        const Vec3 pos = GetInMapRandomPos();
        // That is how a field without room shows.
        if (Approximately(pos, previous)) return;
        CreateSingleBox(pos, config);
        previous = pos;
    }
}

void MatchEntity::CheckRemainBox() {
    if (_runtime.curBoxCount < _runtime.limitBoxCount) GenerateBox();
}

void MatchEntity::CheckSelfNeedBox() {
    // A survival arena runs for as long as its result is left open, and nobody would ever open these.
    if (IsGameOver()) return;
    PlayerEntity* self = PlayerEntity::Self();
    const float now = engine::Time::Now();
    if (!self || now - self->runtime.lastHitBoxTime <= SECONDS_WITHOUT_BOX) return;
    CreateSingleBox(GenerateInsideCirclePos(self->Position(), NEAREST_GIFT, FARTHEST_GIFT));
    self->runtime.lastHitBoxTime = now;
}

}  // namespace game

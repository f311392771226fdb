/*
 * Fills and empties the gacha's booth. OnEnter asks for the scene's layout and makes the presenter
 * without waiting for it; InitItems turns the layout into decorations when it arrives.
 * _sceneConfig tells InitItems whether a visit is still on, so OnExit clears it together with the
 * entities and the listener.
 */
#include "home/gacha/duck_system_entity.h"

#include "arena/character/player_entity.h"
#include "arena/items/item_entity.h"
#include "config/arena/scene_config.h"
#include "config/config_manager.h"
#include "config/constants/define_anim_name.h"
#include "config/known_row.h"
#include "core/global.h"
#include "core/map/map_info.h"
#include "engine/scene/random.h"
#include "forge_merge/stage/show_render_objects.h"

namespace game {

using namespace engine;

namespace {

constexpr float FACING_THE_CAMERA = 180;
constexpr Vec3 BORN_POSITION{0, 1.3f, 0};
constexpr float BORN_ANGLE = 90;

// Held in place like a character on the stage, and with nothing to bump into.
class DuckRenderObject : public ShowPlayerRenderObject {
public:
    void OnCollision(const Collision&) override {}
};

}  // namespace

void DuckSystemEntity::OnEnter(const SceneConfigItem* sceneConfig, OnDuckStateChange onDuckStateChange) {
    _sceneConfig = sceneConfig;
    _onDuckStateChange = std::move(onDuckStateChange);
    // InitItems turns a layout away while there are items, so the list has to be empty before the
    // load is asked for.
    _items.clear();
    // Without a scene row the booth has no decorations, but the presenter still comes.
    if (_sceneConfig) _sceneConfig->LoadMapInfo(Bind(this, &DuckSystemEntity::InitItems));
    CreateDuck();
}

void DuckSystemEntity::OnExit() {
    duckEntity = nullptr;
    _items.clear();
    _sceneConfig = nullptr;
    _onDuckStateChange = nullptr;
}

void DuckSystemEntity::ReportStateChange(EDuckState before, EDuckState now) const {
    // A copy, since the listener may leave the booth.
    if (const OnDuckStateChange listener = _onDuckStateChange) listener(before, now);
}

// A quick second visit may be handed two layouts, its own and the one the first visit asked for.
// The one that first yields an item fills the booth, and the other is ignored.
void DuckSystemEntity::InitItems(const MapInfo* mapInfo) {
    // The layout may arrive after the visit that asked for it.
    if (!mapInfo || !_sceneConfig || !_items.empty()) return;
    for (const MapItemInfo& record : mapInfo->items) {
        const ItemConfigItem* config = Global::ConfigManager()->ItemConfig().GetItem(record.itemId);
        if (config) _items.emplace_back(std::make_shared<ItemEntity>(config))->Spawn(record);
    }
}

void DuckSystemEntity::CreateDuck() {
    duckEntity = std::make_shared<PlayerEntity>(KnownRow::GACHA_PRESENTER_SKIN, KnownRow::NO_WEAPON);
    duckEntity->SetLocalScale(DefineConstant::DUCK_BASE_PLAYER_SCALE);
    duckEntity->SetLocalRotation(AngleAxis(FACING_THE_CAMERA, UP));
    duckEntity->SetPosition({});
    duckEntity->SetBoxColliderEnable(false);
    duckEntity->SetWeaponActive(false);
    duckEntity->showProperty.bornPosition = BORN_POSITION;
    duckEntity->showProperty.bornAngle = BORN_ANGLE;
    duckEntity->LoadResource<DuckRenderObject>();
    // Chosen once a visit, so that the entrance, the idling and the draw belong to the same act.
    // It has to be set before the Enter state starts, which already looks up its clip and sound by
    // it.
    duckEntity->duck.animIndex = Random::Range(0, static_cast<int>(DefineAnimName::Duck_Anims.size()));
    duckEntity->SetNextState(EDuckState::Enter);
}

}  // namespace game

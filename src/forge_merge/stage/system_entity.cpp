/*
 * Lays a ring of slots on the rim, hands them to characters, takes them back and turns the stage
 * each tick. A slot is either free in `_emptyPosLst` or held as a character's `bornPosition`, and
 * AddEmptyPos moves it back. Removal has two steps: by id it requests ShowDisappear and frees the
 * slot, by reference it takes the character off the lists. SetStageScale has to run before
 * SetEmptyPosCount, because the slots are laid on the radius it computes.
 */
#include "forge_merge/stage/system_entity.h"

#include <algorithm>

#include "arena/character/player_entity.h"
#include "arena/items/item_entity.h"
#include "config/arena/scene_config.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "core/entity/egg_entity.h"
#include "core/global.h"
#include "core/map/map_info.h"
#include "core/world/map_object_manager.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "forge_merge/stage/show_render_objects.h"

namespace game {

using namespace engine;
using State = EPlayerShowState;

namespace {

// How far inside the edge the slots lie.
constexpr float RIM_WIDTH = 1;
// Added once a tick whatever the tick's length, so a full turn takes 3600 ticks.
constexpr float DEGREES_PER_TICK = 0.1f;
constexpr Vec3 EGG_POSITION{0, 5, 0};
constexpr float EGG_SCALE = 0.25f;

bool IsLeaving(const PlayerEntity& player) {
    // A request counts as much as the state itself, so one told to leave in this tick is not dealt
    // a new slot.
    const framework::StateComponent& state = player.state;
    return state.curState == State::ShowDisappear || state.nextState == State::ShowDisappear ||
           state.forceState == State::ShowDisappear;
}

bool IsStanding(const PlayerEntity& player) {
    // Only the current state is asked. One that has just been ordered to walk still counts as
    // standing until its state has switched.
    const framework::StateId state = player.state.curState;
    return state == State::ShowIdle || state == State::MergeEnterRecover || state == State::MergeFlyRecover;
}

}  // namespace

Quat SystemEntity::SlotFacing(float angle) {
    // The ring angle runs from +X towards +Z and the yaw runs the other way, hence the minus sign.
    // Angle 0 gives a yaw of -90, and a quarter turn gives -180.
    return AngleAxis(-angle * RAD_TO_DEG - 90, UP);
}

void SystemEntity::InitSystem(const SceneConfigItem* sceneConfig, int posCount, float stageScale) {
    // The order matters: the config is needed when SetStageScale loads the layout, the old
    // characters must be gone before slots are dealt, and the slots need the new radius.
    _sceneConfig = sceneConfig;
    ClearSystem();
    SetStageScale(stageScale);
    SetEmptyPosCount(posCount);
}

void SystemEntity::ClearSystem() {
    weaponEntity = nullptr;
    for (PlayerList* list : {&allPlayerEntities, &_forgeTempPlayers, &_forgeLazyPlayers, &_normalPlayers})
        list->clear();
    eggs.clear();
    _mergingPlayersDic.clear();
    _onMergeCompleteCallbacks.clear();
    _onMergeFlyCompleteCallbacks.clear();
    _onForgeWeaponLoaded = nullptr;
    _onMergePlayerLoadComplete = nullptr;
    // The next id is 1 again. The maps keyed by id were emptied above, so a reused id cannot reach
    // an old callback.
    _entityId = 0;
    _playingFireEffects.clear();
    StopWeaponCompleteAudio();
    StopEggAudio();
    Global::MapObjectManager()->SetLevel("");
}

void SystemEntity::SetStageScale(float scale) {
    // Anything below 1 counts as 1, so `scaleDelta` is never negative. A scale of 1.5 gives a
    // delta of 0.5.
    show.stageScale = std::max(scale, 1.0f);
    show.scaleDelta = show.stageScale - 1;
    const float radius = DefineConstant::STAGE_OUT_RADIUS * show.stageScale;
    show.bornRadius = radius - RIM_WIDTH;
    show.sqrtBornRadius = show.bornRadius * show.bornRadius;

    // A fixed amount is taken off the outer radius, so the band between the circles keeps its
    // width as the stage grows. The inner circle therefore needs a factor of its own.
    const float innerRadius = std::max(0.0f, radius - DefineConstant::STAGE_RADIUS_DELTA);
    Global::MapObjectManager()->SetStateScale(
        DefineConstant::STAGE_BASE_SCALE * show.stageScale,
        innerRadius / DefineConstant::STAGE_INNER_RADIUS * DefineConstant::STAGE_BASE_SCALE);
    // Loaded again at each change of scale, which also moves the decorations that already exist.
    if (_sceneConfig) _sceneConfig->LoadMapInfo(Bind(this, &SystemEntity::InitItem));
}

// The decorations move outwards as the stage grows.
void SystemEntity::InitItem(const MapInfo* mapInfo) {
    if (!mapInfo) return;
    for (size_t i = 0; i < mapInfo->items.size(); ++i) {
        // A copy, so the scaling starts from the layout's own position each time and does not add
        // up. At scale 1.5 a decoration at x = 4 goes to x = 6.
        MapItemInfo record = mapInfo->items[i];
        record.transformInfo.pos *= 1 + show.scaleDelta;
        // Items are matched to records by index. A record without a row still stores a null, which
        // keeps the later indices in step.
        if (i == _items.size()) {
            _items.push_back(CreateItemEntity(record));
        } else if (_items[i]) {
            _items[i]->SetPosition(record.transformInfo.pos);
            _items[i]->SetLocalRotation(Normalized(record.transformInfo.rot));
        }
    }
}

std::shared_ptr<ItemEntity> SystemEntity::CreateItemEntity(const MapItemInfo& itemInfo) {
    const ItemConfigItem* config = Global::ConfigManager()->ItemConfig().GetItem(itemInfo.itemId);
    if (!config) return nullptr;
    const auto item = std::make_shared<ItemEntity>(config);
    item->Spawn(itemInfo);
    return item;
}

SystemEntity::InitPosInfo SystemEntity::RingPlace(float angle) const {
    return {CENTER + Vec3(std::cos(angle), 0, std::sin(angle)) * show.bornRadius, angle};
}

void SystemEntity::SetEmptyPosCount(int posCount) {
    _emptyPosLst.clear();
    float angle = 0;
    for (int i = 0; i < posCount; ++i) {
        // Four slots lie at 0, 90, 180 and 270 degrees. With a count of zero the loop body, and so
        // the division, is never reached.
        _emptyPosLst.push_back(RingPlace(angle));
        angle += 2 * PI / static_cast<float>(posCount);
    }

    for (const Player& player : allPlayerEntities) {
        // A slot of the old ring must not find its way into the new list.
        player->showProperty.bornPosition.reset();
        if (IsLeaving(*player) || _emptyPosLst.empty()) continue;
        const InitPosInfo slot = TakeRandomSlot();
        player->showProperty.bornPosition = slot.pos;
        player->showProperty.bornAngle = slot.angle;
        // One who waits at the centre stands too, but would never meet its partner from the rim.
        if (!IsStanding(*player) || IsMerging(*player)) continue;
        player->SetPosition(slot.pos);
        player->SetLocalRotation(SlotFacing(slot.angle));
    }
}

SystemEntity::InitPosInfo SystemEntity::TakeRandomSlot() {
    // The list must not be empty, or there would be no element to read and erase. The callers test
    // this first.
    const auto place = _emptyPosLst.begin() + Random::Range(0, static_cast<int>(_emptyPosLst.size()));
    const InitPosInfo slot = *place;
    _emptyPosLst.erase(place);
    return slot;
}

void SystemEntity::AddEmptyPos(PlayerEntity& player) {
    // The exchange leaves the character without a slot, so a second call gives nothing back. This
    // matters because both RemovePlayer overloads come here for the same character.
    if (const std::optional<Vec3> pos = std::exchange(player.showProperty.bornPosition, std::nullopt)) {
        // Placed in front because CreateMergedPlayer takes the first entry.
        _emptyPosLst.insert(_emptyPosLst.begin(), {*pos, player.showProperty.bornAngle});
    }
}

Vec3 SystemEntity::MakeSureInSide(Vec3 pos) const {
    Vec2 flat(pos.x, pos.z);
    // `sqrtBornRadius` holds the radius squared, which spares a root in the test. A point outside
    // is pulled straight towards the axis, and the height is limited separately.
    if (SqrLength(flat) > show.sqrtBornRadius) flat = Normalized(flat) * show.bornRadius;
    return {flat.x, std::max(pos.y, CENTER.y), flat.y};
}

void SystemEntity::PreUpdate() {
    deltaTime = Time::Delta();
    time += deltaTime;
}

void SystemEntity::LateUpdate() {
    CheckMergePlayer();
    CheckFireEffects();
    // Wrapped, or after some hours the step would drown in the rounding.
    stageAngle = Repeat(stageAngle + DEGREES_PER_TICK, 360);
    Global::MapObjectManager()->RotateForgeCircle(stageAngle);
}

SystemEntity::Player SystemEntity::CreatePlayer(int playerId, int weaponId, const Vec3& pos, float angle) {
    const auto player = std::make_shared<PlayerEntity>(playerId, weaponId);
    player->SetEntityId(GenerateEntityId());
    player->SetLocalScale(DefineConstant::SHOW_BASE_PLAYER_SCALE);
    player->SetLocalRotation(SlotFacing(angle));
    player->SetPosition(pos);
    player->SetBoxColliderEnable(false);
    player->SetWeaponActive(false);
    // `pos` may be high in the air, 20 above the slot in DropPlayer, but the slot lies on the
    // floor.
    player->showProperty.bornPosition = Vec3(pos.x, CENTER.y, pos.z);
    player->showProperty.bornAngle = angle;
    player->LoadResource<ShowPlayerRenderObject>();
    allPlayerEntities.push_back(player);
    return player;
}

SystemEntity::Player SystemEntity::DropPlayer(int playerId, int weaponId, State flight, std::string_view animation) {
    const InitPosInfo slot = TakeRandomSlot();
    const Player player = CreatePlayer(playerId, weaponId, slot.pos + DROP, slot.angle);
    player->showFly.startPos = slot.pos + DROP;
    player->showFly.targetPos = slot.pos;
    player->SetForceState(flight);
    player->SetNextAnimState(animation);
    return player;
}

void SystemEntity::WalkTo(PlayerEntity& player, const Vec3& target, std::string_view animation) {
    player.showMove.startPos = player.Position();
    player.showMove.targetPos = target;
    player.SetNextAnimState(animation);
    player.SetForceState(State::ShowMove);
}

PlayerEntity* SystemEntity::GetPlayer(uint64_t entityId) const {
    const auto found = std::ranges::find(allPlayerEntities, entityId, &PlayerEntity::EntityId);
    return found == allPlayerEntities.end() ? nullptr : found->get();
}

void SystemEntity::SetPlayerAnimationSpeed(float animSpeed, float moveSpeed) {
    for (const Player& player : allPlayerEntities) {
        player->showMove.speed = DefineConstant::SHOW_PLAYER_BASE_MOVE_SPEED * moveSpeed;
        player->showFly.speed = DefineConstant::SHOW_PLAYER_BASE_FLY_SPEED * moveSpeed;
        // A factor below 1 slows walking and falling but not this flight: at 0.5 it keeps its base
        // speed.
        player->mergeFly.speed = DefineConstant::SHOW_PLAYER_BASE_MERGE_FLY_SPEED * std::max(1.0f, moveSpeed);
        player->SetAnimatorSpeed(animSpeed);
    }
}

void SystemEntity::RemovePlayer(uint64_t entityId) {
    PlayerEntity* player = GetPlayer(entityId);
    if (!player) return;
    // An order given in this tick would win over the request, and keep it here without a slot.
    player->SetForceState(State::None);
    player->SetNextState(State::ShowDisappear);
    AddEmptyPos(*player);
}

void SystemEntity::RemovePlayer(PlayerEntity& player) {
    AddEmptyPos(player);
    // Keeps the character alive until the end of the method, since the lists erased below may hold
    // its last owners.
    const Player leaving = framework::Shared(player);
    for (PlayerList* list : {&allPlayerEntities, &_forgeTempPlayers, &_forgeLazyPlayers, &_normalPlayers}) {
        std::erase(*list, leaving);
    }
}

EggEntity* SystemEntity::AddEgg(int eggId) {
    // One sound serves all the eggs. The earlier one is stopped before its id is overwritten,
    // since nothing could stop it afterwards.
    StopEggAudio();
    _eggAudioId = Global::PlayAudio(DefineAudioName::SHOW_EGG, true);
    const auto egg = std::make_shared<EggEntity>(eggId);
    egg->SetEntityId(GenerateEntityId());
    egg->SetPosition(EGG_POSITION);
    egg->SetLocalScale(EGG_SCALE);
    egg->LoadResource<ShowEggRenderObject>();
    eggs[egg->EntityId()] = egg;
    return egg.get();
}

void SystemEntity::RemoveEgg() {
    // The map is emptied before the eggs are told, so whatever OnDisappear does to `eggs` cannot
    // disturb the loop.
    for (const auto& [entityId, egg] : std::exchange(eggs, {})) egg->OnDisappear();
    StopEggAudio();
}

void SystemEntity::StopEggAudio() {
    // An id of 0 means that no sound is playing, so repeated calls do nothing.
    if (_eggAudioId != 0) Global::StopAudio(std::exchange(_eggAudioId, 0));
}

}  // namespace game

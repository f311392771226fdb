/*
 * Carries an item from its creation through cutting to its removal. Spawn places it and loads its
 * view; a cut goes to the view through Slice, and the pieces come back to OnItemSlice. There the
 * old item is retired and each piece is registered with the match as an item of its own, with its
 * part of the hit points and mass. Pieces can be cut again, and those whose share has become too
 * small vanish.
 */
#include "arena/items/item_entity.h"

#include "arena/character/player_entity.h"
#include "arena/items/item_render_object.h"
#include "arena/match/match_manager.h"
#include "config/constants/define_constant.h"
#include "core/global.h"
#include "core/map/map_info.h"
#include "engine/physics/slicing/slicer.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace game {

using namespace engine;

namespace {

// Long enough for the blade that made a piece to have passed.
constexpr float PIECE_PROTECT_SECONDS = 0.8f;
constexpr float ONE_THIRD = 0.3333333f;

}  // namespace

// Without a row the item keeps its default values and gets no model.
ItemEntity::ItemEntity(const ItemConfigItem* config) {
    if (!config) return;
    const std::vector<int>& range = config->hpRange;
    const int hitPoints = range.size() >= 2 ? Random::Range(range[0], range[1] + 1) : 1;
    runtime.config = config;
    // Both start out equal: a roll of 4 with a pp of 2.5 gives 10. A range with fewer than two
    // entries counts as a roll of 1.
    runtime.curHp = runtime.baseHp = static_cast<float>(hitPoints) * config->pp;
    SetModel(config->modelId);
}

// The other constructor runs first and sets the values of a whole item; the body then replaces
// those that differ for a piece.
ItemEntity::ItemEntity(const ItemConfigItem* config, float curHp, float massPercent) : ItemEntity(config) {
    runtime.curHp = curHp;
    runtime.curMassPercent = massPercent;
    _isPiece = true;
}

void ItemEntity::Spawn(const MapItemInfo& itemInfo, OnLoaded loadedCallback) {
    SetPosition(itemInfo.transformInfo.pos);
    SetLocalRotation(Normalized(itemInfo.transformInfo.rot));
    SetLocalScale(itemInfo.transformInfo.scale);
    SetInitRigidbody(itemInfo.initRigidbody);
    SetNextState(EItemState::Free);
    // Has to follow SetLocalScale, since it averages the scale.
    InitData();
    // Stored before loading begins, so that it is in place even if the load completes at once.
    _loadedCallback = std::move(loadedCallback);
    LoadResource<ItemRenderObject>();
}

void ItemEntity::InitData() {
    const Vec3& scale = LocalScale();
    // A scale of (1, 2, 3) averages 2. With a disappearPercent of 0.1 the limit becomes 0.2, so
    // pieces of less than a fifth of the uncut item vanish.
    runtime.averageScale = (scale.x + scale.y + scale.z) * ONE_THIRD;
    if (runtime.config) runtime.disappearRate = runtime.averageScale * runtime.config->disappearPercent;
}

// A piece takes over the limits of the item it came from instead of deriving them from its own
// scale, so later cuts are measured by the same standard.
void ItemEntity::InitData(const ItemEntity& other) {
    runtime.disappearRate = other.runtime.disappearRate;
    runtime.averageScale = other.runtime.averageScale;
}

void ItemEntity::CheckRigidbody() {
    if (property.initRigidbody && _renderObject) _renderObject->AddRigidBody();
}

// A requested state is held in nextState while curState may still be Free. Testing both keeps an
// item that has just been cut from being picked again.
bool ItemEntity::CanPick() const {
    return state.curState == EItemState::Free && state.nextState != EItemState::Disappear &&
           Time::Now() > runtime.protectTime;
}

void ItemEntity::Slice(const Vec3& inNormal, const Vec3& inPoint) {
    // Without a view there is nothing to cut, and OnItemSlice is not called.
    if (_renderObject) _renderObject->Slice(inNormal, inPoint, Bind(this, &ItemEntity::OnItemSlice));
}

void ItemEntity::OnItemSlice(const std::vector<SlicePiece>& pieces) {
    // No pieces means that the cut did not go through, and the item stays as it was.
    if (pieces.empty()) return;
    SetNextState(EItemState::Disappear);
    runtime.disappeared = true;
    const uint64_t hitter = std::exchange(runtime.lastHitter, DefineConstant::PLAYER_INVALID_ENTITYID);

    MatchManager& match = *Global::MatchManager();
    // Null if the match has no such player. The pieces are still made then, but get no push.
    const PlayerEntity* cutter = match.GetPlayer(hitter);
    for (const SlicePiece& piece : pieces) {
        // The piece's percent refers to this item, the share to the uncut one: 0.4 of an item with
        // a share of 0.5 is 0.2. Hit points are rounded down, so 0.4 of 9 leaves 3.
        const float share = piece.percent * runtime.curMassPercent;
        ItemEntity* item =
            match.AddItemEntity(piece.node, runtime.config, FloorToInt(piece.percent * runtime.curHp), share);
        if (!item) continue;
        item->runtime.lastHitter = hitter;
        item->runtime.protectTime = Time::Now() + PIECE_PROTECT_SECONDS;
        item->InitData(*this);
        // A longer blade throws the pieces harder, each along its own normal.
        if (cutter) item->AddForce(piece.normal * cutter->runtime.weaponRenderLength);
        // Compares the share of the uncut item, not of this one, so repeated cuts end in pieces
        // that vanish: with a limit of 0.25, a share of 0.2 goes.
        if (runtime.disappearRate > share) item->SetNextState(EItemState::Disappear);
    }
}

void ItemEntity::Dropping() {
    // The flag lets the view start dropping only once, however often the item is struck.
    if (_renderObject && !runtime.isDropping) _renderObject->Dropping();
    runtime.isDropping = true;
}

void ItemEntity::AddForce(const Vec3& force) {
    if (_renderObject) _renderObject->AddForce(force);
}

void ItemEntity::SetRenderObject(EntityRenderObject* renderObject) {
    BaseEntity::SetRenderObject(renderObject);
    _renderObject = dynamic_cast<ItemRenderObject*>(renderObject);
    // It has the slicer's body already; this gives that the piece's share of the row's mass.
    if (_isPiece && _renderObject) _renderObject->AddRigidBody();
}

void ItemEntity::OnResourceLoaded(EntityRenderObject* renderObject) {
    BaseEntity::OnResourceLoaded(renderObject);
    LoadTexture(renderObject);
}

void ItemEntity::ReportLoaded() {
    // Taken out before it is called, so it runs at most once.
    if (const OnLoaded callback = std::exchange(_loadedCallback, {})) callback(_renderObject);
}

void ItemEntity::OnDisappear() {
    // Kept in a local, because the member is cleared before the base class lets go of the view,
    // and the test below still needs it.
    ItemRenderObject* view = std::exchange(_renderObject, nullptr);
    BaseEntity::OnDisappear();
    // The pool would lend the next melon half of one, or one whose texture it would write over the whole atlas.
    if (view && (_isPiece || view->IsCombined())) view->GetNode().Destroy();
}

}  // namespace game

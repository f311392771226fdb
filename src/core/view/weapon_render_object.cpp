/*
 * Turns what a blade touches into calls on the character that holds it. Contacts that begin during
 * a strike are gathered and wait for CheckCollisionResponse, while OnCollision passes a contact on
 * directly; both end in Report, which chooses the call by the layer of the touched node. The code
 * also holds the blade in the hand each tick, sizes its hit box and switches between its trails.
 * InitBoxCollider has to run before OnScaleModify, which works from the size stored there.
 */
#include "core/view/weapon_render_object.h"

#include "config/cast/model_config.h"
#include "config/cast/weapon_config.h"
#include "config/constants/define_layer.h"
#include "core/entity/player_base_entity.h"
#include "core/global.h"
#include "core/view/base_player_render_object.h"
#include "core/world/map_object_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/trail_renderer.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using framework::Util;

namespace {

// Two of the arena's character states. Views are stepped in the arena only, so no other mode's numbers arrive here.
constexpr int ATTACK_STATE = 1;
constexpr int FLY_KNIFE_STATE = 10;

// Bit n stands for layer n, so shifting right by a layer number and taking the lowest bit tells
// whether that layer is gathered. Ground is not among them: touching it only leaves a scar.
constexpr uint32_t GATHERED_LAYERS = 1 << DefineLayer::Player | 1 << DefineLayer::Weapon | 1 << DefineLayer::Item |
                                     1 << DefineLayer::SliceItem | 1 << DefineLayer::PlayerTeam |
                                     1 << DefineLayer::WeaponTeam;

// Where a strike scars the ground.
constexpr float SCAR_DISTANCE = 3;
constexpr float SCAR_HEIGHT = 0.03f;

// Finds the character behind a touched node through its view of the given class. Null when the
// node has no such view, or when the view has no character as owner.
template <class View>
PlayerBaseEntity* PlayerOf(const Node& node) {
    const View* view = node.Get<View>();
    return view ? view->Player() : nullptr;
}

}  // namespace

void WeaponRenderObject::Awake() {
    EntityRenderObject::Awake();
    _normalTrail = Util::FindChild<TrailRenderer>(this, "trail");
    _speedTrail = Util::FindChild<TrailRenderer>(this, "trail_speed");
    _trail = _normalTrail;
    // Both trail nodes are made active here, because later switching only enables or disables the
    // trail component.
    Util::SetActive(_normalTrail, true);
    Util::SetActive(_speedTrail, true);
    _collider = GetNode().Get<BoxCollider>();
}

PlayerBaseEntity* WeaponRenderObject::Player() const {
    return dynamic_cast<PlayerBaseEntity*>(Owner());
}

void WeaponRenderObject::Initialize() {
    SetMaterial(Global::MapObjectManager()->CreateWeaponEntityMaterial());
    // Needs the owner, which is set before Initialize runs; without a character the box is left as
    // it is.
    InitBoxCollider();
}

void WeaponRenderObject::OnUpdate() {
    const BaseEntity* owner = Owner();
    // In this state the blade's pose is left alone, since writing it here would pull the blade
    // back to the hand every tick.
    if (!owner || owner->state.curState == FLY_KNIFE_STATE) return;
    GetNode().SetLocalPosition(Vec3());
    // Written every tick, so the blade returns to its resting pose by itself on the first tick
    // after a strike.
    GetNode().SetLocalRotation(owner->state.curState == ATTACK_STATE ? _localRotation : IDENTITY);
}

void WeaponRenderObject::InitBoxCollider() {
    const PlayerBaseEntity* player = Player();
    if (!_collider || !player) return;
    if (const ModelConfigItem* model = player->WeaponModel()) {
        _collider->SetCenter(model->ColliderCenterVec());
        _collider->SetSize(model->ColliderBoxVec());
    }
    // Read back from the collider, so a character without a model row still gets a base size: the
    // one the collider already had.
    _baseColliderSize = _currentColliderSize = _collider->Size();
}

void WeaponRenderObject::OnScaleModify(float scale) {
    SetLocalScale(Vec3(scale));
    const PlayerBaseEntity* player = Player();
    if (!_collider || !player || !player->WeaponConfig() || scale == 0) return;
    _currentColliderSize = _baseColliderSize;
    // The node's scale multiplies the box again, so the margin is divided by it first. With a base
    // y of 2 and a rate of 0.5, scale 2 gives 2 * (0.25 + 1) = 2.5, or 5 once scaled: 4 for the
    // blade and 1 of margin. Scale 4 gives 2.25, or 9 once scaled: 8 and again 1. Starting from
    // the base size keeps repeated calls from adding up, and a scale of 0 has returned before the
    // division.
    _currentColliderSize.y *= player->WeaponConfig()->collideRate / scale + 1;
    _collider->SetSize(_currentColliderSize);
}

Node* WeaponRenderObject::TrailTransform() const {
    return _normalTrail ? &_normalTrail->GetNode() : nullptr;
}

void WeaponRenderObject::SetTrailEnable(bool enable) {
    if (_trail == _normalTrail) Util::SetBehaviourEnable(_trail, enable);
}

void WeaponRenderObject::SwitchToNormalTrail() {
    if (_trail == _normalTrail) return;
    // The normal trail takes over the on or off state of the one it replaces, whereas switching to
    // the speed trail turns that one on.
    const bool wasOn = _trail && _trail->IsEnabled();
    Util::SetBehaviourEnable(_trail, false);
    _trail = _normalTrail;
    Util::SetBehaviourEnable(_trail, wasOn);
}

void WeaponRenderObject::SwitchToSpeedTrail(const Color& color) {
    // A repeated call while the speed trail is in use only changes its colour.
    if (_trail != _speedTrail) {
        Util::SetBehaviourEnable(_trail, false);
        _trail = _speedTrail;
        Util::SetBehaviourEnable(_trail, true);
    }
    if (!_speedTrail) return;
    _speedTrail->SetStartColor(color);
    _speedTrail->SetEndColor(WHITE);
}

void WeaponRenderObject::SetColliderEnable(bool enable) {
    _attackCollideEntitis.clear();
    Util::SetColliderEnable(_collider, enable);
}

void WeaponRenderObject::OnCollisionEnter(const Collision& collision) {
    PlayerBaseEntity* player = Player();
    if (!player || !collision.other) return;
    const int layer = collision.other->Layer();
    if (player->ResponseCollide() && !player->IsAttackCollisionCheckOver() && (GATHERED_LAYERS >> layer & 1)) {
        // A node that enters again replaces its earlier contact, so it is reported once, with the
        // latest contact.
        Forget(collision);
        _attackCollideEntitis.push_back(collision);
    }
    if (layer == DefineLayer::Ground && player->IsAttack()) {
        // The scar lies ahead of the blade along the character's facing, at a fixed height. A
        // blade at (1, 2, 4) with a facing of (0, 0, 1) marks (1, 0.03, 7).
        const Vec3 ahead = GetNode().Position() + player->Forward() * SCAR_DISTANCE;
        player->CheckHitFloorEffect({ahead.x, SCAR_HEIGHT, ahead.z});
    }
}

void WeaponRenderObject::OnCollisionExit(const Collision& collision) {
    Forget(collision);
}

void WeaponRenderObject::Forget(const Collision& collision) {
    std::erase_if(_attackCollideEntitis,
                  [&](const Collision& kept) { return kept.other.Id() == collision.other.Id(); });
}

void WeaponRenderObject::CheckCollisionResponse() {
    // Taken out first: a hook may switch the collider, which empties the list.
    for (const Collision& collision : std::exchange(_attackCollideEntitis, {})) Report(collision);
}

void WeaponRenderObject::OnCollision(const Collision& collision) {
    const PlayerBaseEntity* player = Player();
    if (!player || !player->ResponseCollide() || !collision.other) return;
    // Contacts with the PlayerTeam layer are left out on this direct path, though Report accepts
    // them when they were gathered.
    if (collision.other->Layer() != DefineLayer::PlayerTeam) Report(collision);
}

void WeaponRenderObject::Report(const Collision& collision) const {
    PlayerBaseEntity* player = Player();
    const Node* touched = collision.other;
    // Looked up anew for each contact, because time passes between gathering and reporting, and an
    // earlier report may have changed the owner or removed the node.
    if (!player || !touched) return;
    const int layer = touched->Layer();

    if (layer == DefineLayer::Player || layer == DefineLayer::PlayerTeam) {
        PlayerBaseEntity* other = PlayerOf<BasePlayerRenderObject>(*touched);
        // A blade can touch the body of its own character, which must not count as a hit.
        if (other && other != player) player->DealWeaponToPlayerCollision(*other);
    } else if (layer == DefineLayer::Weapon) {
        PlayerBaseEntity* other = PlayerOf<WeaponRenderObject>(*touched);
        // Two blades meet only if the other character responds to collisions too.
        if (other && other->ResponseCollide()) player->DealWeaponToWeaponCollision(*other);
    } else if (layer == DefineLayer::Item || layer == DefineLayer::SliceItem) {
        const EntityRenderObject* view = touched->Get<EntityRenderObject>();
        // A view that shows no item, or one that cannot be cut now, gives null, and the contact is
        // dropped.
        if (ItemEntity* item = view ? view->PickableItem() : nullptr) {
            player->DealWeaponToItemCollision(*item, collision.Points());
        }
    }
}

}  // namespace game

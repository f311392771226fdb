/*
 * Draws a character and reports its wall contacts back to the entity. Initialize copies what the
 * entity stored before the view existed, and OnWeaponLoaded does the same for the weapon, which
 * arrives separately. The ring and arrow follow the blade's reach, and are measured again when
 * they are shown or the blade is rescaled. The after-images and the point for a thrown blade are
 * made on demand.
 */
#include "arena/character/player_render_object.h"

#include "arena/character/player_entity.h"
#include "arena/match/frame_cache_system.h"
#include "core/global.h"
#include "core/view/weapon_render_object.h"
#include "core/world/map_object_manager.h"
#include "engine/physics/collision.h"
#include "engine/render/effects/after_image_trail.h"
#include "framework/meshes/procedural_mesh.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// The marks on the ground, in the character's own units.
constexpr float MARK_HEIGHT = 0.02f;
constexpr int RING_SEGMENTS = 72;
constexpr float RING_WIDTH = 2;
constexpr float ARROW_SCALE = 2;
constexpr float ARROW_INSET = 3;

// A thrown blade lies across its orbit, like a spoke.
constexpr float THROWN_BLADE_YAW = 90;

}  // namespace

PlayerEntity* PlayerRenderObject::Player() const {
    return dynamic_cast<PlayerEntity*>(Owner());
}

void PlayerRenderObject::Initialize() {
    InitPlayerInfo();
    InitNoteArea();
}

void PlayerRenderObject::InitPlayerInfo() {
    // Names the base class on purpose: a virtual call would come back to Initialize and recurse
    // without end.
    BasePlayerRenderObject::Initialize();
    const PlayerEntity* player = Player();
    if (!player) return;
    SetMass(player->runtime.mass);
    SetWeaponActive(player->runtime.isWeaponActive);
}

void PlayerRenderObject::InitNoteArea() {
    // The ring is made once and kept, so initializing the view again reuses it. Its mesh and
    // colours are set anew each time, as the owner may have changed.
    if (!_attackArea) {
        Node& ring = Node::Create("attackNotice", &GetNode());
        ring.SetLocalPosition({0, MARK_HEIGHT, 0});
        _attackArea = &ring.Add<ProceduralCircleMesh>();
    }
    if (_tranArrow) {
        _tranArrow->SetLocalPosition({0, MARK_HEIGHT, 0});
        _tranArrow->SetLocalScale(ARROW_SCALE);
    }
    SetAttackNoticeActive(false);
    if (const PlayerEntity* player = Player()) {
        _attackArea->InitMesh(Global::MapObjectManager()->CreateAttackNoticeMaterial(), RING_SEGMENTS,
                              player->render.innerAreaColor, player->render.outAreaColor);
    }
}

void PlayerRenderObject::OnDestroy() {
    // The point hangs under the character's parent, not under its own node, so it would outlive
    // the character if it were not destroyed here.
    if (_flyPoint) _flyPoint->Destroy();
}

void PlayerRenderObject::SetAttackNoticeActive(bool active) {
    Util::SetActive(_attackArea, active);
    Util::SetActive(_tranArrow, active);
    // Comes after the switch, since the update skips a hidden ring. A ring that appears thus has
    // the current radius from the start.
    UpdateAttackNotice();
}

void PlayerRenderObject::UpdateAttackNotice() {
    if (!_attackArea || !_attackArea->GetNode().IsActiveSelf() || !Player()) return;
    const float reach = FrameCacheSystem::GetPlayerCheckDis(*Player());
    // With a reach of 10 the ring runs from 8 to 10, and the arrow sits at 7, just inside it.
    _attackArea->UpdateRadius(reach - RING_WIDTH, reach);
    if (_tranArrow) _tranArrow->SetLocalPosition({0, MARK_HEIGHT, reach - ARROW_INSET});
}

void PlayerRenderObject::SetWeaponScale(float scale) {
    BasePlayerRenderObject::SetWeaponScale(scale);
    // The reach depends on the blade, so a visible ring is redrawn with it.
    UpdateAttackNotice();
}

void PlayerRenderObject::OnWeaponLoaded(Node* weapon) {
    BasePlayerRenderObject::OnWeaponLoaded(weapon);
    const PlayerEntity* player = Player();
    if (!player) return;
    SetWeaponLayer(player->runtime.weaponLayer);
    // Goes through the override above, so the ring is brought up to date as well.
    SetWeaponScale(player->runtime.weaponTargetRate);
}

// OnCollisionStay leads here too, so the push is renewed for as long as the character touches the
// wall. Only the first contact point is used, and other layers are ignored.
void PlayerRenderObject::OnCollision(const Collision& collision) {
    if (!collision.other || collision.other->Layer() != DefineLayer::Wall) return;
    if (PlayerEntity* player = Player()) player->DealPlayerWallCollision(collision.Points().front());
}

void PlayerRenderObject::SetLocalScale(const Vec3& scale) {
    BasePlayerRenderObject::SetLocalScale(scale);
    // Cancels the character's own scale: at 2 the trail gets 0.5, and the product stays 1. Only x
    // is read, so the scale has to be uniform and not 0.
    if (_trailEffect) _trailEffect->scale = Vec3(1 / scale.x);
}

void PlayerRenderObject::SetTrailEffectEnable(bool enable) {
    if (enable) return InitRenderTrails();
    // The pointer is cleared along with the trail, so switching off twice does nothing and
    // switching on later makes a new one.
    if (AfterImageTrail* trail = std::exchange(_trailEffect, nullptr)) trail->Destroy();
}

void PlayerRenderObject::InitRenderTrails() {
    if (_trailEffect) return;
    AfterImageTrail& trail = GetNode().Add<AfterImageTrail>();
    trail.minPixelDistance = 5;
    trail.duration = 0.15f;
    trail.minDistance = 0.5f;
    trail.color = Color::FromBytes(185, 210, 241, 117);
    // Alpha sinks slightly to 0.9 by 0.78 and then drops to 0 at 1, so nearly all of the fading
    // falls at the end.
    trail.colorOverTime = {{0, WHITE}, {0.78f, WHITE.WithAlpha(0.9f)}, {1, WHITE.WithAlpha(0)}};
    // Needed here as well, because SetLocalScale only corrects a trail that already exists.
    trail.scale = Vec3(1 / GetNode().LocalScale().x);
    _trailEffect = &trail;
}

void PlayerRenderObject::SetWeaponFly() {
    if (!WeaponRenderObject()) return;
    // Placed beside the character under the same parent, so the character's own turning does not
    // swing the blade around.
    if (!_flyPoint) _flyPoint = &Node::Create("flyPoint", GetNode().Parent());
    Node& blade = WeaponRenderObject()->GetNode();
    // The parent changes first, because the local rotation and position that follow are relative
    // to it.
    blade.SetParent(_flyPoint);
    blade.SetLocalRotation(AngleAxis(THROWN_BLADE_YAW, UP));
    blade.SetLocalPosition({});
}

void PlayerRenderObject::SetWeaponRotation(const Quat& rotation) {
    if (_flyPoint) _flyPoint->SetLocalRotation(rotation);
}

void PlayerRenderObject::SetWeaponPosition(const Vec3& position) {
    if (_flyPoint) _flyPoint->SetLocalPosition(position);
}

}  // namespace game

/*
 * Turns physical contacts on the stage into events of the forge. The layer decides what counts:
 * only a partner on the Weapon layer is taken for a blade, and from there a worker's contact goes
 * to its entity and a strike on the anvil blade to the match manager. Initialize puts the anvil
 * blade on that layer and OnForgeComplete takes it off again.
 */
#include "forge_merge/stage/show_render_objects.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "config/constants/define_effect_name.h"
#include "config/constants/define_layer.h"
#include "core/global.h"
#include "core/world/map_object_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/renderer.h"
#include "framework/effects/effect_manager.h"

namespace game {

using namespace engine;

namespace {

bool IsWithBlade(const Collision& collision) {
    return collision.other && collision.other->Layer() == DefineLayer::Weapon;
}

}  // namespace

void ShowPlayerRenderObject::Awake() {
    PlayerRenderObject::Awake();
    // A frozen body still reports contacts, but physics cannot push the character off the path
    // that its states set.
    if (_rigidbody) _rigidbody->Freeze(Body::Frozen::All);
}

void ShowPlayerRenderObject::OnCollision(const Collision& collision) {
    // The workers' blades are on the same layer, so the component is what tells the blade on the
    // anvil from them.
    if (!IsWithBlade(collision) || !collision.other->Get<ShowWeaponRenderObject>()) return;
    if (PlayerEntity* worker = Player()) worker->DealPlayerShowWeaponCollision();
}

void ShowEggRenderObject::Initialize() {
    EntityRenderObject::Initialize();
    GetNode().SetLayerRecursively(DefineLayer::ShowEgg);
    const Renderer* renderer = GetNode().GetInChildren<MeshRenderer>();
    // The model may be a rigid or a skinned mesh, and without either the material is left unset.
    if (!renderer) renderer = GetNode().GetInChildren<SkinnedMeshRenderer>();
    if (renderer) SetMaterial(renderer->GetMaterial());
}

// A blade's own hit box is generous, and the workers would stop short of the steel.
void ShowWeaponRenderObject::Awake() {
    EntityRenderObject::Awake();
    for (Collider* collider : GetNode().GetAllInChildren<Collider>(true)) collider->Destroy();
    GetNode().Add<HullCollider>();
}

void ShowWeaponRenderObject::Initialize() {
    EntityRenderObject::Initialize();
    // A pooled view may have been a finished blade.
    GetNode().SetLayerRecursively(DefineLayer::Weapon);
    SetMaterial(Global::MapObjectManager()->CreateWeaponEntityMaterial());
}

void ShowWeaponRenderObject::OnCollision(const Collision& collision) {
    // The match manager is asked only about contacts with a blade, and its answer decides whether
    // sparks appear.
    if (!IsWithBlade(collision) || !Global::MatchManager()->OnShowWeaponCollision()) return;
    Global::EffectManager()->AddEffect(DefineEffectName::SHOW_FORGE_WEAPON, collision.Points().front().point);
}

void ShowWeaponRenderObject::OnForgeComplete() {
    // Off the Weapon layer, the finished blade no longer passes IsWithBlade, so a worker who
    // touches it is not told of a contact.
    GetNode().SetLayerRecursively(DefineLayer::NoCollisionWeapon);
}

}  // namespace game

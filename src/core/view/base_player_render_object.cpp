/*
 * Stands between a character entity and the engine parts that show it. Awake finds the parts once,
 * and Initialize then copies the owner's state onto them, so that a pooled view can serve one
 * owner after another. Most later calls simply pass on to a part if it is there. The blade arrives
 * separately through OnWeaponLoaded, and headgear is collected in a list that OnDisappear empties.
 */
#include "core/view/base_player_render_object.h"

#include "config/cast/model_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "core/entity/player_base_entity.h"
#include "core/global.h"
#include "core/view/weapon_render_object.h"
#include "core/world/map_object_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using framework::Util;

namespace {

constexpr float BODY_DRAG = 5;
// As a fraction of the state that is left.
constexpr float CROSS_FADE = 0.1f;

}  // namespace

// Looks up the parts once. The arrow, the hand and the animator are searched for below this node,
// while the collider and the body must be on the node itself. A part that is not found leaves its
// handle null, which the methods below check for.
void BasePlayerRenderObject::Awake() {
    EntityRenderObject::Awake();
    _tranArrow = Util::FindChild(this, "arrow");
    Util::SetActive(_tranArrow, false);
    _weaponPoint = GetNode().FindDescendant(WEAPON_POINT);
    _animator = GetNode().GetInChildren<Animator>();
    _collider = GetNode().Get<BoxCollider>();
    _rigidbody = GetNode().Get<Body>();
    if (_rigidbody) _rigidbody->SetDrag(BODY_DRAG);
}

// Null without an owner, and also when the owner is not a PlayerBaseEntity, so callers have to
// check.
PlayerBaseEntity* BasePlayerRenderObject::Player() const {
    return dynamic_cast<PlayerBaseEntity*>(Owner());
}

void BasePlayerRenderObject::Initialize() {
    EntityRenderObject::Initialize();
    ResumeAnimation();
    InitMaterial();
    InitBoxCollider();
    // A view from the pool must not keep the group or the passed layers of its last owner.
    const PlayerBaseEntity* player = Player();
    // Written even without a player, where 0 clears what the last owner had set.
    SetBodyGroup(player ? player->collision.bodyGroup : 0);
    SetBodyPassedLayers(player ? player->collision.bodyPassedLayers : 0);
}

void BasePlayerRenderObject::ResumeAnimation() {
    const PlayerBaseEntity* player = Player();
    if (!player) return;
    CrossFadeAnimation(player->anim.baseLayerStateName, PlayerAnimComponent::BASE_LAYER);
    CrossFadeAnimation(player->anim.moveLayerStateName, PlayerAnimComponent::MOVE_LAYER);
    // Passes the plain animSpeed, since SetAnimatorSpeed multiplies by the owner's rate itself.
    SetAnimatorSpeed(player->anim.animSpeed);
}

// Gives the view a material from MapObjectManager at each Initialize. Wear hands on whatever
// material is current, so headgear should be put on after this.
void BasePlayerRenderObject::InitMaterial() {
    SetMaterial(Global::MapObjectManager()->CreatePlayerEntityMaterial());
}

void BasePlayerRenderObject::InitBoxCollider() {
    const PlayerBaseEntity* player = Player();
    if (!_collider || !player) return;
    // Without a model row the box keeps the size it has, but the owner's on or off state is still
    // applied below.
    if (const ModelConfigItem* model = player->baseComponent.playerModel) {
        _collider->SetCenter(model->ColliderCenterVec());
        _collider->SetSize(model->ColliderBoxVec());
    }
    SetColliderEnable(player->collision.colliderEnable);
}

void BasePlayerRenderObject::OnUpdate() {
    EntityRenderObject::OnUpdate();
    if (_weaponRenderObj) _weaponRenderObj->OnUpdate();
}

void BasePlayerRenderObject::OnDisappear() {
    // The list is emptied before the first node is destroyed, so the view no longer refers to any
    // of them while they go. Null entries are skipped.
    for (Node* attachment : std::exchange(_attachments, {})) {
        if (attachment) attachment->Destroy();
    }
}

// Takes over the weapon node: it ends up in the hand or is destroyed. The old blade goes first in
// either case, even if it has been thrown and is no longer under the hand.
void BasePlayerRenderObject::OnWeaponLoaded(Node* weapon) {
    if (game::WeaponRenderObject* old = std::exchange(_weaponRenderObj, nullptr)) old->GetNode().Destroy();
    if (!weapon) return;
    PlayerBaseEntity* player = Player();
    // With no hand or no owner nothing would hold the new node, so it is destroyed here and not
    // left in the scene.
    if (!_weaponPoint || !player) return weapon->Destroy();

    _weaponRenderObj = &weapon->GetOrAdd<game::WeaponRenderObject>();
    // The owner is set before Initialize, so that Initialize can already use it.
    _weaponRenderObj->SetOwner(player);
    _weaponRenderObj->Initialize();
    weapon->SetParent(_weaponPoint, Keep::Local);
    // Clears the offset the prefab came with, so that the blade sits exactly on the hand point.
    weapon->ResetLocalPose();
    // The wielder is the character's wrapper node, not the blade, so a hit can be traced back to
    // the character.
    if (auto* hitBox = weapon->Get<BoxCollider>()) hitBox->SetWielder(&GetNode());
    if (player->Config() && player->WeaponConfig()) {
        // The character's rotation times the weapon's own. The order matters, because rotations do
        // not commute. If either row is missing, no base rotation is set here.
        _weaponRenderObj->SetBaseLocalRotation(player->Config()->WeaponLocalRotation() *
                                               player->WeaponConfig()->LocalRotation());
    }
    // SetWeaponTrailEnable does nothing while the hand is empty, so a switch made before the blade
    // arrived is picked up from the owner here.
    SetWeaponTrailEnable(player->render.trailEnable);
}

// As with the other blade calls below, a value given while no blade is held is lost: this class
// does not keep it for the next one.
void BasePlayerRenderObject::SetWeaponScale(float scale) {
    if (_weaponRenderObj) _weaponRenderObj->OnScaleModify(scale);
}

void BasePlayerRenderObject::SetWeaponTrailEnable(bool enable) {
    if (_weaponRenderObj) _weaponRenderObj->SetTrailEnable(enable);
}

void BasePlayerRenderObject::SetWeaponTrailEffectEnable(bool enable) {
    if (_weaponRenderObj) _weaponRenderObj->SetTrailEffectEnable(enable);
}

void BasePlayerRenderObject::SwitchToNormalTrail() {
    if (_weaponRenderObj) _weaponRenderObj->SwitchToNormalTrail();
}

void BasePlayerRenderObject::SwitchToSpeedTrail(const Color& color) {
    if (_weaponRenderObj) _weaponRenderObj->SwitchToSpeedTrail(color);
}

void BasePlayerRenderObject::SetWeaponColliderEnable(bool enable) {
    if (_weaponRenderObj) _weaponRenderObj->SetColliderEnable(enable);
}

void BasePlayerRenderObject::CheckCollisionResponse() {
    if (_weaponRenderObj) _weaponRenderObj->CheckCollisionResponse();
}

void BasePlayerRenderObject::SetWeaponTexture(std::string_view key, std::shared_ptr<Texture> texture) {
    if (_weaponRenderObj) _weaponRenderObj->SetTexture(key, std::move(texture));
}

void BasePlayerRenderObject::SetWeaponLayer(int layer) {
    if (_weaponRenderObj) _weaponRenderObj->GetNode().SetLayerRecursively(layer);
}

// Switches the hand point and not the blade, so a blade that arrives while it is off stays hidden
// too.
void BasePlayerRenderObject::SetWeaponActive(bool active) {
    Util::SetActive(_weaponPoint, active);
}

void BasePlayerRenderObject::SetWeaponAttach() {
    // Keep::World leaves the blade where it is in the world, while OnWeaponLoaded snaps a new one
    // to the hand.
    if (_weaponRenderObj) _weaponRenderObj->GetNode().SetParent(_weaponPoint, Keep::World);
}

// Without a blade this is the fixed FORWARD, which does not turn with the character.
Vec3 BasePlayerRenderObject::WeaponForward() const {
    return _weaponRenderObj ? _weaponRenderObj->GetNode().Forward() : FORWARD;
}

void BasePlayerRenderObject::Wear(Node& attachment) {
    // Listed before it is put on, so OnDisappear destroys it even if the model has no head point
    // and PutOnHead fails.
    SetAttachMent(attachment);
    if (auto* renderer = attachment.GetInChildren<Renderer>()) renderer->SetMaterial(Material());
    PutOnHead(GetNode(), attachment);
}

// Static, so it also serves a character node that has no view. The attachment keeps its local pose
// relative to the head, and only its own node takes the head's layer, not its children. On failure
// it stays where it was and the caller still has to deal with it.
bool BasePlayerRenderObject::PutOnHead(Node& character, Node& attachment) {
    Node* head = character.FindDescendant(HEAD_POINT);
    if (!head) {
        LogError("can not head point");
        return false;
    }
    attachment.SetParent(head, Keep::Local);
    attachment.SetLayer(head->Layer());
    return true;
}

void BasePlayerRenderObject::SetColliderEnable(bool enable) {
    Util::SetColliderEnable(_collider, enable);
}

void BasePlayerRenderObject::SetVelocity(const Vec3& velocity) {
    if (_rigidbody) _rigidbody->SetVelocity(velocity);
}

void BasePlayerRenderObject::MoveTo(const Vec3& pos) {
    if (_rigidbody) _rigidbody->MoveTo(pos);
}

void BasePlayerRenderObject::SetMass(float mass) {
    if (_rigidbody) _rigidbody->SetMass(mass);
}

void BasePlayerRenderObject::SetBodyGroup(uint64_t group) {
    if (_rigidbody) _rigidbody->SetGroup(group);
}

void BasePlayerRenderObject::SetBodyPassedLayers(uint32_t layers) {
    if (_rigidbody) _rigidbody->SetPassedLayers(layers);
}

void BasePlayerRenderObject::PlayAudio(std::string_view audioName, bool isLoop) {
    Global::PlayAudio(audioName, isLoop, &GetNode());
}

void BasePlayerRenderObject::PlayAudio(int audioId, bool isLoop) {
    Global::PlayAudio(audioId, isLoop, &GetNode());
}

void BasePlayerRenderObject::PlayPlayerAudio(std::string_view audioName, bool isLoop) {
    Global::PlayPlayerAudio(audioName, isLoop, &GetNode());
}

void BasePlayerRenderObject::PlayPlayerAudio(int audioId, bool isLoop) {
    Global::PlayPlayerAudio(audioId, isLoop, &GetNode());
}

void BasePlayerRenderObject::CrossFadeAnimation(std::string_view stateName, int layer) {
    if (_animator && !stateName.empty()) _animator->CrossFade(stateName, CROSS_FADE, layer);
}

void BasePlayerRenderObject::PlayAnimation(std::string_view stateName, int layer) {
    if (_animator && !stateName.empty()) _animator->Play(stateName, layer);
}

void BasePlayerRenderObject::SyncAnimation(std::string_view curStateName, std::string_view newStateName) {
    if (!_animator) return;
    // At 0.4 of the current state the new one starts at 0.4; a state that has reached 1 starts the
    // new one at 0. During a cross-fade nothing counts as completed, so the animator's present
    // time is used.
    const float from = IsAnimCompleted(curStateName) ? 0 : _animator->NormalizedTime();
    _animator->Play(newStateName, PlayerAnimComponent::BASE_LAYER, from);
}

bool BasePlayerRenderObject::IsAnimCompleted(std::string_view name) const {
    return _animator && IsAnimCompleted({_animator->State(), _animator->NormalizedTime()}, name);
}

// Tests a moment recorded earlier, but the check for a cross-fade looks at the animator now. The
// snapshot holds only a view of the state's name, so that text must still exist. A time of 0.99 is
// not completed; 1 and anything above it is.
bool BasePlayerRenderObject::IsAnimCompleted(const AnimSnapshot& snapshot, std::string_view name) const {
    if (!_animator || _animator->IsInTransition()) return false;
    return !name.empty() && snapshot.state == name && snapshot.normalizedTime >= 1;
}

float BasePlayerRenderObject::GetAnimProgress(std::string_view name) const {
    if (!_animator || _animator->IsInTransition()) return 0;
    // Not capped, so a caller that needs a share from 0 to 1 must limit it.
    return name.empty() || _animator->State() == name ? _animator->NormalizedTime() : 0;
}

// Scales by the owner's rate: a speed of 2 at a rate of 1.5 runs at 3. Callers pass the unscaled
// speed, or the rate would count twice. The rate is read only here, so a change to it shows at the
// next call.
void BasePlayerRenderObject::SetAnimatorSpeed(float speed) {
    const PlayerBaseEntity* player = Player();
    if (_animator) _animator->SetSpeed(player ? speed * player->anim.animSpeedRate : speed);
}

}  // namespace game

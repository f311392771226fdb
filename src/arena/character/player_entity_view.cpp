/*
 * Keeps a character's visible settings in its components and passes them to the view while there
 * is one. Most setters store first and forward second, so they also work before the view has
 * loaded; PlayerRenderObject then reads several of the stored values when it initializes or gets
 * its weapon. The view pointer is valid from OnResourceLoaded until OnDisappear. The pose of a
 * thrown blade is not stored, so without a view those calls have no effect.
 */
#include "arena/character/player_entity.h"
#include "arena/character/player_render_object.h"
#include "arena/match/match_entity.h"
#include "config/cast/player_config.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"

// What a character passes on to its view.
namespace game {

using namespace engine;
using namespace framework;

void PlayerEntity::OnResourceLoaded(EntityRenderObject* renderObject) {
    PlayerBaseEntity::OnResourceLoaded(renderObject);
    // A view of another type leaves the pointer null, and the setters then only store.
    _renderObject = dynamic_cast<PlayerRenderObject*>(RenderObject());
}

void PlayerEntity::OnDisappear() {
    // The view goes on to another owner, who must not inherit a buff's after-images.
    if (PlayerRenderObject* view = std::exchange(_renderObject, nullptr)) view->SetTrailEffectEnable(false);
    // Runs after the pointer has been cleared, so a setter called from here on cannot touch a view
    // that is being given up.
    PlayerBaseEntity::OnDisappear();
}

// Where the character is drawn, which may differ from its logical position. The latter stands in
// while there is no view.
Vec3 PlayerEntity::RenderPosition() const {
    return _renderObject ? _renderObject->GetNode().Position() : Position();
}

Vec3 PlayerEntity::WeaponForward() const {
    return _renderObject ? _renderObject->WeaponForward() : FORWARD;
}

void PlayerEntity::SetWeaponCollideEnable(bool enable) {
    runtime.collide = enable;
    PlayerBaseEntity::SetWeaponCollideEnable(enable);
}

void PlayerEntity::SetWeaponScale(float weaponScale) {
    // An unchanged scale goes no further, so a newly loaded weapon does not depend on this call:
    // OnWeaponLoaded gives it weaponTargetRate.
    if (weaponScale == runtime.weaponCurrentScale) return;
    runtime.weaponCurrentScale = weaponScale;
    if (_renderObject) _renderObject->SetWeaponScale(weaponScale);
}

void PlayerEntity::SetWeaponLayer(int layer) {
    // Stored even without a view, because OnWeaponLoaded applies it to the weapon once that
    // arrives.
    runtime.weaponLayer = layer;
    if (_renderObject) _renderObject->SetWeaponLayer(layer);
}

void PlayerEntity::SetWeaponActive(bool active) {
    runtime.isWeaponActive = active;
    if (_renderObject) _renderObject->SetWeaponActive(active);
}

void PlayerEntity::SetWeaponTrailEnable(bool enable) {
    render.trailEnable = enable;
    if (_renderObject) _renderObject->SetWeaponTrailEnable(enable);
}

void PlayerEntity::SetBoxColliderEnable(bool enable) {
    collision.colliderEnable = enable;
    if (_renderObject) _renderObject->SetColliderEnable(enable);
}

void PlayerEntity::SetMassRate(float rate) {
    // Starts from the configured mass each time, so rates do not pile up: with a mass of 50, a
    // rate of 1.2 gives 60 and a later rate of 1 gives 50 again.
    runtime.mass = Config()->mass * rate;
    if (_renderObject) _renderObject->SetMass(runtime.mass);
}

void PlayerEntity::SetCollisionVelocity(const Vec3& velocity, int frameCount) {
    collision.velocity = velocity;
    // The share of the velocity for one frame: 8 over 4 frames is 2. The frame count must not be
    // 0.
    collision.delta = velocity / static_cast<float>(frameCount);
}

// Only stores the colours. The ring takes them up when InitNoteArea builds its mesh, so set them
// before the view initializes.
void PlayerEntity::SetAreaColor(const Color& innerColor, const Color& outColor) {
    render.innerAreaColor = innerColor;
    render.outAreaColor = outColor;
}

void PlayerEntity::SetAttackNoticeActive(bool active) {
    // Stops repeated calls from refreshing the window each time.
    if (active == runtime.attackNoticeActive) return;
    runtime.attackNoticeActive = active;
    if (_renderObject) _renderObject->SetAttackNoticeActive(active);
    if (!IsSelf() || !Global::GameDataManager()->NewerProtect()) return;
    Windows::Refresh(DefineUIName::UI_GAME_INFO,
                     UIParam::Require("action", EGameInfoAction::AttackNotice, "show", active));
}

// Has to come before SetWeaponRotation and SetWeaponPosition, which the view ignores until it has
// made the point that carries the blade.
void PlayerEntity::SetWeaponFly() {
    if (_renderObject) _renderObject->SetWeaponFly();
}

void PlayerEntity::SetWeaponAttach() {
    if (_renderObject) _renderObject->SetWeaponAttach();
}

void PlayerEntity::SetWeaponRotation(const Quat& rotation) {
    if (_renderObject) _renderObject->SetWeaponRotation(rotation);
}

void PlayerEntity::SetWeaponPosition(const Vec3& position) {
    if (_renderObject) _renderObject->SetWeaponPosition(position);
}

}  // namespace game

/*
 * Dresses a character and passes commands on to its view. Initialize and SetWeapon only look up
 * rows and models; once the body has loaded, OnResourceLoaded starts the loads of its texture,
 * weapon and attachments. Those arrive later and in no fixed order, so each callback checks that
 * its result is still wanted and releases it otherwise. The remaining methods forward to
 * _renderObject, which is null while there is no view, and some also record the request in a
 * component.
 */
#include "core/entity/player_base_entity.h"

#include "config/cast/model_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "core/view/base_player_render_object.h"
#include "core/view/weapon_render_object.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "framework/resource/resource_manager.h"

namespace game {

using namespace engine;
using namespace framework::resource;

namespace {

const ModelConfigItem* FindModel(int modelId) {
    return Global::ConfigManager()->ModelConfig().GetItem(modelId);
}

}  // namespace

void PlayerBaseEntity::Initialize(int playerId, int weaponId) {
    baseComponent.playerConfig = Global::ConfigManager()->PlayerConfig().GetItem(playerId);
    if (const PlayerConfigItem* config = Config()) {
        baseComponent.playerModel = FindModel(config->modelId);
        // Emptied first, so that a second Initialize doesn't add to the attachments of the one
        // before.
        baseComponent.attachmentModels.clear();
        for (const int modelId : config->attachmentID) {
            // Ids without a row are skipped, so the list holds no null and LoadAttachment can use
            // its entries directly.
            if (const ModelConfigItem* model = FindModel(modelId)) baseComponent.attachmentModels.push_back(model);
        }
    }
    SetWeapon(weaponId);
    render.model = baseComponent.playerModel;
}

// Changes the data only. If the character already has its view, LoadWeapon must be called
// afterwards for the new blade to appear.
void PlayerBaseEntity::SetWeapon(int weaponId) {
    baseComponent.weaponConfig = Global::ConfigManager()->WeaponConfig().GetItem(weaponId);
    baseComponent.weaponModel = WeaponConfig() ? FindModel(WeaponConfig()->modelId) : nullptr;
}

void PlayerBaseEntity::OnResourceLoaded(EntityRenderObject* renderObject) {
    const uint32_t appearance = Appearance();
    BaseEntity::OnResourceLoaded(renderObject);
    // One of the callbacks may have sent the character away again.
    if (Appearance() != appearance) return;
    LoadTexture(renderObject);
    // Set before the weapon and attachments are requested, because their callbacks release what
    // they get while this is null. It also stays null for a view of another class.
    _renderObject = dynamic_cast<BasePlayerRenderObject*>(renderObject);
    LoadWeapon();
    LoadAttachment();
}

void PlayerBaseEntity::OnDisappear() {
    // The view cleans up while it still belongs to this character; the base call then gives it
    // back. Clearing the pointer first makes the forwarding methods do nothing from here on.
    if (BasePlayerRenderObject* view = std::exchange(_renderObject, nullptr)) view->OnDisappear();
    BaseEntity::OnDisappear();
}

void PlayerBaseEntity::LoadWeapon() {
    const ModelConfigItem* model = WeaponModel();
    if (!model || model->ResourcePath().empty()) return;
    const auto onLoaded = [this, model](ResourceInfo& info) {
        // A blade that was chosen later may have loaded sooner.
        Node* weapon = _renderObject && model == WeaponModel() ? info.Instantiate() : nullptr;
        // Also reached when Instantiate gives no node, so the resource is released in both cases.
        if (!weapon) return info.Release();
        _renderObject->OnWeaponLoaded(weapon);
        LoadWeaponTexture(*model, *weapon);
    };
    ResourceManager::Instance()->LoadAsync(model->ResourcePath(), BindLoad(this, onLoaded));
}

void PlayerBaseEntity::LoadWeaponTexture(const ModelConfigItem& model, Node& weapon) {
    WeaponRenderObject* blade = weapon.Get<WeaponRenderObject>();
    // A weapon without a WeaponRenderObject, or a model without a texture path, keeps the look it
    // was loaded with.
    if (!blade || model.TexturePath().empty()) return;
    const auto onLoaded = [blade](ResourceInfo& info) {
        const auto texture = info.Require<Texture>(&blade->GetNode());
        texture ? blade->SetTexture(MAIN_TEXTURE, texture) : info.Release();
    };
    // Bound to the blade and not to the character, since the callback works on the blade alone.
    ResourceManager::Instance()->LoadAsync(model.TexturePath(), BindLoad(blade, onLoaded));
}

void PlayerBaseEntity::LoadAttachment() {
    // Checked by appearance and not by model, since several attachments load side by side. If a
    // character with two of them leaves and returns before they arrive, four results come in; the
    // first two are released and nothing is worn twice.
    const auto onLoaded = [this, appearance = Appearance()](ResourceInfo& info) {
        Node* attachment = _renderObject && appearance == Appearance() ? info.Instantiate() : nullptr;
        attachment ? _renderObject->Wear(*attachment) : info.Release();
    };
    for (const ModelConfigItem* model : baseComponent.attachmentModels) {
        if (model->ResourcePath().empty()) continue;
        ResourceManager::Instance()->LoadAsync(model->ResourcePath(), BindLoad(this, onLoaded));
    }
}

void PlayerBaseEntity::SetWeaponCollideEnable(bool enable) {
    if (_renderObject) _renderObject->SetWeaponColliderEnable(enable);
}

void PlayerBaseEntity::CheckCollisionResponse() {
    if (_renderObject) _renderObject->CheckCollisionResponse();
}

// Without a view the velocity is dropped and not kept for later; the same goes for MoveTo and the
// sounds.
void PlayerBaseEntity::SetVelocity(const Vec3& velocity) {
    if (_renderObject) _renderObject->SetVelocity(velocity);
}

void PlayerBaseEntity::MoveTo(const Vec3& targetPos) {
    if (_renderObject) _renderObject->MoveTo(targetPos);
}

void PlayerBaseEntity::SetBodyGroup(uint64_t group) {
    // Stored even without a view, so the component holds the latest group in any case. The passed
    // layers work the same way.
    collision.bodyGroup = group;
    if (_renderObject) _renderObject->SetBodyGroup(group);
}

void PlayerBaseEntity::SetBodyPassedLayers(uint32_t layers) {
    collision.bodyPassedLayers = layers;
    if (_renderObject) _renderObject->SetBodyPassedLayers(layers);
}

void PlayerBaseEntity::PlayAudio(std::string_view audioName, bool isLoop) {
    if (_renderObject) _renderObject->PlayAudio(audioName, isLoop);
}

void PlayerBaseEntity::PlayAudio(int audioId, bool isLoop) {
    if (_renderObject) _renderObject->PlayAudio(audioId, isLoop);
}

void PlayerBaseEntity::PlayPlayerAudio(std::string_view audioName, bool isLoop) {
    if (_renderObject) _renderObject->PlayPlayerAudio(audioName, isLoop);
}

void PlayerBaseEntity::PlayPlayerAudio(int audioId, bool isLoop) {
    if (_renderObject) _renderObject->PlayPlayerAudio(audioId, isLoop);
}

void PlayerBaseEntity::PlayNextAnim(bool crossFade) {
    // Takes the request out of the component, so one request is played at most once.
    std::string next = std::exchange(anim.nextAnimState, {});
    // Asking for the state that is already recorded neither restarts the animation nor changes
    // startTime.
    if (next == anim.baseLayerStateName) return;
    anim.baseLayerStateName = std::move(next);
    anim.startTime = Time::Now();
    if (!_renderObject) return;
    if (crossFade) {
        _renderObject->CrossFadeAnimation(anim.baseLayerStateName, PlayerAnimComponent::BASE_LAYER);
    } else {
        _renderObject->PlayAnimation(anim.baseLayerStateName, PlayerAnimComponent::BASE_LAYER);
    }
}

// Leaves baseLayerStateName as it was, so IsAnimCompleted and GetAnimProgress go on asking about
// the recorded state. It has no check for repeats, so the same state can be requested again.
void PlayerBaseEntity::ForcePlayAnim(std::string_view nextStateName) {
    if (_renderObject) _renderObject->CrossFadeAnimation(nextStateName, PlayerAnimComponent::BASE_LAYER);
}

// The move layer has its own recorded name, so a change here leaves the base layer's state and
// start time alone.
void PlayerBaseEntity::PlayMoveAnimation(std::string_view stateName) {
    if (stateName == anim.moveLayerStateName) return;
    anim.moveLayerStateName = stateName;
    if (_renderObject) _renderObject->CrossFadeAnimation(stateName, PlayerAnimComponent::MOVE_LAYER);
}

void PlayerBaseEntity::SyncAnimation(std::string_view newAnimName) {
    if (newAnimName == anim.baseLayerStateName) return;
    // The view needs both the old and the new name, so the recorded one is replaced only
    // afterwards. Unlike PlayNextAnim, this leaves startTime alone.
    if (_renderObject) _renderObject->SyncAnimation(anim.baseLayerStateName, newAnimName);
    anim.baseLayerStateName = newAnimName;
}

bool PlayerBaseEntity::IsAnimCompleted() const {
    // False without a view, so code that waits for the end of an animation keeps waiting until
    // there is one.
    return _renderObject && _renderObject->IsAnimCompleted(anim.baseLayerStateName);
}

float PlayerBaseEntity::GetAnimProgress() const {
    return _renderObject ? _renderObject->GetAnimProgress(anim.baseLayerStateName) : 0;
}

void PlayerBaseEntity::SetAnimatorSpeed(float speed) {
    // Skips the view when the speed is unchanged, so this can be called in every tick.
    if (speed == anim.animSpeed) return;
    anim.animSpeed = speed;
    if (_renderObject) _renderObject->SetAnimatorSpeed(speed);
}

}  // namespace game

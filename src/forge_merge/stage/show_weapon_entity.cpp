/*
 * Builds the blade from its config row, works out where it rests and falls from, and passes the
 * end of the forging on to its view. The constructor picks the model, so RestingPoint can be asked
 * before the view has loaded, while the view itself is known only after OnResourceLoaded.
 */
#include "forge_merge/stage/show_weapon_entity.h"

#include "config/cast/model_config.h"
#include "config/cast/weapon_config.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "forge_merge/stage/show_render_objects.h"
#include "forge_merge/stage/system_entity.h"

namespace game {

using namespace engine;

ShowWeaponEntity::ShowWeaponEntity(int weaponId) {
    runtime.config = Global::ConfigManager()->WeaponConfig().GetItem(weaponId);
    if (runtime.config) SetModel(runtime.config->modelId);
}

Vec3 ShowWeaponEntity::RestingPoint(float scale) const {
    return render.model ? SystemEntity::CENTER + UP * (scale * render.model->ColliderBoxVec().y / 2) : Vec3();
}

void ShowWeaponEntity::AimDrop(const Vec3& target) {
    fly.startPos = target + SystemEntity::DROP;
    fly.targetPos = target;
}

void ShowWeaponEntity::OnForgeComplete() {
    // Until the view has loaded there is nobody to tell, and the call does nothing.
    if (_renderObject) _renderObject->OnForgeComplete();
}

void ShowWeaponEntity::OnResourceLoaded(EntityRenderObject* renderObject) {
    BaseEntity::OnResourceLoaded(renderObject);
    LoadTexture(renderObject);
    _renderObject = dynamic_cast<ShowWeaponRenderObject*>(renderObject);
}

}  // namespace game

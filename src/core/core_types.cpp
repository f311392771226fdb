#include "core/core_types.h"

#include "core/camera/follow_camera.h"
#include "engine/assets/type_registry.h"

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.AddComponent<FollowCamera>("FollowCamera");
}

}  // namespace game

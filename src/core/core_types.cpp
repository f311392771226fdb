#include "core/core_types.h"

#include "core/camera/follow_camera.h"
#include "core/camera/follow_listener.h"
#include "core/startup/launcher.h"
#include "core/windows/early_text.h"
#include "core/windows/ui_logo.h"
#include "engine/assets/type_registry.h"

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.AddComponent<Launcher>("Launcher");
    types.AddComponent<FollowCamera>("FollowCamera");
    types.AddComponent<FollowListener>("FollowListener");

    types.AddComponent<EarlyText>("EarlyText");
    types.AddComponent<UILogo>("UILogo");
}

}  // namespace game

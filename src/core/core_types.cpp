/*
 * Registers the core components with the engine's type registry, each under a text name. The names
 * are written out by hand, so renaming a class leaves its registered name as it was, and whatever
 * looks a component up has to use the text given here.
 */
#include "core/core_types.h"

#include "core/camera/follow_camera.h"
#include "core/camera/follow_listener.h"
#include "core/developer/log_console.h"
#include "core/developer/test_scenes.h"
#include "core/developer/ui_test_record.h"
#include "core/startup/launcher.h"
#include "core/windows/early_text.h"
#include "core/windows/ui_connecting.h"
#include "core/windows/ui_loading.h"
#include "core/windows/ui_logo.h"
#include "engine/assets/type_registry.h"

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.AddComponent<Launcher>("Launcher");
    types.AddComponent<FollowCamera>("FollowCamera");
    types.AddComponent<FollowListener>("FollowListener");

    types.AddComponent<EarlyText>("EarlyText");
    types.AddComponent<UILogo>("UILogo");
    types.AddComponent<UILoading>("UILoading");
    types.AddComponent<UIConnecting>("UIConnecting");

    // The developer types are registered like the rest, and those from `gm` without their
    // namespace, so plain names such as "Test" are taken.
    types.AddComponent<UITestRecord>("UITestRecord");
    types.AddComponent<gm::LogConsole>("LogConsole");
    types.AddComponent<gm::NavMeshTest>("NavMeshTest");
    types.AddComponent<gm::ForPerformaceTest>("ForPerformaceTest");
    types.AddComponent<gm::Test>("Test");
    types.AddComponent<gm::ThrowLineTest>("ThrowLineTest");
    types.AddComponent<gm::UIPageTest>("UIPageTest");
}

}  // namespace game

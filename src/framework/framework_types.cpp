/*
 * Framework classes are entered in the engine's type registry under text names, the build settings
 * as an asset and the rest as components. Each name is the class name without its namespace, odd
 * spellings included, so renaming a class does not change its registered name by itself.
 */
#include "framework/framework_types.h"

#include "engine/assets/type_registry.h"
#include "framework/effects/random_generate_object.h"
#include "framework/settings/build_config.h"
#include "framework/util/map_item_extra_info.h"
#include "framework/widgets/guide.h"
#include "framework/widgets/screen_adapters.h"
#include "framework/widgets/scroll_view_helper.h"
#include "framework/widgets/ui_3d_effect.h"
#include "framework/widgets/ui_actions.h"
#include "framework/widgets/ui_image_flip.h"
#include "framework/widgets/ui_list.h"
#include "framework/widgets/ui_switch.h"

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.AddAsset<sdk::BuildConfig>("BuildConfig");

    // The components are in alphabetical order, ignoring case. SceneObjectPool and
    // FlyToDestination have no line here; RandomGenerateObject adds them to nodes in code.
    types.AddComponent<EventPermeate>("EventPermeate");
    types.AddComponent<Guide>("Guide");
    types.AddComponent<ipadAdputer>("ipadAdputer");
    types.AddComponent<IphonexAdpater>("IphonexAdpater");
    types.AddComponent<editor::MapItemExtraInfo>("MapItemExtraInfo");
    types.AddComponent<RandomGenerateObject>("RandomGenerateObject");
    types.AddComponent<ScrollViewCell>("ScrollViewCell");
    types.AddComponent<ScrollViewHelper>("ScrollViewHelper");
    types.AddComponent<UI3DEffect>("UI3DEffect");
    types.AddComponent<UIFade>("UIFade");
    types.AddComponent<UIImageFlip>("UIImageFlip");
    types.AddComponent<UIList>("UIList");
    types.AddComponent<UIRootHelper>("UIRootHelper");
    types.AddComponent<UIRotateAction>("UIRotateAction");
    types.AddComponent<UIScaleAction>("UIScaleAction");
    types.AddComponent<UISwitch>("UISwitch");
    types.AddComponent<UIToggle>("UIToggle");
}

}  // namespace framework

#include "home/home_types.h"

#include "engine/assets/type_registry.h"
#include "home/start/ui_game_start.h"
#include "home/windows/ui_game_guide.h"
#include "home/windows/ui_game_notice.h"
#include "home/windows/ui_game_setting.h"

namespace game {

void RegisterHomeTypes(engine::TypeRegistry& types) {
    types.AddComponent<UIGameGuide>("UIGameGuide");
    types.AddComponent<UIGameNotice>("UIGameNotice");
    types.AddComponent<UIGameSetting>("UIGameSetting");
    types.AddComponent<UIGameStart>("UIGameStart");
}

}  // namespace game

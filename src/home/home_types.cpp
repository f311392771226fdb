#include "home/home_types.h"

#include "engine/assets/type_registry.h"
#include "home/windows/ui_game_notice.h"

namespace game {

void RegisterHomeTypes(engine::TypeRegistry& types) {
    types.AddComponent<UIGameNotice>("UIGameNotice");
}

}  // namespace game

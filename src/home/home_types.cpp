/*
 * Enters the component classes of the home screens in the engine's type registry, each under a
 * string equal to its class name. The string is the key, so it has to stay as it is for whatever
 * looks a component up by it, even if the class is renamed.
 */
#include "home/home_types.h"

#include "engine/assets/type_registry.h"
#include "home/gacha/ui_game_gacha.h"
#include "home/promotion/ecp_canvas.h"
#include "home/promotion/ui_ecp_game_item.h"
#include "home/selection/ui_select_battle.h"
#include "home/selection/ui_select_chapter.h"
#include "home/start/ui_game_start.h"
#include "home/windows/ui_game_guide.h"
#include "home/windows/ui_game_notice.h"
#include "home/windows/ui_game_setting.h"
#include "home/windows/ui_seven_day.h"

namespace game {

void RegisterHomeTypes(engine::TypeRegistry& types) {
    types.AddComponent<ECPCanvas>("ECPCanvas");
    types.AddComponent<UIECPGameItem>("UIECPGameItem");
    types.AddComponent<UIGameGacha>("UIGameGacha");
    types.AddComponent<UIGameGuide>("UIGameGuide");
    types.AddComponent<UIGameNotice>("UIGameNotice");
    types.AddComponent<UIGameSetting>("UIGameSetting");
    types.AddComponent<UIGameStart>("UIGameStart");
    types.AddComponent<UISelectBattle>("UISelectBattle");
    types.AddComponent<UISelectChapter>("UISelectChapter");
    types.AddComponent<UISevenDay>("UISevenDay");
    // Declared in ecp_canvas.h, beside the panel that it opens.
    types.AddComponent<WKBtn>("WKBtn");
}

}  // namespace game

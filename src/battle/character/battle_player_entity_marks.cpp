#include "battle/character/battle_player_entity.h"
#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "framework/resource/resource_manager.h"
#include "framework/windows/ui_base_window.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework::resource;

namespace {

// Null while it is not open.
framework::UIBaseWindow* Overlay() {
    return Global::UIManager()->GetUIBaseWindow(DefineUIName::UI_BATTLE_DYNAMIC);
}

}  // namespace

void BattlePlayerEntity::CreateHpbar() {
    _hpbarCreated = true;
    if (!(IsMonster() || IsCaptain()) || !Overlay()) return;
    const auto onLoaded = [](ResourceInfo& info) {
        Node* bar = Overlay() ? info.Instantiate({}, &Overlay()->GetNode()) : nullptr;
        if (!bar) return info.Release();
    };
    ResourceManager::Instance()->LoadAsync(DefineUIName::UI_HPBAR, BindLoad(this, onLoaded));
}

void BattlePlayerEntity::ShowHpRecovery(float val) {
    if (!IsDead()) ShowNumber(val, false);
}

void BattlePlayerEntity::ShowNumber(float, bool) {}

}  // namespace game

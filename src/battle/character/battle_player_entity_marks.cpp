/*
 * Shows a fighter's health bar and its damage and recovery numbers in the battle's overlay window.
 * The window is looked up afresh for each use, and without it nothing is shown.
 */
#include "battle/character/battle_player_entity.h"
#include "battle/windows/ui_battle_dynamic.h"
#include "battle/windows/ui_hpbar.h"
#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "framework/resource/resource_manager.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework::resource;

namespace {

// Null while it is not open.
UIBattleDynamic* Overlay() {
    return Global::UIManager()->GetUIBaseWindow<UIBattleDynamic>(DefineUIName::UI_BATTLE_DYNAMIC);
}

}  // namespace

void BattlePlayerEntity::CreateHpbar() {
    // Set before the checks and the load, so that further blows do not start a second bar while
    // the first is loading. A failed attempt is not repeated by them either.
    _hpbarCreated = true;
    if (!(IsMonster() || IsCaptain()) || !Overlay()) return;
    const auto onLoaded = [this](ResourceInfo& info) {
        // The overlay may have closed during the load, so it is asked for again; without a bar the
        // loaded resource is released.
        Node* bar = Overlay() ? info.Instantiate({}, &Overlay()->GetNode()) : nullptr;
        if (!bar) return info.Release();
        if (auto* hpbar = bar->Get<UIHpbar>()) hpbar->SetTarget(*this);
    };
    ResourceManager::Instance()->LoadAsync(DefineUIName::UI_HPBAR, BindLoad(this, onLoaded));
}

void BattlePlayerEntity::ShowHpRecovery(float val) {
    if (!IsDead()) ShowNumber(val, false);
}

void BattlePlayerEntity::ShowNumber(float value, bool isCritical) {
    if (UIBattleDynamic* overlay = Overlay()) overlay->ShowDamageOrRecovery(value, *this, isCritical);
}

}  // namespace game

/*
 * Draws an immediate-mode window of developer commands and runs each command in the pass that sees
 * its button tapped. OnGui places the rows at fixed heights, and the text fields in them write
 * into the component's strings, which the buttons of the same row parse when tapped. ItemId hands
 * the item field to callers outside the window. The commands go through Pressed, so the rows can
 * use the data manager without checking it again.
 */
#include "core/developer/debug_tools.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "battle/battle_manager.h"
#include "config/known_row.h"
#include "config/locallization_system.h"
#include "core/global.h"
#include "core/time/sync_system.h"
#include "data/manager/game_data_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/screen.h"
#include "platform/sdk_manager.h"

namespace gm {

using namespace engine;
using namespace game;

namespace {

constexpr Vec2 BUTTON_SIZE{80, 50};
constexpr Vec2 FIELD_SIZE{50, 50};
constexpr float ROW_LEFT = 50;
constexpr float ROW_HEIGHT = 100;
// What a row leaves of the screen's width. The upper ones keep clear of the toggle.
constexpr float BESIDE_TOGGLE = 300;
// A row starts at 50, so this one ends 100 short of the right edge. The toggle covers 150 to 50
// from that edge and heights 100 to 200, so only rows that start below 200 may use this width.
constexpr float BELOW_TOGGLE = 150;

// The window is there before the tables are.
std::string_view Say(std::string_view chinese, std::string_view english) {
    return LocallizationSystem::IsChinese() ? chinese : english;
}

void BeginRow(Gui& gui, float y, float spare) {
    gui.BeginRow({ROW_LEFT, y, Screen::Size().x - spare, ROW_HEIGHT});
}

bool Pressed(Gui& gui, std::string_view label) {
    // The button comes first in the condition because the call also draws it; testing the data
    // first would hide the button until loading is done.
    return gui.Button(label, BUTTON_SIZE) && Global::GameDataManager() && Global::GameDataManager()->IsLoaded();
}

void DrawBladeRow(Gui& gui) {
    BeginRow(gui, 50, BESIDE_TOGGLE);
    gui.Label(Say("调整角色刀长:", "Blade length:"));
    PlayerEntity* self = PlayerEntity::Self();
    // Self may be null outside a match. It is tested after Pressed, so the button is drawn either
    // way.
    if (Pressed(gui, Say("增加", "Longer")) && self) self->ModifyWeaponLength(1);
    if (Pressed(gui, Say("减少", "Shorter")) && self) self->ModifyWeaponLength(-1);
}

void DrawUnlockRow(Gui& gui) {
    BeginRow(gui, 500, BELOW_TOGGLE);
    if (Pressed(gui, Say("解锁所有武器", "All blades"))) Global::GameDataManager()->UnlockAllWeapon();
    if (Pressed(gui, Say("解锁所有角色", "All heroes"))) Global::GameDataManager()->UnlockAllSkin();
    if (Pressed(gui, Say("关闭时间验证", "Time check off"))) SyncSystem::SetOpenServerCheck(false);
    if (Pressed(gui, Say("重置鸭大师条件", "Reset gacha"))) Global::GameDataManager()->CleanGachaCD();
}

}  // namespace

int DebugTools::ItemId() const {
    return ParseInt(_txtItemId).value_or(0);
}

void DebugTools::OnGui(Gui& gui) {
    // Handled before the test of _draw, so the toggle stays reachable while the window is closed,
    // and a tap takes effect in the same pass.
    if (gui.Button(Rect{Screen::Size().x - 150, 100, 100, 100}, "GM Toggle")) ReverseDraw();
    if (!_draw) return;
    gui.BeginWindow({0, 0, Screen::Size().x, Screen::Size().y}, "GM Tools");
    DrawBladeRow(gui);
    DrawItemRow(gui);
    DrawWealthRow(gui);
    DrawProgressRow(gui);
    DrawUnlockRow(gui);
    gui.EndWindow();
}

void DebugTools::DrawItemRow(Gui& gui) {
    BeginRow(gui, 100, BESIDE_TOGGLE);
    gui.Label(Say("设置物品ID:", "Item id:"));
    gui.TextField(_txtItemId, FIELD_SIZE);
    // ItemId reads the field as it stands, so there is nothing to confirm.
    gui.Button(Say("确定", "OK"), BUTTON_SIZE);
}

void DebugTools::DrawWealthRow(Gui& gui) {
    BeginRow(gui, 300, BELOW_TOGGLE);
    gui.Label(Say("金币数量", "Gold"));
    gui.TextField(_txtGold, FIELD_SIZE);
    if (Pressed(gui, Say("确定", "Add"))) {
        // The gold text goes to BigNumber as typed, while the stars below pass through ParseInt
        // and count as 0 if they are no number.
        Global::GameDataManager()->ModifyGold(super_calculator::BigNumber(_txtGold), "", false);
    }
    gui.Label(Say("星星数量", "Stars"));
    gui.TextField(_star, FIELD_SIZE);
    if (Pressed(gui, Say("确定", "Add"))) Global::GameDataManager()->ModifyStar(ParseInt(_star).value_or(0), "");
}

void DebugTools::DrawProgressRow(Gui& gui) {
    BeginRow(gui, 400, BELOW_TOGGLE);
    if (Pressed(gui, "GameOver")) Global::MatchManager()->GameOver();
    if (Pressed(gui, "ExitBattle")) Global::BattleManager()->ExitBattle(false, {}, {}, 0);
    if (Pressed(gui, Say("关闭广告", "No ads"))) Global::SDKManager()->CloseAd = !Global::SDKManager()->CloseAd;
    if (Pressed(gui, Say("开放关卡", "Chapters")))
        Global::GameDataManager()->SaveCompleteChapter(KnownRow::LAST_CHAPTER, 0);
    gui.Label(Say("角色ID：", "Hero id:"));
    gui.TextField(_roleID, FIELD_SIZE);
    if (Pressed(gui, Say("新角色", "New hero"))) UnlockRole(_roleID);
    if (Pressed(gui, Say("新武器", "New blade"))) Global::GameDataManager()->GM_UnlockWeapon();
}

void DebugTools::UnlockRole(std::string_view roleId) {
    // Dereferenced without a test: a caller other than the window must make sure that the data
    // manager exists.
    GameDataManager& data = *Global::GameDataManager();
    const std::optional<int> id = ParseInt(roleId);
    // An empty text goes on without an id, but one such as "abc" unlocks nothing.
    if (!id && !roleId.empty()) return;
    id ? data.UnlockedRole(*id) : data.GM_UnlockSkin();
    data.GM_UnlockSkin();
}

}  // namespace gm

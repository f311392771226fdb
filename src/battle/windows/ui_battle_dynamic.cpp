/*
 * Keeps a fixed pool of floating numbers and lends them out for hits and healing. AwakeImpl loads
 * the number's resource, and the copies made from it wait inactive in damageQueue.
 * ShowDamageOrRecovery takes the front one and SetDamageVal starts its flight, whose end brings it
 * back through Recycle. Until the resource has arrived the queue is empty, so requests are dropped
 * just as when all numbers are in use.
 */
#include "battle/windows/ui_battle_dynamic.h"

#include "battle/character/battle_player_entity.h"
#include "battle/windows/battle_readouts.h"
#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/text/text.h"
#include "framework/resource/resource_info.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr float START_HEIGHT = 10;
// In the world of the interface's camera, whose view is ten units high.
constexpr float RISE = 1;
constexpr float RISE_SECONDS = 1.5f;
constexpr float END_ALPHA = 0.2f;
constexpr float CRITICAL_SCALE = 1.2f;

}  // namespace

void UIBattleDamageUI::Awake() {
    _damageText = Util::FindChild<Text>(this, "ui_damage_val");
    _yellow = Color::Parse("#ffdf2d").value();
    _green = Color::Parse("#17dc38").value();
    _red = Color::Parse("#ec2723").value();
}

void UIBattleDamageUI::SetDamageVal(float val, const BattlePlayerEntity& target, bool isCritical) {
    Node& node = GetNode();
    const std::string number = FormatHitPoints(val);
    // Set on each use, because the number may still have the larger scale of its last flight. A
    // critical hit changes size and colour only when the target is a monster.
    node.SetLocalScale(target.IsMonster() && isCritical ? CRITICAL_SCALE : 1);
    if (target.IsMonster()) {
        Util::SetTextWithColor(_damageText, number, isCritical ? _yellow : WHITE);
    } else if (val > 0) {
        Util::SetTextWithColor(_damageText, "+" + number, _green);
    } else {
        Util::SetTextWithColor(_damageText, number, _red);
    }

    // Has to come before the tween, whose goal is worked out from the position set here.
    PlaceAbove(node, target, START_HEIGHT);
    if (_damageText) TweenAlpha(*_damageText, END_ALPHA, RISE_SECONDS);
    // The rise alone returns the number to the pool. The fade takes the same 1.5 seconds, so both
    // end together.
    TweenPosition(node, node.Position() + UP * RISE, RISE_SECONDS).OnComplete(Bind(this, &UIBattleDamageUI::Recycle));
}

void UIBattleDamageUI::Recycle() {
    // The number keeps no link to its window and finds it by name. If the window is gone, there is
    // no pool to return to.
    auto* window = Global::UIManager()->GetUIBaseWindow<UIBattleDynamic>(DefineUIName::UI_BATTLE_DYNAMIC);
    if (window) window->RecycleDamageUI(*this);
}

void UIBattleDynamic::AwakeImpl() {
    LoadResource(DefineUIName::UI_DAMAGE, [this](resource::ResourceInfo& info) { OnDamageUILoaded(info); });
}

void UIBattleDynamic::OnDamageUILoaded(resource::ResourceInfo& info) {
    info.AddUserAndRelease(this);
    for (int made = 0; made < NUMBER_COUNT; ++made) {
        auto* number = Util::GetComponent<UIBattleDamageUI>(info.InstantiateNotRelease(&GetNode()));
        // New copies enter the pool by the same way as used ones, so they start inactive.
        if (number) RecycleDamageUI(*number);
    }
}

void UIBattleDynamic::ShowDamageOrRecovery(float damage, const BattlePlayerEntity& target, bool isCritical) {
    if (damageQueue.empty()) return;
    UIBattleDamageUI& number = *damageQueue.front();
    damageQueue.pop();
    // Over the health bars, which it rises through, and over the older numbers.
    number.GetNode().SetAsLastSibling();
    number.GetNode().SetActive(true);
    number.SetDamageVal(damage, target, isCritical);
}

// Call it once for each loan. A number queued twice would be lent to two hits at once, and the
// second would take it away from the first.
void UIBattleDynamic::RecycleDamageUI(UIBattleDamageUI& damageUI) {
    damageUI.GetNode().SetActive(false);
    damageQueue.push(&damageUI);
}

}  // namespace game

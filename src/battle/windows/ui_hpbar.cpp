/*
 * Keeps a bar and a number over a character in step with its health. SetTarget must come first: it
 * remembers the character, places the bar and picks the fill image, and until then the per-frame
 * methods return at once. After that Update refreshes the readout and removes the bar on death,
 * while LateUpdate only moves it.
 */
#include "battle/windows/ui_hpbar.h"

#include <cmath>

#include "battle/character/battle_player_entity.h"
#include "battle/windows/battle_readouts.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/text_format.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr float MONSTER_HEIGHT = 13;
constexpr float CAPTAIN_HEIGHT = 16;

}  // namespace

void UIHpbar::Awake() {
    _hpVal = Util::FindChild<Text>(this, "hpVal");
}

void UIHpbar::SetTarget(BattlePlayerEntity& targetPlayer) {
    _targetPlayer = &targetPlayer;
    Follow();
    _hpbarForeground =
        Util::FindChild<Image>(this, targetPlayer.IsMonster() ? "hpbar_foreground_red" : "hpbar_foreground_green");
    Util::SetBehaviourEnable(_hpbarForeground, true);
    ShowHealth();
}

void UIHpbar::Update() {
    if (!_targetPlayer) return;
    if (_targetPlayer->IsDead()) GetNode().Destroy();
    ShowHealth();
}

void UIHpbar::Follow() {
    if (!_targetPlayer) return;
    PlaceAbove(GetNode(), *_targetPlayer, _targetPlayer->IsMonster() ? MONSTER_HEIGHT : CAPTAIN_HEIGHT);
}

void UIHpbar::ShowHealth() {
    if (!_hpbarForeground) return;
    const float hp = _targetPlayer->Attribute(EBattlePlayerAttribute::Hp);
    const float hpMax = _targetPlayer->Attribute(EBattlePlayerAttribute::HpMax);
    // Rounded as a float, since a late boss has more health than an int holds.
    if (const float rounded = std::nearbyint(hp); rounded != _lastHp || _hpValStr.empty()) {
        // The text is rebuilt only when the whole number changes: 119.6 and 120.4 both show 120.
        // The empty test forces the first build, as a health of 0 would match the starting
        // _lastHp.
        _lastHp = rounded;
        _hpValStr = FormatHitPoints(rounded);
    }
    if (_targetPlayer->IsCaptain()) {
        Util::SetText(_hpVal, FormatText("{0}/{1}", _hpValStr, FormatHitPoints(std::nearbyint(hpMax))));
    } else {
        Util::SetText(_hpVal, _hpValStr);
    }
    // Uses the unrounded health, so the bar can move while the number stands still.
    _hpbarForeground->SetFillAmount(hp / hpMax);
}

}  // namespace game

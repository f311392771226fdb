/*
 * Turns vertical dragging into camera steps: movement gathers until it reaches the minimum, goes
 * out whole and starts again from there, while smaller moves and the release send 0.
 */
#include "battle/windows/ui_battle_camera_operation.h"

#include <cmath>

#include "battle/battle_manager.h"
#include "core/global.h"

namespace game {

using namespace engine;

namespace {

constexpr float MIN_STEP_PIXELS = 10;

}  // namespace

void UIBattleCameraOperation::OnPointerDown(const PointerEvent& event) {
    _startPoint = _curDragPoint = event.position;
}

void UIBattleCameraOperation::OnDrag(const PointerEvent& event) {
    _curDragPoint = event.position;
    const float delta = _curDragPoint.y - _startPoint.y;
    const bool isStep = std::abs(delta) >= MIN_STEP_PIXELS;
    if (isStep) _startPoint = _curDragPoint;
    // From y 100, a move to 106 sends 0. Going on to 112 sends 12 and makes 112 the new start.
    Global::BattleManager()->SetCameraOperation(isStep ? delta : 0);
}

void UIBattleCameraOperation::OnPointerUp(const PointerEvent&) {
    _startPoint = _curDragPoint = Vec2();
    Global::BattleManager()->SetCameraOperation(0);
}

}  // namespace game

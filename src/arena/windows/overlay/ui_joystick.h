#pragma once

#include "engine/ui/pointer.h"
#include "framework/windows/ui_base_window.h"

namespace game {

// The invisible pad that turns one finger into the player's input: touching it strikes, dragging walks, and letting go
// guards. Its centre is where the finger went down. With "enableFollow" the centre trails after a finger that moves far
// away, so that turning round never takes a long drag.
class UIJoystick : public framework::UIBaseWindow, public engine::PressHandler, public engine::DragHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

private:
    // In screen pixels. The centre aims a little inside the reach, so that it comes to rest.
    static constexpr float FOLLOW_REACH = 100;
    static constexpr float FOLLOW_DISTANCE = 99;
    static constexpr float FOLLOW_RATE = 5;

    void AwakeImpl() override {}
    void OnShow() override;
    void OnHide() override { LetGo(); }
    void OnDisableImpl() override { LetGo(); }
    void UpdateImpl() override;

    void CheckStartPoint();
    void SendInput() const;
    void Reset();
    void LetGo();

    engine::Vec2 _startPoint;
    engine::Vec2 _curDragPoint;
    // Of unit length, or zero.
    engine::Vec2 _moveDir;
    bool _touched = false;
    bool _enableCheckFollow = false;
};

}  // namespace game

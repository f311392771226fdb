#pragma once

#include "engine/ui/pointer.h"
#include "framework/windows/ui_base_window.h"

namespace game {

// The whole screen as a pad: dragging up or down on it moves the camera along the road.
class UIBattleCameraOperation : public framework::UIBaseWindow,
                                public engine::PressHandler,
                                public engine::DragHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void AwakeImpl() override {}

    // Where the last step of the drag ended.
    engine::Vec2 _startPoint;
    engine::Vec2 _curDragPoint;
};

}  // namespace game

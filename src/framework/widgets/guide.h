#pragma once

#include <memory>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {
class Canvas;
class Material;
class RectTransform;
}  // namespace engine

namespace framework {

// Lets one control be tapped through the graphic on its node, which stops the pointer for everything else.
class EventPermeate : public engine::Component, public engine::PressHandler, public engine::ClickHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    engine::Handle<engine::Node> target;

private:
    bool IsOverTarget(const engine::PointerEvent& event) const;

    engine::Handle<engine::Node> _pressed;
};

// The tutorial's mask: a hole that shrinks onto the control to be tapped. It belongs on a full-screen Image whose
// material has the hole's centre in "_Center" and its radius in "_Silder", both in canvas units.
class Guide : public engine::Component {
public:
    // Opens the hole over `tar`, lets taps through to it, and gives the hole's centre on the canvas. Without either
    // argument the hole is closed.
    engine::Vec2 Init(engine::RectTransform* tar = nullptr, engine::Canvas* canvas = nullptr);
    // Shows the hole that much wider than it is.
    void SetSilder(float value);

    static engine::Vec2 WordToCanvasPos(const engine::Canvas& canvas, const engine::Vec3& world);

private:
    static constexpr float SMOOTH_SECONDS = 0.3f;

    void Update() override;

    engine::Handle<engine::RectTransform> _target;
    std::shared_ptr<engine::Material> _material;
    // The radius that the hole shrinks to, and the one that it has now.
    float _diameter = 0;
    float _current = 0;
    float _yVelocity = 0;
};

}  // namespace framework

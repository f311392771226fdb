#pragma once

#include <memory>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/base/objects/object.h"

namespace engine {
class CanvasGroup;
class Image;
class Material;
class Node;
}  // namespace engine

namespace framework {
class UIBaseWindow;
}

namespace game {

// One icon of the buff panel. It is built once and then shows one buff after another.
class BuffViewItem {
public:
    // Makes `clone`, a copy of the layout's template, this icon. `window` loads the glow.
    void Build(engine::Node& clone, framework::UIBaseWindow& window);
    // Null until it is built.
    engine::Node* Root() const { return _root; }
    engine::CanvasGroup* Group() const { return _canvasGroup; }

    // Fades in as that sprite. `existTime` is the buff's full length; without one above 0 there is no ring.
    void Appear(std::string_view icon, float existTime);
    // Pulses, and glows for a moment.
    void Renew(float existTime);
    void Update(float remainTime);

private:
    void LoadGlow(framework::UIBaseWindow& window) const;
    void SetEffectEnable(bool enable);

    engine::Handle<engine::Node> _root;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::Node> _panel;
    engine::Handle<engine::Image> _imgIcon;
    engine::Handle<engine::Image> _imgProgress;
    engine::Handle<engine::Node> _glowEffect;
    // Its own, so that it can shine alone.
    std::shared_ptr<engine::Material> _material;
    float _continueTime = -1;
    // The game time at which the glow ends; below 0 while it is off.
    double _endEffectTime = -1;
};

}  // namespace game

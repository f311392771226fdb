#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace framework {

// Moves a bar at the top of a window down on tall screens, clear of the notch.
class IphonexAdpater : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // How far it moves on a screen whose height is `maxRatio` times its width.
    float topDistance = 100;
    float maxRatio = 2.1f;

private:
    void Start() override;
};

// Makes the CanvasScaler on its node fit the height of a screen that is wider than the design, and else the width.
class ipadAdputer : public engine::Component {
private:
    void Awake() override;
};

// On the window root: it knows the interface's camera, and has the canvas hold the whole design on any screen.
class UIRootHelper : public engine::Component {
public:
    // The one made last; null when it is gone.
    static engine::Handle<UIRootHelper> Instance();

    engine::Camera* Uicamera() const { return _uicamera; }

private:
    void Awake() override;
    void Start() override;

    engine::Handle<engine::Camera> _uicamera;
};

}  // namespace framework

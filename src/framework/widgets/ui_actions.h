#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

namespace framework {

// Keeps its node turning about its own forward axis.
class UIRotateAction : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Degrees a tick.
    float angle = -1;

private:
    void Update() override;
};

// Makes its node pulse while it is enabled. Disabling it also ends every other tween of the node.
class UIScaleAction : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float startScale = 1;
    float endScale = 1.2f;
    // Seconds for one way.
    float time = 0.3f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Makes the image on its node blink.
class UIFade : public engine::Component {
public:
    void DoFade();
    // Leaves the image opaque white.
    void StopFade();

    void Describe(engine::Fields& fields) override;

    // The alpha that it fades to.
    float ToValue = 0.75f;
    // The seconds of each fade, and of the rest after it.
    float Frequency = 0.5f;

private:
    engine::Tween FadeTo(float alpha);

    engine::Handle<engine::Image> _img;
    engine::Tween _sequence;
};

}  // namespace framework

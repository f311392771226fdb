#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace engine {

// The ribbon that a line fixed to the node sweeps through the air: the arc behind a blade. With age it narrows
// towards the line's far end and fades away. Disabling it hides it, and enabling it starts afresh.
class TrailRenderer : public Renderer {
public:
    // At the blade, and where the ribbon ends.
    const Color& StartColor() const { return _startColor; }
    const Color& EndColor() const { return _endColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    void SetEndColor(const Color& color) { _endColor = color; }
    void Clear() { _samples.clear(); }

    Bounds WorldBounds() const override;
    void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const override;
    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Sample {
        Vec3 inner;
        Vec3 outer;
        float age = 0;
    };

    void LateUpdate() override;
    Sample Between(size_t index, float t) const;

    // The line, in the node's space.
    Vec3 _from;
    Vec3 _to = FORWARD;
    float _seconds = 0.18f;
    Color _startColor;
    Color _endColor;
    // Newest first.
    std::deque<Sample> _samples;
};

}  // namespace engine

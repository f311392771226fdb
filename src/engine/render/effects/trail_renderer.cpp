/*
 * Records where a line fixed to the node has been, tick by tick, and builds a smooth ribbon
 * through those places. LateUpdate ages the samples, drops the expired ones and puts the newest in
 * front. AppendGeometry walks them in that order, asks Between for the rounded steps and joins
 * each row to the last. It and WorldBounds both need two samples, so the first tick shows nothing.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr std::string_view DEFAULT_MATERIAL = "mat/trail";
// A blade turns far in one tick, so the ribbon is rounded off between the samples.
constexpr int STEPS_PER_SAMPLE = 5;

// The lines that run along the ribbon: a faint inner edge, the body, and a bright rim.
struct Lane {
    float across;
    float opacity;
};
constexpr Lane LANES[] = {{0, 0}, {0.3f, 0.5f}, {0.88f, 0.75f}, {0.92f, 1}, {1, 1}};
constexpr auto LANE_COUNT = static_cast<uint32_t>(std::size(LANES));

// Catmull-Rom, from b to c.
Vec3 Spline(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    // At t = 1 the bracket comes to 2(c - b), so the result is c and neighbouring pieces meet; a
    // and d only bend the curve.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    if (_samples.size() < 2) return bounds;
    for (const Sample& sample : _samples) {
        bounds.Add(sample.inner);
        bounds.Add(sample.outer);
    }
    return bounds;
}

void TrailRenderer::AppendGeometry(Geometry& geometry, const Quat&) const {
    if (_samples.size() < 2) return;
    const size_t stepCount = (_samples.size() - 1) * STEPS_PER_SAMPLE;
    for (size_t step = 0; step <= stepCount; ++step) {
        // Step 7 lies between samples 1 and 2 with t = 0.4; the last step falls on the oldest
        // sample with t = 0.
        const Sample sample = Between(step / STEPS_PER_SAMPLE, float(step % STEPS_PER_SAMPLE) / STEPS_PER_SAMPLE);
        // By the oldest sample and not by the lifetime, so that a young ribbon also ends in a point.
        const float along = InverseLerp(0, _samples.back().age, sample.age);
        const Color color = Lerp(_startColor, _endColor, along);
        const Vec3 inner = Lerp(sample.inner, sample.outer, along);

        const auto row = static_cast<uint32_t>(geometry.vertices.size());
        for (const Lane& lane : LANES) {
            const float alpha = color.a * lane.opacity * (1 - along * along);
            geometry.vertices.push_back(
                {Lerp(inner, sample.outer, lane.across), UP, {along, lane.across}, color.WithAlpha(alpha).Packed()});
        }
        // The first row has none before it to join. In an empty geometry the second starts at 5,
        // and its first quad is 0, 1, 6 and 0, 6, 5.
        for (uint32_t at = row; step > 0 && at + 1 < row + LANE_COUNT; ++at) {
            const uint32_t before = at - LANE_COUNT;
            geometry.indices.insert(geometry.indices.end(), {before, before + 1, at + 1, before, at + 1, at});
        }
    }
}

TrailRenderer::Sample TrailRenderer::Between(size_t index, float t) const {
    // Past the oldest sample, that one repeats. The newest end is caught before the subtraction,
    // as a size_t cannot go below zero.
    const auto at = [this](size_t i) -> const Sample& { return _samples[std::min(i, _samples.size() - 1)]; };
    const Sample &a = at(index > 0 ? index - 1 : 0), &b = at(index), &c = at(index + 1), &d = at(index + 2);
    return {Spline(a.inner, b.inner, c.inner, d.inner, t), Spline(a.outer, b.outer, c.outer, d.outer, t),
            Lerp(b.age, c.age, t)};
}

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("from", _from);
    fields("to", _to);
    fields("seconds", _seconds);
    fields("startColor", _startColor);
    fields("endColor", _endColor);
    fields.Require(_seconds > 0, "a trail must last for some time");
}

void TrailRenderer::Awake() {
    if (!GetMaterial()) SetMaterial(LoadBuiltIn<Material>(DEFAULT_MATERIAL));
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Samples kept until the next enabling would be joined to wherever the node is by then.
    Clear();
}

void TrailRenderer::LateUpdate() {
    // On a stopped clock nothing is added, so a sample is always older than the one in front of
    // it, and the oldest of two has an age above 0.
    if (Time::Delta() <= 0) return;
    for (Sample& sample : _samples) sample.age += Time::Delta();
    while (!_samples.empty() && _samples.back().age > _seconds) _samples.pop_back();
    _samples.push_front({GetNode().TransformPoint(_from), GetNode().TransformPoint(_to)});
}

}  // namespace engine

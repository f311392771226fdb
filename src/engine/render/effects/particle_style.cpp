/*
 * Carries a particle style between content and its fields, and rejects settings that the
 * simulation could not run with. Plain values go straight through Fields. Ramps pass through a
 * Value because content may write them in two ways, of which only the map form is written back.
 */
#include "engine/render/effects/particle_style.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/base/strings.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

void Read(const Value& value, float& number) {
    number = value.AsFloat();
}

void Read(const Value& value, Color& color) {
    color = value.AsColor();
}

// A list of evenly spaced values, or a map from times to values.
template <class T>
void ReadKeys(const Value& data, std::vector<typename Ramp<T>::Key>& keys) {
    keys.clear();
    if (data.IsList()) {
        // Three values get the times 0, 0.5 and 1. A single one gets time 0, as the divisor is
        // never below 1.
        const float lastIndex = std::max(static_cast<float>(data.AsList().size()) - 1, 1.0f);
        for (const Value& item : data.AsList()) {
            keys.push_back({static_cast<float>(keys.size()) / lastIndex});
            Read(item, keys.back().value);
        }
    } else {
        for (const auto& [text, item] : data.AsMap()) {
            const std::optional<float> time = ParseFloat(text);
            // Each time must be above the last, so equal times fail too, even when spelled
            // differently, such as 0.5 and 0.50.
            if (!time || (!keys.empty() && *time <= keys.back().time)) item.Fail("expected times that rise");
            keys.push_back({*time});
            Read(item, keys.back().value);
        }
    }
    if (keys.empty()) data.Fail("expected at least one value");
}

template <class T>
void DescribeRamp(Fields& fields, std::string_view name, Ramp<T>& ramp) {
    Value data;
    if (!fields.IsReading()) {
        // The shortest text that reads back as the same float, so saved times do not drift.
        for (const auto& key : ramp.keys) data.Set(fmt::format("{}", key.time), key.value);
    }
    fields(name, data);
    // A ramp that content leaves out keeps the keys it had.
    if (fields.IsReading() && !data.IsNull()) ReadKeys<T>(data, ramp.keys);
}

}  // namespace

void ParticleStyle::Describe(Fields& fields) {
    fields("autoPlay", autoPlay);
    fields("loop", loop);
    fields("delay", delay);
    fields("duration", duration);
    fields("burst", burst);
    fields("rate", rate);

    fields.Choice("shape", shape, {"sphere", "cone", "ring", "box"});
    fields("radius", radius);
    fields("spread", spread);
    fields("box", box);

    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("angle", angle);
    fields("spin", spin);
    fields("colors", colors);

    fields("drift", drift);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("orbit", orbit);
    fields("bounce", bounce);
    fields("local", local);
    fields("ownScale", ownScale);

    DescribeRamp(fields, "sizeOverLife", sizeOverLife);
    DescribeRamp(fields, "alphaOverLife", alphaOverLife);
    DescribeRamp(fields, "colorOverLife", colorOverLife);

    fields.Choice("facing", facing, {"camera", "ground", "upright", "motion"});
    fields("stretch", stretch);
    fields("glow", glow);
    fields("texture", texture);
    fields("mesh", mesh);

    // A particle's age is divided by its lifetime to find its place on the ramps, so zero is not
    // allowed.
    fields.Require(lifetime.x > 0 && lifetime.y >= lifetime.x, "a lifetime is a rising range above zero");
    fields.Require(delay >= 0 && duration >= 0 && burst >= 0 && rate >= 0, "times and counts cannot be negative");
    // With neither, emission stops in the first tick after the delay, and the rate would have only
    // that tick to work in.
    fields.Require(rate == 0 || loop || duration > 0, "a rate needs a duration or a loop");
    // Each new particle picks one of these, so there has to be something to pick from.
    fields.Require(!colors.empty(), "particles need a colour");
    fields.Require(!mesh || mesh->IsDrawable(), "the particles' mesh is empty");
}

}  // namespace engine

/*
 * Describes the lights and the weather for content, and keeps RenderWorld's lists of the enabled
 * ones. Each component adds a plain pointer to itself when enabled and takes it out when disabled.
 */
#include "engine/render/light.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/render_world.h"

namespace engine {

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields.Choice("shadows", shadows, {"none", "hard", "soft"});
}

void Light::OnEnable() {
    Use<RenderWorld>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Use<RenderWorld>().lights, this);
}

void Ambient::Describe(Fields& fields) {
    fields("above", above);
    fields("below", below);
}

void Atmosphere::Describe(Fields& fields) {
    fields("sky", sky);
    fields("ambient", ambient);
    fields("sunTint", sunTint);
}

void Atmosphere::OnEnable() {
    // Added at the back, so the last entry is the one enabled last.
    Use<RenderWorld>().atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Use<RenderWorld>().atmospheres, this);
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {

class Material;

enum class LightShadows { None, Hard, Soft };

// The sun: it shines along its node's forward axis. The first enabled one lights the scene; without any there is a
// light with these defaults, from high on the left of someone who looks along +z.
class Light : public Component {
public:
    static constexpr Vec3 DEFAULT_ANGLES{62, 84, 0};
    static constexpr Color DEFAULT_COLOR{1, 0.86f, 0.52f, 1};

    void Describe(Fields& fields) override;

    Color color = DEFAULT_COLOR;
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The light that reaches everything, also in the shade.
struct Ambient {
    // On what faces up, and on what faces down.
    Color above{0.67f, 0.72f, 0.84f, 1};
    Color below{0.64f, 0.58f, 0.64f, 1};

    void Describe(Fields& fields);
};

// The sky and the ambient light wherever no Atmosphere says otherwise.
class Lighting : public Service {
public:
    // Without one, a camera that clears to the sky uses its clear colour.
    std::shared_ptr<Material> sky;
    Ambient ambient;
    // A renderer that fills pixels on the processor draws soft shadows as hard ones unless this is set: their four
    // taps are a tenth to a quarter of the work of a frame there, and one tap still leaves an edge a texel soft.
    bool softShadowsInSoftware = false;
};

// Gives a place its own weather while it is active. The one enabled last counts.
class Atmosphere : public Component {
public:
    void Describe(Fields& fields) override;

    // Null keeps the usual sky.
    std::shared_ptr<Material> sky;
    Ambient ambient;
    // Multiplies the light's colour.
    Color sunTint;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

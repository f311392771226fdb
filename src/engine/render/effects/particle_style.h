#pragma once

#include <memory>
#include <vector>

#include "engine/render/effects/ramp.h"

namespace engine {

class Fields;
class Mesh;
class Texture;

// What the particles of one system are like. docs/rendering.md explains each field. A Vec2 here is a range, from
// which every particle draws its own number.
struct ParticleStyle {
    enum class Shape { Sphere, Cone, Ring, Box };
    enum class Facing { Camera, Ground, Upright, Motion };

    void Describe(Fields& fields);

    bool autoPlay = true;
    bool loop = false;
    float delay = 0;
    float duration = 0;
    int burst = 0;
    float rate = 0;

    Shape shape = Shape::Sphere;
    Vec2 radius;
    float spread = 0;
    Vec3 box;

    Vec2 lifetime{1};
    Vec2 speed;
    Vec2 size{1};
    Vec2 angle;
    Vec2 spin;
    std::vector<Color> colors{WHITE};

    Vec3 drift;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    float bounce = -1;
    bool local = false;
    bool ownScale = false;

    Ramp<float> sizeOverLife{1.0f};
    Ramp<float> alphaOverLife{1.0f};
    Ramp<Color> colorOverLife{WHITE};

    Facing facing = Facing::Camera;
    float stretch = 1;
    float glow = 0;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine

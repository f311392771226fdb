#pragma once

#include "engine/render/gl/device.h"

namespace engine {

class Camera;

// Draws what one camera sees: its shadow map, its solids, the sky and then what blends, with smooth edges.
class CameraPass {
public:
    explicit CameraPass(Device& device) : _device(device) {}

    // Returns the part of `target` that it drew.
    PixelRect Draw(const Camera& camera, const std::vector<Drawable>& drawables, const Surface& target);

private:
    // The light and the sky as one camera has them.
    struct Weather {
        static Weather For(const Camera& camera);

        Vec3 sunDirection;
        Color sunColor = Light::DEFAULT_COLOR;
        LightShadows shadows = LightShadows::None;
        Ambient ambient;
        const Material* sky = nullptr;
    };

    void DrawShadowMap(const Mat4& projection, int size);
    void DrawScene(const Weather& weather);

    Device& _device;
    DrawList _list;
    Surface _shadowMap{Surface::Kind::ShadowMap};
    Surface _screenSamples{Surface::Kind::Multisampled};
    // Shared by all the cameras that draw into a texture, and as large as the largest.
    Surface _textureSamples{Surface::Kind::Multisampled};
};

// What shaders that move are given as the time.
float ShaderTime();

}  // namespace engine

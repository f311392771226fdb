#pragma once

#include "engine/render/gl/device.h"

namespace engine {

class Camera;

// Draws what cameras see: the shadow map, the solids, the sky and then what blends, with smooth edges.
class CameraPass {
public:
    explicit CameraPass(Device& device) : _device(device) {}

    // Returns the part of the screen that it drew.
    PixelRect DrawOnScreen(const Camera& camera, const std::vector<Drawable>& drawables, const Surface& screen);
    // Fills the cameras' targets, as finely as `screen` will show them. They are drawn side by side on one sheet,
    // because finishing a picture costs more than a small figure does.
    void DrawIntoTargets(std::span<const Camera* const> cameras, const std::vector<Drawable>& drawables,
                         const Surface& screen);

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

    // Builds the list and draws the shadows. Returns the part of `whole` that DrawScene is to fill.
    PixelRect Prepare(const Camera& camera, const std::vector<Drawable>& drawables, const PixelRect& whole);
    void DrawShadowMap(const Mat4& projection, int size);
    void DrawScene();

    Device& _device;
    Weather _weather;
    DrawList _list;
    Surface _shadowMap{Surface::Kind::ShadowMap};
    Surface _screenSamples{Surface::Kind::Multisampled};
    Surface _sheetSamples{Surface::Kind::Multisampled};
    Surface _sheet{Surface::Kind::Color};
};

// What shaders that move are given as the time.
float ShaderTime();

}  // namespace engine

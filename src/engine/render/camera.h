#pragma once

#include <memory>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

// What a camera does to its viewport before it draws.
enum class ClearMode {
    Sky,
    Color,
    // What earlier cameras drew shows through, and everything of this one is in front of it.
    Depth
};

// Draws what lies along its node's forward axis, on the screen or into a texture. The node's scale is ignored. Its
// settings are plain fields, which content sets under the same names.
class Camera : public Component {
public:
    struct Ray {
        Vec3 origin;
        Vec3 direction;
    };

    // The first enabled camera on an active node that has `isMain` set, or null.
    static Camera* Main();

    // A viewport point runs from (0, 0) at the bottom left to (1, 1); a screen point is in the units of Screen, or in
    // those of the target texture. The z of both is the distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // It starts on the near plane.
    Ray ScreenPointToRay(const Vec2& screen) const;

    // The viewport in screen units.
    Rect ScreenRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    void Describe(Fields& fields) override;

    bool isMain = false;
    bool orthographic = false;
    // From the bottom edge to the top, in degrees.
    float fieldOfView = 60;
    // Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    // A bit for each layer that it draws. In content: `layers` or `exceptLayers`, each a list of numbers.
    uint32_t layerMask = ~0u;
    // A camera draws over those with a lower number.
    int order = 0;
    // In fractions of the screen.
    Rect viewport{0, 0, 1, 1};
    ClearMode clearMode = ClearMode::Sky;
    Color clearColor = CLEAR;
    // With a target the camera has a light of its own and no shadows, so that a figure shown in a window looks the
    // same whatever the scene behind it.
    std::shared_ptr<RenderTexture> target;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half of what is seen across and upwards at that distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace engine

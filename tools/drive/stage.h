#pragma once

#include <string_view>

#include "engine/base/maths.h"
#include "engine/scene/engine.h"

namespace engine {
class Camera;
class Light;
class Node;
}  // namespace engine

namespace drive {

// A place to look at packed content while the game is not running. It starts with a camera and a canvas. What is put
// on it loses the game's own components, which could not wake without the game.
class Stage : public engine::Service {
public:
    Stage();

    // The root is named after the key. A window goes on the canvas unless a parent is given. A scene's own camera
    // draws over the stage's until that is aimed.
    engine::Node& Place(std::string_view key, engine::Node* parent = nullptr);
    // Takes away everything that was placed.
    void Clear();
    // Level ground at y = 0, to catch shadows.
    void AddFloor(const engine::Color& color);

    void Aim(const engine::Vec3& from, const engine::Vec3& at, float fieldOfView);
    // Stands just far enough back to see all that has been placed. At a yaw of 0 it looks along -z, at the face of a
    // character. The sun goes round with it, unless a placed scene has its own.
    void Frame(float yaw, float pitch);

private:
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::Light> _framingLight;
    engine::Handle<engine::Node> _world;
    engine::Handle<engine::Node> _canvas;
};

// Fails the step when no stage is open.
Stage& RequireStage();

}  // namespace drive

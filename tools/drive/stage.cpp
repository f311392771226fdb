/*
 * Shows prefabs on a stage with its own camera and light, without the game's own components. Place
 * strips a prefab while it is asleep, then hangs it under the given parent or else under the world
 * or canvas node, the two that Clear empties. Aim points the camera, and Frame works out a view of
 * what stands under the world node and hands it to Aim.
 */
#include "drive/stage.h"

#include <algorithm>
#include <typeinfo>

#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"

namespace drive {

using namespace engine;

namespace {

constexpr Color BACKDROP = Color::FromBytes(150, 190, 225);
constexpr std::string_view FLOOR_SHADER = "Anvil/Ground";
constexpr float FLOOR_HALF_SIZE = 500;
constexpr float FAR_PLANE = 3000;
constexpr float FRAMING_FIELD_OF_VIEW = 30;
constexpr float FRAMING_MARGIN = 1.1f;
constexpr int UNDER_OTHER_CAMERAS = -100;

bool WorksWithoutTheGame(const Component& component) {
    // The compiler's name for a class starts with its namespace.
    const bool isTheEngines = std::string_view(typeid(component).name()).starts_with("N6engine");
    return isTheEngines || dynamic_cast<const MeshModifier*>(&component);
}

std::string NameFor(std::string_view key) {
    // Without a slash, npos + 1 wraps to 0 and the whole key is taken. "ui/shop.v2.prefab" gives
    // "shop.v2", as only the last extension goes.
    const std::string_view file = key.substr(key.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

}  // namespace

Stage::Stage()
    : _camera(&Node::Create("stage_camera").Add<Camera>()),
      _framingLight(&Node::Create("stage_light").Add<Light>()),
      _world(&Node::Create("stage")),
      _canvas(&Node::Create("stage_canvas")) {
    _framingLight->SetEnabled(false);
    _camera->isMain = true;
    _camera->order = UNDER_OTHER_CAMERAS;
    _camera->clearColor = BACKDROP;
    _camera->farPlane = FAR_PLANE;
    _camera->GetNode().SetPosition({0, 20, 40});
    _camera->GetNode().LookAt({0, 5, 0});
    _canvas->Add<RectTransform>();
    _canvas->Add<CanvasScaler>();
    _canvas->Add<Canvas>();
}

Node& Stage::Place(std::string_view key, Node* parent) {
    const auto prefab = Use<Assets>().Find<Prefab>(key);
    if (!prefab) throw StepError(fmt::format("there is no prefab or scene '{}'", key));

    // Nothing wakes under an inactive node.
    Node& wings = Node::Create("wings");
    wings.SetActive(false);
    Node& root = prefab->Instantiate(&wings);
    root.SetName(NameFor(key));
    root.SetActive(true);
    for (Component* component : root.ComponentsInTree(true)) {
        if (!WorksWithoutTheGame(*component)) component->Destroy();
    }
    // Must run before SetParent below: that takes the root out from under the inactive node, and
    // components still awaiting destruction would wake with it.
    Use<Scene>().DestroyPending();

    auto* rect = root.Get<RectTransform>();
    // A root with a rectangle but no canvas of its own goes on the stage's canvas; one that brings
    // its canvas stands in the world.
    const bool isWindow = !parent && rect && !root.Get<Canvas>();
    root.SetParent(parent ? parent : isWindow ? _canvas.Get() : _world.Get(), Keep::Local);
    if (isWindow) rect->Stretch();
    wings.Destroy();
    return root;
}

void Stage::Clear() {
    for (const Node* holder : {_world.Get(), _canvas.Get()}) std::ranges::for_each(holder->Children(), &Node::Destroy);
    Use<Scene>().DestroyPending();
}

void Stage::AddFloor(const Color& color) {
    // Created outside the world node, so Clear leaves the floor standing and Frame does not
    // measure it.
    Node& floor = Node::Create("stage_floor");
    floor.SetLocalScale(FLOOR_HALF_SIZE);
    auto& renderer = floor.Add<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(MeshData{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                                                     .colors = std::vector(4, color.Packed()),
                                                     .indices = {0, 1, 2, 0, 2, 3}}));
    renderer.SetMaterial(std::make_shared<Material>(Shader::Find(FLOOR_SHADER)));
    renderer.castsShadows = false;
}

void Stage::Aim(const Vec3& from, const Vec3& at, float fieldOfView) {
    // Placed cameras that draw to the screen are turned off in favour of the stage's; those with a
    // target are turned on, even if they were off.
    for (Camera* other : _world->GetAllInChildren<Camera>()) other->SetEnabled(other->target != nullptr);
    _camera->GetNode().SetPosition(from);
    _camera->GetNode().LookAt(at);
    _camera->fieldOfView = fieldOfView;
    _framingLight->SetEnabled(false);
}

void Stage::Frame(float yaw, float pitch) {
    // The half turn puts the camera on the side that the forward axis points to when yaw is 0.
    const Quat view = Euler(pitch, yaw + 180, 0);
    Geometry geometry;
    for (const Renderer* renderer : _world->GetAllInChildren<Renderer>()) {
        if (!renderer->WorldBounds().IsEmpty()) renderer->AppendGeometry(geometry, view);
    }
    Bounds bounds;
    for (const Vertex& vertex : geometry.vertices) bounds.Add(vertex.position);
    if (bounds.IsEmpty()) throw StepError("there is nothing on the stage to see");

    const float slope = std::tan(FRAMING_FIELD_OF_VIEW / 2 * DEG_TO_RAD) / FRAMING_MARGIN;
    float distance = 0;
    for (const Vertex& vertex : geometry.vertices) {
        const Vec3 seen = Rotate(Inverse(view), vertex.position - bounds.Center());
        // The field of view is vertical, so widths are divided by the aspect to compare with
        // heights.
        const float reach = std::max(std::abs(seen.x) / _camera->Aspect(), std::abs(seen.y));
        // The point's depth, distance + seen.z, must be at least reach / slope. The slope is tan
        // 15° / 1.1, about 0.244, so a point 1 above the centre needs a distance of 4.1, or 5.1
        // when it also lies 1 nearer the camera.
        distance = std::max(distance, reach / slope - seen.z);
    }
    Aim(bounds.Center() - Rotate(view, FORWARD) * distance, bounds.Center(), FRAMING_FIELD_OF_VIEW);
    _framingLight->GetNode().SetEulerAngles(Light::DEFAULT_ANGLES + Vec3(0, yaw + 180, 0));
    // Has to follow Aim, which turns this light off. It shines only when nothing under the world
    // node brings a light.
    _framingLight->SetEnabled(!_world->GetInChildren<Light>());
}

Stage& RequireStage() {
    auto* stage = FindService<Stage>();
    if (!stage) throw StepError("'stage' must come first");
    return *stage;
}

}  // namespace drive

#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {
class NavigationAgent;
class NavigationObstacle;
}  // namespace engine

// Small components for trying one thing out in a scene of its own. The game's scenes use none of them.
namespace gm {

// Walks to a target, and turns into an obstacle there.
class NavMeshTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    engine::Handle<engine::NavigationAgent> _agent;
    engine::Handle<engine::NavigationObstacle> _obstacle;
    engine::Handle<engine::Node> _target;
};

// Times two ways of turning a long text into bytes, and logs the seconds.
class ForPerformaceTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Start() override;

    int _length = 1'000'000;
    int _passes = 1000;
};

struct SerializeTest {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    int age = 1;
    int sex = 1;
    std::string name = "test";
    std::string name1 = "test";
    std::string name2 = "test";
    std::string name3;
    std::vector<std::string> ss;
};

// Serialises a record in every tick, to show what LocalStorage costs.
class Test : public engine::Component {
public:
    SerializeTest test;

private:
    void Start() override;
    void Update() override;
};

// Throws a node along a parabola, from where it first stood until it is below the ground.
class ThrowLineTest : public engine::Component {
public:
    void OnStartClick();
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    // In radians.
    float _angle = 45;
    engine::Handle<engine::Node> _obj;
    engine::Vec3 _dir{1, 0, 1};
    float _speed = 10;
    engine::Vec3 _v0;
    float _time = 0;
    engine::Vec3 _originalPos;
    bool _start = false;
};

// Draws its child "Image" with the shader that sweeps a shine over a picture.
class UIPageTest : public engine::Component {
private:
    void Awake() override;
};

}  // namespace gm

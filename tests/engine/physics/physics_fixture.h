#pragma once

#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/render/mesh.h"
#include "support/fixtures/engine_test.h"

namespace test {

// The layers of content/physics.yaml.
enum PhysicsLayer { CHARACTER = 8, BLADE = 9, ITEM = 10, GROUND = 12, WALL = 13, TEAM = 20, TEAM_BLADE = 21 };
inline constexpr int FIGURE = 15;
inline constexpr int UNTOUCHABLE = 18;

// Notes "+name" when a contact begins and "-name" when it ends.
class ContactRecorder : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision&) override { ++stayCount; }
    void OnCollisionExit(const engine::Collision& collision) override;

    std::vector<std::string> events;
    engine::Collision lastBegun;
    int stayCount = 0;
};

// A closed, flat-shaded mesh: the (radius, height) points, from the bottom up, turned about y.
engine::MeshData Lathe(const std::vector<engine::Vec2>& profile, int sides);
// These stand on y = 0.
engine::MeshData Ball(float radius);
engine::MeshData Block(const engine::Vec3& size);

class PhysicsTest : public EngineTest {
protected:
    // Everything made here has a ContactRecorder. The box stands on its node's origin.
    static engine::Node& AddBox(std::string name, int layer, const engine::Vec3& position, const engine::Vec3& size);
    // With a renderer, a hull and a slicer.
    static engine::Node& AddProp(std::string name, int layer, const engine::Vec3& position, engine::MeshData mesh);
    // Its top is at height 0.
    static engine::Node& AddGround();
    static engine::Node& AddCharacter(std::string name, const engine::Vec3& position);
    // Thin, and reaching from its node's origin along z.
    static engine::Node& AddBlade(std::string name, const engine::Vec3& position, float length);
    // The events since the last call.
    static std::vector<std::string> TakeEvents(const engine::Node& node);
};

}  // namespace test

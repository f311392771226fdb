/*
 * Builds the meshes and nodes that the physics tests share. Meshes come from turning an outline
 * about y, one flat triangle at a time. Nodes start from AddRecorded, so TakeEvents can read the
 * contacts of whatever was added; props then gain a renderer, a hull and a slicer, while
 * characters and blades are boxes that are adjusted afterwards.
 */
#include "engine/physics/physics_fixture.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/slicing/slicer.h"
#include "engine/render/renderer.h"

namespace test {

using namespace engine;

namespace {

Node& AddRecorded(std::string name, int layer, const Vec3& position) {
    Node& node = Node::Create(std::move(name));
    node.SetLayer(layer);
    node.SetPosition(position);
    node.Add<ContactRecorder>();
    return node;
}

void AddTriangle(MeshData& mesh, const Vec3& a, const Vec3& b, const Vec3& c) {
    // A profile point of radius 0 makes its whole ring one point, so one of the two triangles of
    // each side collapses there. It is dropped, as its cross product has no direction to
    // normalise.
    if (a == b || b == c || c == a) return;
    for (const Vec3& corner : {a, b, c}) {
        mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(corner);
        mesh.normals.push_back(Normalized(glm::cross(b - a, c - a)));
    }
}

}  // namespace

void ContactRecorder::OnCollisionEnter(const Collision& collision) {
    events.push_back("+" + collision.other->Name());
    lastBegun = collision;
}

void ContactRecorder::OnCollisionExit(const Collision& collision) {
    events.push_back("-" + (collision.other ? collision.other->Name() : "(gone)"));
}

MeshData Lathe(const std::vector<Vec2>& profile, int sides) {
    const auto at = [&](size_t ring, int side) {
        // The half step turns the flat sides to the axes: with 4 sides the corners lie at 45, 135,
        // 225 and 315 degrees. The modulo makes the last side end on the very floats the first
        // began with, so no gap is left.
        const float angle = 2 * PI * (static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides);
        return Vec3(profile[ring].x * std::sin(angle), profile[ring].y, profile[ring].x * std::cos(angle));
    };
    MeshData mesh;
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            AddTriangle(mesh, at(ring, side), at(ring, side + 1), at(ring + 1, side + 1));
            AddTriangle(mesh, at(ring, side), at(ring + 1, side + 1), at(ring + 1, side));
        }
    }
    return mesh;
}

MeshData Ball(float radius) {
    std::vector<Vec2> profile{{0, 0}};
    // Seven rings, from 22.5 to 157.5 degrees. The poles are added apart, with a radius of exactly
    // 0, so that AddTriangle can tell which triangles collapse.
    for (float degrees = 22.5f; degrees < 180; degrees += 22.5f) {
        profile.emplace_back(radius * std::sin(degrees * DEG_TO_RAD), radius - radius * std::cos(degrees * DEG_TO_RAD));
    }
    profile.emplace_back(0, 2 * radius);
    return Lathe(profile, 12);
}

MeshData Block(const Vec3& size) {
    // At 45 degrees this radius gives 0.5 along x and z, so the lathe turns out a unit cube.
    const float corner = std::sqrt(0.5f);
    MeshData mesh = Lathe({{0, 0}, {corner, 0}, {corner, 1}, {0, 1}}, 4);
    // The faces look along the axes, so their normals stay right under an uneven scale.
    for (Vec3& position : mesh.positions) position *= size;
    return mesh;
}

Node& PhysicsTest::AddBox(std::string name, int layer, const Vec3& position, const Vec3& size) {
    Node& node = AddRecorded(std::move(name), layer, position);
    auto& box = node.Add<BoxCollider>();
    box.SetCenter(UP * size.y / 2.0f);
    box.SetSize(size);
    return node;
}

Node& PhysicsTest::AddProp(std::string name, int layer, const Vec3& position, MeshData mesh) {
    Node& node = AddRecorded(std::move(name), layer, position);
    node.Add<MeshRenderer>().SetMesh(std::make_shared<Mesh>(std::move(mesh)));
    node.Add<HullCollider>();
    node.Add<Slicer>();
    return node;
}

Node& PhysicsTest::AddGround() {
    return AddProp("ground", GROUND, {0, -4, 0}, Block({120, 4, 120}));
}

Node& PhysicsTest::AddCharacter(std::string name, const Vec3& position) {
    Node& node = AddBox(std::move(name), CHARACTER, position, {5, 12, 5});
    node.SetLocalScale(0.4f);
    auto& body = node.Add<Body>();
    body.SetMass(10);
    body.SetDrag(5);
    body.Freeze(Body::Frozen::Rotation);
    return node;
}

Node& PhysicsTest::AddBlade(std::string name, const Vec3& position, float length) {
    Node& node = AddBox(std::move(name), BLADE, position, {0.2f, 0.2f, length});
    // Replaces the centre that AddBox put half the height up, so that the blade runs from 0 to
    // length along FORWARD.
    node.Get<BoxCollider>()->SetCenter(FORWARD * length / 2.0f);
    return node;
}

std::vector<std::string> PhysicsTest::TakeEvents(const Node& node) {
    return std::exchange(node.Get<ContactRecorder>()->events, {});
}

}  // namespace test

/*
 * Supplies the render tests with a unit cube mesh and with a box node that draws it. AddBox wraps
 * the result of Cube in a mesh, so the colour it is given ends up in the vertices and not in the
 * material.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace test {

// One unit across, around the origin.
inline engine::MeshData Cube(const engine::Color& color = engine::WHITE) {
    using namespace engine;
    MeshData cube;
    for (const Vec3& normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
        // The up vector must not be parallel to the view direction, so the top and bottom faces
        // use FORWARD.
        const Quat facing = LookRotation(-normal, normal.y == 0 ? UP : FORWARD);
        // Indices go in before the face's corners, while the size is still its first vertex: the
        // second face gets 4, 5, 6, 4, 6, 7.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) cube.indices.push_back(cube.positions.size() + corner);
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            cube.positions.push_back(Rotate(facing, Vec3(corner, -1) * 0.5f));
            cube.normals.push_back(normal);
            cube.colors.push_back(color.Packed());
        }
    }
    return cube;
}

// It has a mesh and a material of its own, as the arena's items do.
inline engine::MeshRenderer& AddBox(const engine::Vec3& position, const engine::Vec3& size, std::string_view material,
                                    const engine::Color& color = engine::WHITE) {
    using namespace engine;
    Node& node = Node::Create("box");
    node.SetLocalPose(position, IDENTITY, size);
    auto& renderer = node.Add<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(Cube(color)));
    // Copied, so a test can change it without altering the loaded one.
    renderer.SetMaterial(std::make_shared<Material>(*LoadBuiltIn<Material>(material)));
    return renderer;
}

}  // namespace test

/*
 * Flat shapes are built in code and shown through a MeshRenderer on the component's node. Each
 * InitMesh fills in mesh data and passes it to Show, which keeps the mesh and material so that
 * later calls can edit them in place. The circle starts with its vertices at the origin and takes
 * shape in UpdateRadius, while the quad takes its corners from ApplyVertex, before or after
 * InitMesh.
 */
#include "framework/meshes/procedural_mesh.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "framework/logger.h"

namespace framework {

using namespace engine;

namespace {

// Vertex 0 is the centre, and each part of the ring has an inner corner and then an outer one.
uint32_t InnerCorner(int part) {
    // Part 3 has its inner corner at 7 and its outer one at 8.
    return 2 * part + 1;
}

}  // namespace

void ProceduralMesh::SetFloat(std::string_view name, float value) {
    // Has no effect until Show has stored a material.
    if (_material) _material->SetFloat(name, value);
}

void ProceduralMesh::Show(std::shared_ptr<Material> material, MeshData data) {
    _material = std::move(material);
    _mesh = std::make_shared<Mesh>(std::move(data));
    auto& meshRender = GetNode().GetOrAdd<MeshRenderer>();
    meshRender.castsShadows = false;
    meshRender.receivesShadows = false;
    meshRender.SetMaterial(_material);
    meshRender.SetMesh(_mesh);
}

void ProceduralCircleMesh::InitMesh(std::shared_ptr<Material> material, int partNum, const Color& innerColor,
                                    const Color& outColor) {
    if (partNum <= 2) CLogger::Log(ELoggerLevel::Error, "the part count is invalid = {0}", partNum);
    // A count below 3 is reported but still built, raised to at least 1 so that the division below
    // is sound.
    _partNum = std::max(partNum, 1);
    _deltaAngle = 360.0f / static_cast<float>(_partNum);
    // The new vertices are all at the origin, whatever radius the last mesh had.
    _radius = 0;

    // With 36 parts there are 73 vertices, 10 degrees apart around the ring. The centre's colour
    // goes in first, to keep the colours in step with the vertices.
    MeshData data{.positions = std::vector<Vec3>(2 * _partNum + 1), .colors = {innerColor.Packed()}};
    for (int part = 0; part < _partNum; ++part) {
        const uint32_t inner = InnerCorner(part);
        // The remainder joins the last part to part 0 and closes the ring.
        const uint32_t next = InnerCorner((part + 1) % _partNum);
        data.colors.insert(data.colors.end(), {innerColor.Packed(), outColor.Packed()});
        // One triangle from the centre to the inner edge, then two for the band between the inner
        // and outer edges.
        data.indices.insert(data.indices.end(), {0, inner, next, inner, inner + 1, next, next, inner + 1, next + 1});
    }
    Show(std::move(material), std::move(data));
}

void ProceduralCircleMesh::UpdateRadius(float radius1, float radius2) {
    if (!_mesh || radius1 == _radius) return;
    _radius = radius1;
    std::vector<Vec3>& vertices = _mesh->Edit().positions;
    for (int part = 0; part < _partNum; ++part) {
        // The angles run negative: with 36 parts, part 9 is at -90 degrees. The winding of the
        // triangles depends on this direction.
        const Vec3 direction = RotateNoY(FORWARD, -_deltaAngle * static_cast<float>(part));
        vertices[InnerCorner(part)] = direction * radius1;
        vertices[InnerCorner(part) + 1] = direction * radius2;
    }
}

// Turns about the vertical axis and keeps the height. A positive angle goes from +x towards +z, so
// (1, 0, 0) by 90 degrees gives (0, 0, 1).
Vec3 ProceduralCircleMesh::RotateNoY(const Vec3& pos, float angle) {
    if (Approximately(angle, 0.0f)) return pos;
    const float sine = std::sin(angle * DEG_TO_RAD);
    const float cosine = std::cos(angle * DEG_TO_RAD);
    return {pos.x * cosine - pos.z * sine, pos.y, pos.x * sine + pos.z * cosine};
}

void ProceduralQuadMesh::InitMesh(std::shared_ptr<Material> material) {
    Show(std::move(material), {.positions = {_vertices.begin(), _vertices.end()},
                               .normals = std::vector(_vertices.size(), UP),
                               .uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
                               .indices = {INDICEX_ARR.begin(), INDICEX_ARR.end()}});
}

void ProceduralQuadMesh::ApplyVertex(const Corners& vertices) {
    _vertices = vertices;
    // Normals and UVs stay as InitMesh set them. Without a mesh the corners wait in `_vertices`.
    if (_mesh) _mesh->Edit().positions.assign(vertices.begin(), vertices.end());
}

}  // namespace framework

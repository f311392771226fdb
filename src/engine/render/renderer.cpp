/*
 * Lists renderers in the RenderWorld while they are enabled, and turns their meshes into
 * world-space geometry. A rigid mesh is placed by its node's matrix alone; a skinned one gets a
 * matrix for each bone from BoneMatrices, which AppendSkinned applies to the vertices on the
 * processor. Meshes that are missing or not drawable give empty bounds and no geometry.
 */
#include "engine/render/renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The first three columns of the pose turn and scale, the last one moves. A normal is a direction,
// so it leaves the last one out.
void Deform(Vertex& vertex, const Mat4& pose) {
    const Vec3 x(pose[0]), y(pose[1]), z(pose[2]);
    vertex.position = x * vertex.position.x + y * vertex.position.y + z * vertex.position.z + Vec3(pose[3]);
    vertex.normal = x * vertex.normal.x + y * vertex.normal.y + z * vertex.normal.z;
}

// Unused slots have weight 0 but still look up their bone, so every index must be in range.
// Weights of 0.75 and 0.25 on bones moved by 4 and 0 give a move of 3.
Mat4 Blend(const std::vector<Mat4>& bones, const BoneWeights& skin) {
    Mat4 blended(0);
    for (size_t i = 0; i < skin.bones.size(); ++i) blended += bones[skin.bones[i]] * skin.weights[i];
    return blended;
}

// A coarse mesh that is missing or not drawable is never appended, so it has no say here.
bool BothHaveOneUvPerFace(const Mesh* mesh, const Mesh* coarse) {
    return mesh && mesh->HasOneUvPerFace() && (!coarse || !coarse->IsDrawable() || coarse->HasOneUvPerFace());
}

}  // namespace

void Renderer::Describe(Fields& fields) {
    fields("material", _material);
    fields("castsShadows", castsShadows);
    fields("receivesShadows", receivesShadows);
}

void Renderer::OnEnable() {
    Use<RenderWorld>().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Use<RenderWorld>().renderers, this);
}

Bounds MeshRenderer::WorldBounds() const {
    return _mesh && _mesh->IsDrawable() ? _mesh->GetBounds().Transformed(GetNode().WorldMatrix()) : Bounds();
}

void MeshRenderer::AppendGeometry(Geometry& geometry, const Quat&) const {
    if (_mesh && _mesh->IsDrawable()) geometry.Append(_mesh->Data(), GetNode().WorldMatrix());
}

// AppendCoarseGeometry asks this too, so both agree on whether there is a coarse shape.
const Mesh* MeshRenderer::RigidCoarseMesh() const {
    return _mesh && _coarseMesh && _coarseMesh->IsDrawable() ? _coarseMesh.get() : nullptr;
}

bool MeshRenderer::AppendCoarseGeometry(Geometry& geometry) const {
    const Mesh* coarse = RigidCoarseMesh();
    if (coarse) geometry.Append(coarse->Data(), GetNode().WorldMatrix());
    return coarse != nullptr;
}

bool MeshRenderer::HasOneUvPerFace() const {
    return BothHaveOneUvPerFace(_mesh.get(), _coarseMesh.get());
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", _mesh);
    fields("coarseMesh", _coarseMesh);
}

// Loose, but it holds every vertex whichever bones it follows.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    if (!_mesh || !_mesh->IsDrawable()) return bounds;
    // Weights that add up to 1 put a vertex between the places where its bones alone would take
    // it, so a box around all of those places holds it.
    for (const Mat4& bone : BoneMatrices()) bounds.Add(_mesh->GetBounds().Transformed(bone));
    return bounds;
}

// Skinning is done here and not in a shader: the result serves the shadow and the after-images as well, and every
// shader works on a character.
void SkinnedMeshRenderer::AppendGeometry(Geometry& geometry, const Quat&) const {
    if (_mesh && _mesh->IsDrawable()) AppendSkinned(*_mesh, BoneMatrices(), geometry);
}

bool SkinnedMeshRenderer::AppendCoarseGeometry(Geometry& geometry) const {
    if (!_mesh || !_coarseMesh || !_coarseMesh->IsDrawable()) return false;
    // The matrices are made from the main mesh's bind poses, while the coarse vertices index them
    // with their own bone numbers, so the two lists must match in length.
    if (_coarseMesh->Data().bindPoses.size() != _mesh->Data().bindPoses.size()) return false;
    AppendSkinned(*_coarseMesh, BoneMatrices(), geometry);
    return true;
}

bool SkinnedMeshRenderer::HasOneUvPerFace() const {
    return BothHaveOneUvPerFace(_mesh.get(), _coarseMesh.get());
}

Bounds SkinnedMeshRenderer::ShapeBounds() const {
    if (!_mesh || !_mesh->IsDrawable()) return {};
    return _mesh->GetBounds().Transformed(GetNode().WorldMatrix());
}

void SkinnedMeshRenderer::AppendSkinned(const Mesh& shape, const std::vector<Mat4>& bones, Geometry& geometry) {
    const MeshData& mesh = shape.Data();
    // A mesh without skin moves as a whole with the first matrix, so `bones` must not be empty.
    if (mesh.skin.empty()) {
        geometry.Append(mesh, bones.front());
        return;
    }
    const BoneWeights* skin = mesh.skin.data();
    // Append gives back the vertices it added, in the mesh's order, so `skin` walks along with
    // them. A drawable mesh has one entry for each position.
    for (Vertex& vertex : geometry.Append(mesh)) {
        // The largest weight comes first, so a first weight of 1 leaves nothing for the others and
        // one matrix does without blending.
        skin->weights[0] >= 1 ? Deform(vertex, bones[skin->bones[0]]) : Deform(vertex, Blend(bones, *skin));
        ++skin;
    }
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    const MeshData& mesh = _mesh->Data();
    if (mesh.skin.empty()) return {GetNode().WorldMatrix()};
    // Every bone starts out as the renderer's own node, and only those present are replaced. With
    // 3 bind poses and 2 bones of which the second is missing, matrix 0 follows its bone and
    // matrices 1 and 2 the node.
    std::vector<Mat4> matrices(mesh.bindPoses.size(), GetNode().WorldMatrix());
    for (size_t i = 0; i < std::min(matrices.size(), _bones.size()); ++i) {
        // Read from right to left: the bind pose takes a vertex from the mesh into the bone's
        // space, then the bone's node takes it into the world.
        if (_bones[i]) matrices[i] = _bones[i]->WorldMatrix() * mesh.bindPoses[i];
    }
    return matrices;
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", _mesh);
    fields("coarseMesh", _coarseMesh);
    fields("bones", _bones);
}

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Mesh;
struct Geometry;

// Something that cameras draw while it is enabled and its node active. Without a material it is not drawn.
class Renderer : public Component {
public:
    // Shared with whoever else holds it: it is never copied behind the caller's back.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    // The mesh, when all that is drawn is that mesh in the node's pose.
    virtual const Mesh* RigidMesh() const { return nullptr; }
    // Its coarse twin, if it has one (see AppendCoarseGeometry).
    virtual const Mesh* RigidCoarseMesh() const { return nullptr; }
    // Adds what is drawn, in world space, as a viewer turned like that sees it.
    virtual void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const = 0;
    // Adds a simpler shape of the same, for when it is seen small or only as a shadow. False when there is none.
    virtual bool AppendCoarseGeometry(Geometry&) const { return false; }
    // In the world, as large as it looks, for choosing between the two. Tighter than WorldBounds.
    virtual Bounds ShapeBounds() const { return WorldBounds(); }
    // Whether each triangle of both shapes takes its texture from one point (see Mesh::HasOneUvPerFace).
    virtual bool HasOneUvPerFace() const { return false; }

    void Describe(Fields& fields) override;

    bool castsShadows = true;
    bool receivesShadows = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> _material;
};

// Draws a mesh in its node's pose.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    // It goes without a coarse twin, which would show the mesh that was there before.
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        _mesh = std::move(mesh);
        _coarseMesh = nullptr;
    }
    // The same on fewer triangles, made by the packer.
    void SetCoarseMesh(std::shared_ptr<Mesh> mesh) { _coarseMesh = std::move(mesh); }

    Bounds WorldBounds() const override;
    const Mesh* RigidMesh() const override { return _mesh.get(); }
    const Mesh* RigidCoarseMesh() const override;
    void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const override;
    bool AppendCoarseGeometry(Geometry& geometry) const override;
    bool HasOneUvPerFace() const override;
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Mesh> _mesh;
    // It may be missing.
    std::shared_ptr<Mesh> _coarseMesh;
};

// Draws a mesh whose vertices follow bones, which are nodes. What hangs on a missing bone stays at rest in the
// renderer's own node.
class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    // It goes without a coarse twin, which would show the mesh that was there before.
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        _mesh = std::move(mesh);
        _coarseMesh = nullptr;
    }
    // The same on fewer triangles, made by the packer. Its bind poses must be those of the mesh.
    void SetCoarseMesh(std::shared_ptr<Mesh> mesh) { _coarseMesh = std::move(mesh); }
    // In the order of the mesh's bind poses.
    const std::vector<Handle<Node>>& Bones() const { return _bones; }
    void SetBones(std::vector<Handle<Node>> bones) { _bones = std::move(bones); }

    Bounds WorldBounds() const override;
    void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const override;
    bool AppendCoarseGeometry(Geometry& geometry) const override;
    // The mesh at rest, in the renderer's pose.
    Bounds ShapeBounds() const override;
    bool HasOneUvPerFace() const override;
    void Describe(Fields& fields) override;

    // For each bone, from the mesh's space into the world. Never empty. The mesh must be set.
    std::vector<Mat4> BoneMatrices() const;
    // The mesh bent by bones such as those, which may be of another moment than now.
    static void AppendSkinned(const Mesh& mesh, const std::vector<Mat4>& bones, Geometry& geometry);

private:
    std::shared_ptr<Mesh> _mesh;
    // Fewer triangles on the same bones, made by the packer. It may be missing.
    std::shared_ptr<Mesh> _coarseMesh;
    std::vector<Handle<Node>> _bones;
};

}  // namespace engine

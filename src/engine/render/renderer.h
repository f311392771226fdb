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
    // Adds what is drawn, in world space, as a viewer turned like that sees it.
    virtual void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const = 0;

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
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    Bounds WorldBounds() const override;
    const Mesh* RigidMesh() const override { return _mesh.get(); }
    void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const override;
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Mesh> _mesh;
};

// Draws a mesh whose vertices follow bones, which are nodes. What hangs on a missing bone stays at rest in the
// renderer's own node.
class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    // In the order of the mesh's bind poses.
    const std::vector<Handle<Node>>& Bones() const { return _bones; }
    void SetBones(std::vector<Handle<Node>> bones) { _bones = std::move(bones); }

    Bounds WorldBounds() const override;
    void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const override;
    void Describe(Fields& fields) override;

private:
    // For each bone, from the mesh's space into the world. Never empty.
    std::vector<Mat4> BoneMatrices() const;

    std::shared_ptr<Mesh> _mesh;
    std::vector<Handle<Node>> _bones;
};

}  // namespace engine

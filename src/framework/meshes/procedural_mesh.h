#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Mesh;
struct MeshData;
}  // namespace engine

namespace framework {

// A flat mark on the ground whose vertices code moves. It draws through the MeshRenderer of its node, which it adds if
// there is none, and has nothing to do with shadows.
class ProceduralMesh : public engine::Component {
public:
    // Of the material, once there is one.
    void SetFloat(std::string_view name, float value);

protected:
    void Show(std::shared_ptr<engine::Material> material, engine::MeshData data);

    // Null until InitMesh.
    std::shared_ptr<engine::Mesh> _mesh;

private:
    std::shared_ptr<engine::Material> _material;
};

// A disc in one colour with a band round it that blends into another: the reach of a character's blade.
class ProceduralCircleMesh : public ProceduralMesh {
public:
    // It has no size until UpdateRadius.
    void InitMesh(std::shared_ptr<engine::Material> material, int partNum, const engine::Color& innerColor,
                  const engine::Color& outColor);
    // Of the disc and of the band. Nothing happens unless `radius1` has changed.
    void UpdateRadius(float radius1, float radius2);

    // Anticlockwise, seen from above.
    static engine::Vec3 RotateNoY(const engine::Vec3& pos, float angle);

private:
    int _partNum = 1;
    float _deltaAngle = 360;
    float _radius = 0;
};

// Four corners with a texture over them: the strip that warns where the map will close in.
class ProceduralQuadMesh : public ProceduralMesh {
public:
    // Bottom left, top left, bottom right and top right of the texture.
    using Corners = std::array<engine::Vec3, 4>;

    void InitMesh(std::shared_ptr<engine::Material> material);
    // It may come before InitMesh. Call it again after each change.
    void ApplyVertex(const Corners& vertices);

private:
    static constexpr std::array<uint32_t, 6> INDICEX_ARR{0, 1, 2, 2, 1, 3};

    Corners _vertices{};
};

}  // namespace framework

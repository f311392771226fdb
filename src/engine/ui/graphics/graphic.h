#pragma once

#include <memory>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class RectTransform;
class Texture;

// A corner of a graphic, in its node's space.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    // Multiplied by the graphic's colour when it is drawn.
    Color color;
    // A part with a colour of its own, such as an outline, takes only the graphic's alpha.
    bool hasOwnColor = false;
};

// Four vertices to a quad: bottom left, top left, top right, bottom right.
struct UiMesh {
    std::vector<UiVertex> vertices;
    // Null is plain white.
    std::shared_ptr<Texture> texture;
    // The texture is a page of the glyph cache, which only the shader for letters can read.
    bool isLettering = false;

    void AddQuad(const Rect& place, const Rect& uv, const UiVertex& style = {});
};

// Something that is drawn in its node's rectangle. Its mesh is built when it is first drawn after a change; colour,
// pose and material can change every tick at no cost.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Null draws it plainly. A text keeps its own shader and only turns grey when the material would.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Whether the pointer stops here, however transparent it is. Off unless set: controls take it by themselves.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }

    // The node gets one if it has none.
    RectTransform& GetRect() const;
    // Its picture, if it has one.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    // The size that its content asks for.
    virtual Vec2 PreferredSize() const = 0;
    // Gives the rectangle that size and draws its anchors together. Nothing happens without a picture.
    void SetNativeSize();

    const UiMesh& GetMesh();
    void InvalidateMesh() { _meshIsStale = true; }

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    virtual void BuildMesh(const Rect& rect, UiMesh& mesh) = 0;
    // For a change that may alter the preferred size as well as the mesh.
    void InvalidateContent();

private:
    Color _color;
    std::shared_ptr<Material> _material;
    bool _takesPointer = false;
    mutable Handle<RectTransform> _rect;
    UiMesh _mesh;
    Rect _meshRect;
    bool _meshIsStale = true;
};

// Alters the mesh of the graphic on its node while it is enabled.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(const Graphic& graphic, UiMesh& mesh) const = 0;

protected:
    void OnEnable() override { InvalidateMesh(); }
    void OnDisable() override { InvalidateMesh(); }
    void InvalidateMesh() const;
};

}  // namespace engine

/*
 * Keeps a mesh of letter quads in the node's own plane and transforms it into the world whenever
 * bounds or geometry are asked for. SetText and Awake both go through Rebuild, which lays the text
 * out, fills _mesh and hands the renderer a material that uses the mesh's glyph page.
 */
#include "engine/ui/text/text_3d.h"

#include "engine/assets/fields.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_materials.h"

namespace engine {

void Text3D::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Rebuild();
}

Bounds Text3D::WorldBounds() const {
    Bounds bounds;
    for (const UiVertex& vertex : _mesh.vertices) bounds.Add(GetNode().TransformPoint(Vec3(vertex.position, 0)));
    return bounds;
}

void Text3D::AppendGeometry(Geometry& geometry, const Quat&) const {
    const Vec3 normal = -GetNode().Forward();
    for (size_t i = 0; i < _mesh.vertices.size(); ++i) {
        const UiVertex& vertex = _mesh.vertices[i];
        // A letter that a tag has coloured keeps its colour and takes just the alpha of _color.
        const Color color = vertex.color * (vertex.hasOwnColor ? WHITE.WithAlpha(_color.a) : _color);
        geometry.vertices.push_back(
            {GetNode().TransformPoint(Vec3(vertex.position, 0)), normal, vertex.uv, color.Packed()});
        // The vertices come in fours, so a quad is closed after indices 3, 7, 11 and so on.
        if (i % 4 == 3) geometry.CloseQuad();
    }
}

void Text3D::Describe(Fields& fields) {
    fields("text", _text);
    fields("color", _color);
    _style.Describe(fields);
    _effects.Describe(fields);
}

void Text3D::Awake() {
    castsShadows = false;
    Rebuild();
}

void Text3D::Rebuild() {
    BuildTextMesh(LayOutText(StyledText::FromTagged(_text), _style, {}), _effects, _style.size, {}, _mesh);
    // A copy, so that setting the texture does not change the material that Letters() hands out.
    auto material = std::make_shared<Material>(*Use<UiMaterials>().Letters());
    material->SetMainTexture(_mesh.texture);
    SetMaterial(std::move(material));
}

}  // namespace engine

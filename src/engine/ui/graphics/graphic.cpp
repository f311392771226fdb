/*
 * Keeps a mesh for each graphic and rebuilds it on request, when it was marked stale or its
 * rectangle has changed. A rebuild runs BuildMesh first and then the enabled modifiers on the
 * node, which is why a modifier marks the graphic stale when it is switched on or off.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void UiMesh::AddQuad(const Rect& place, const Rect& uv, const UiVertex& style) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        UiVertex& vertex = vertices.emplace_back(style);
        vertex.position = place.Min() + place.Size() * corner;
        vertex.uv = uv.Min() + uv.Size() * corner;
    }
}

RectTransform& Graphic::GetRect() const {
    if (!_rect) _rect = &GetNode().GetOrAdd<RectTransform>();
    return *_rect;
}

void Graphic::SetNativeSize() {
    if (!MainTexture()) return;
    RectTransform& rect = GetRect();
    // The pivot picks the point between the anchors: for anchors at 0 and 1 and a pivot of 0.5,
    // both go to 0.5. Once they coincide, the size delta is the whole size.
    const Vec2 anchor = glm::mix(rect.AnchorMin(), rect.AnchorMax(), rect.Pivot());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(PreferredSize());
}

const UiMesh& Graphic::GetMesh() {
    const Rect rect = GetRect().LocalRect();
    if (!_meshIsStale && rect == _meshRect) return _mesh;
    _meshIsStale = false;
    _meshRect = rect;
    // Clearing keeps the allocated memory for the next build.
    _mesh.vertices.clear();
    _mesh.texture = MainTexture();
    BuildMesh(rect, _mesh);
    // Modifiers run in component order, each on the result of the one before.
    for (const auto& component : GetNode().Components()) {
        const auto* modifier = dynamic_cast<const MeshModifier*>(component.get());
        if (modifier && modifier->IsActiveAndEnabled()) modifier->ModifyMesh(*this, _mesh);
    }
    return _mesh;
}

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("material", _material);
    fields("takesPointer", _takesPointer);
}

void Graphic::Awake() {
    GetRect();
}

void Graphic::InvalidateContent() {
    InvalidateMesh();
    // A hidden graphic may never be drawn again, and must not keep its last picture in memory.
    _mesh.texture.reset();
    LayoutRule::Invalidate(GetNode());
}

void MeshModifier::InvalidateMesh() const {
    if (auto* graphic = GetNode().Get<Graphic>()) graphic->InvalidateMesh();
}

}  // namespace engine

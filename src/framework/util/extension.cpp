/*
 * Small setters for nodes and UI parts that change one part of a pose or colour and read the rest
 * back, so that it stays as it was.
 */
#include "framework/util/extension.h"

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"

namespace framework {

using namespace engine;

void TransformEx::Reset(NodeRef tran, bool worldPositionStay) {
    if (!tran) return;
    // Has to precede the change of parent, since the pose is relative to the old one. With
    // Keep::World the node then stays at the old parent's origin; with Keep::Local it lands at the
    // world's.
    tran->SetLocalPose(Vec3(), IDENTITY, tran->LocalScale());
    tran->SetParent(nullptr, worldPositionStay ? Keep::World : Keep::Local);
}

void TransformEx::ResetTranform(NodeRef tran) {
    if (tran) tran->ResetLocalPose();
}

void TransformEx::ResetRotation(NodeRef tran) {
    if (tran) tran->SetLocalRotation(IDENTITY);
}

void Extension::SetAlpha(Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

void Extension::Identity(Node* object) {
    if (!object) return;
    object->SetPosition(Vec3());
    object->SetRotation(IDENTITY);
    object->SetLocalScale(1);
}

void Extension::Identity(RectTransform* rect) {
    TransformEx::ResetTranform(rect);
}

void Extension::SetLocalPositionX(NodeRef tran, float x) {
    if (tran) tran->SetLocalPosition({x, tran->LocalPosition().y, tran->LocalPosition().z});
}

void Extension::SetAnchoredPositionX(RectTransform* rect, float x) {
    if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void Extension::SetAnchoredPositionY(RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

// Turns the offset from `point` and adds `point` back. For (3, 1) about (1, 0), the offset is (2,
// 1); a half turn makes it (-2, 1), which gives (-1, 1).
Vec2 Extension::V2RotateAround(const Vec2& origin, const Vec2& point, float angle) {
    return point + Vec2(Rotate(AngleAxis(angle, UP), Vec3(origin - point, 0)));
}

}  // namespace framework

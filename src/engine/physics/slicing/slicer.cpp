/*
 * Cuts an object by a world-space plane and builds a new node for each half. The plane is taken
 * into the mesh's own space, where CutMesh does the splitting, and the results are scaled back to
 * world units. The whole is hidden and destroyed last, since both pieces read its pose and
 * components. Every refusal comes before the first change to the scene.
 */
#include "engine/physics/slicing/slicer.h"

#include <glm/mat3x3.hpp>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/slicing/cut_face_mapper.h"
#include "engine/physics/slicing/mesh_cutter.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// For the pieces of an object that had no body.
constexpr float DENSITY = 0.25f;
constexpr float DRAG = 1;
constexpr float ANGULAR_DRAG = 0.5f;

CapPaint PaintOf(const Node& whole, const Vec3& normal) {
    const auto* mapper = whole.Get<CutFaceMapper>();
    if (!mapper) return {[](const Vec2& onFace, const Vec3&) { return onFace; }};
    const Quat toPlane = Inverse(LookRotation(normal));
    // The function holds on to the node and its mapper, so it must not outlive them; Slice uses it
    // only during the cut. Positions arrive in mesh space and are laid flat along the cut in world
    // units.
    const auto map = [mapper, &whole, toPlane](const Vec2& onFace, const Vec3& position) {
        return mapper->TextureCoordinate(onFace, Vec2(Rotate(toPlane, whole.TransformPoint(position))));
    };
    return {map, mapper->FaceColor()};
}

void AddRenderer(const SlicePiece& piece, const MeshRenderer& original) {
    auto& renderer = piece.node->Add<MeshRenderer>();
    renderer.SetMesh(piece.mesh);
    renderer.SetMaterial(original.GetMaterial());
    renderer.castsShadows = original.castsShadows;
    renderer.receivesShadows = original.receivesShadows;
}

void AddBody(const SlicePiece& piece, const Body* original) {
    auto& body = piece.node->Add<Body>();
    // The two percentages add up to 1, so the original mass is kept. Without a body, a volume of 8
    // weighs 2.
    body.SetMass(original ? original->Mass() * piece.percent : piece.volume * DENSITY);
    body.SetDrag(original ? original->Drag() : DRAG);
    body.SetAngularDrag(original ? original->AngularDrag() : ANGULAR_DRAG);
    if (original) body.SetVelocity(original->Velocity());
}

SlicePiece MakePiece(Node& whole, MeshHalf half, float percent, const Vec3& normal) {
    // A piece's position should say where it lies, however it has tumbled.
    for (Vec3& position : half.data.positions) position -= half.center;
    Node& node = Node::Create(whole.Name(), whole.Parent());
    node.SetLayer(whole.Layer());
    // Makes up for the shift of the vertices, so the piece stays in place. A centre of (1, 0, 0)
    // at scale 2 without rotation moves the node by (2, 0, 0).
    node.SetLocalPose(whole.LocalPosition() + Rotate(whole.LocalRotation(), half.center * whole.LocalScale()),
                      whole.LocalRotation(), whole.LocalScale());

    const Vec3 scale = whole.WorldScale();
    // A mirrored scale has a negative product: (2, 2, -1) still makes the volume four times as
    // large.
    const float volume = half.volume * std::abs(scale.x * scale.y * scale.z);
    const SlicePiece piece{&node, std::make_shared<Mesh>(std::move(half.data)), percent, volume, normal};
    AddRenderer(piece, *whole.Get<MeshRenderer>());
    AddBody(piece, whole.Get<Body>());
    node.Add<HullCollider>();
    node.Add<Slicer>();
    if (auto* mapper = whole.Get<CutFaceMapper>()) mapper->CopyTo(node);
    return piece;
}

}  // namespace

std::vector<SlicePiece> Slicer::Slice(const Vec3& normal, const Vec3& point) {
    Node& whole = GetNode();
    const auto* renderer = whole.Get<MeshRenderer>();
    if (_isCut || !renderer || !renderer->GetMesh() || !renderer->GetMesh()->IsDrawable()) return {};

    const Vec3 unitNormal = Normalized(normal);
    // A vector on the left multiplies by the transposed matrix, which carries a plane's normal
    // from world to local space even under uneven scale. The result may not have unit length, and
    // CutMesh normalizes it.
    auto halves = CutMesh(renderer->GetMesh()->Data(), unitNormal * glm::mat3(whole.WorldMatrix()),
                          whole.InverseTransformPoint(point), PaintOf(whole, unitNormal));
    if (!halves) return {};

    auto& [front, back] = *halves;
    const float share = front.volume / (front.volume + back.volume);
    std::vector pieces{MakePiece(whole, std::move(front), share, unitNormal),
                       MakePiece(whole, std::move(back), 1 - share, -unitNormal)};
    _isCut = true;
    whole.SetActive(false);
    whole.Destroy();
    return pieces;
}

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

// One side of a cut object.
struct SlicePiece {
    // A new node beside the cut one, with its name, layer, rotation and scale, and its origin in the middle of the
    // piece. It has a MeshRenderer with the same material, a HullCollider, a Body, a Slicer and the CutFaceMapper.
    Handle<Node> node;
    std::shared_ptr<Mesh> mesh;
    // Its share of the cut object's volume, from 0 to 1.
    float percent = 0;
    // In world units.
    float volume = 0;
    // Points from the plane to the side that the piece lies on.
    Vec3 normal;
};

// Cuts the closed mesh of its node's MeshRenderer in two. The pieces share the mass of the node's Body and keep its
// drag and velocity. Those of an object without a body are light, and damped so that they soon lie still.
class Slicer : public Component {
public:
    // The plane is in world space. Gives two pieces, first the one that the normal points to; this node is hidden at
    // once and destroyed with everything under it. A plane that misses or only grazes gives none and changes nothing.
    // A piece's mesh is freed with the piece.
    std::vector<SlicePiece> Slice(const Vec3& normal, const Vec3& point);

private:
    bool _isCut = false;
};

}  // namespace engine

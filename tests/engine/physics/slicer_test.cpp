/*
 * Cuts closed meshes with planes and checks the pieces by measuring them. Most cuts go through
 * CheckedSlice, which compares the volumes before and after and tests each piece for closedness
 * and for lying on its own side of the plane. The tests feed it repeated random cuts, planes that
 * only graze a shape and pieces that are cut again. Two tests call Slice directly: one for a mesh
 * with tiny gaps, one for what the pieces inherit from the whole.
 */
#include "engine/physics/slicing/slicer.h"

#include <algorithm>

#include "engine/base/random_source.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/slicing/cut_face_mapper.h"
#include "engine/render/renderer.h"
#include "support/checks/mesh_checks.h"

namespace test {
namespace {

using namespace engine;

const MeshData& MeshOf(const Node& node) {
    return node.Get<MeshRenderer>()->GetMesh()->Data();
}

// In the world.
double VolumeOf(const Node& node) {
    const MeshData& mesh = MeshOf(node);
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle. For a
    // closed mesh the parts outside it cancel, so the result does not depend on where the origin
    // lies; an open mesh would give a wrong sum.
    double volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t k) {
            return TransformVector(node.WorldMatrix(), mesh.positions[mesh.indices[i + k]]);
        };
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

// The area of the triangles that are wound against their normal, and so would be seen from the wrong side.
float BackwardArea(const MeshData& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
        // The cross product is twice the triangle's area along its winding. Its dot with the
        // normal is negative only if the two disagree, so min drops the triangles that are right
        // and the subtraction makes the rest count as positive.
        area -= std::min(0.0f, glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), mesh.normals[mesh.indices[i]]) / 2);
    }
    return area;
}

class SlicerTest : public PhysicsTest {
protected:
    // Cuts, and checks everything that must hold of any cut.
    static std::vector<SlicePiece> CheckedSlice(Node& node, const Vec3& normal, const Vec3& point) {
        // Measured first, because a cut that succeeds switches the node off.
        const double volume = VolumeOf(node);
        const std::vector<SlicePiece> pieces = node.Get<Slicer>()->Slice(normal, point);
        EXPECT_EQ(node.IsActiveSelf(), pieces.empty());
        if (pieces.empty()) return pieces;

        EXPECT_NEAR(VolumeOf(*pieces[0].node) + VolumeOf(*pieces[1].node), volume, volume * 1e-3);
        // The first piece is the one on the side that the normal points to; the tests rely on this
        // order when they read pieces[0].
        EXPECT_GT(glm::dot(pieces[0].normal, normal), 0);
        for (const SlicePiece& piece : pieces) {
            EXPECT_TRUE(piece.mesh->Data().IsValid());
            EXPECT_TRUE(IsClosed(piece.mesh->Data()));
            EXPECT_NEAR(piece.volume, VolumeOf(*piece.node), volume * 1e-3);
            EXPECT_NEAR(piece.percent, piece.volume / volume, 1e-3);
            float lowest = INFINITY;
            for (const Vec3& position : piece.mesh->Data().positions) {
                // A piece's normal points from the cut into the piece, so no corner may lie
                // noticeably below the plane along it.
                lowest = std::min(lowest, glm::dot(piece.node->TransformPoint(position) - point, piece.normal));
            }
            EXPECT_GT(lowest, -1e-3f);
        }
        return pieces;
    }

    // Its outline from the side is a T, which cannot be seen whole from its middle.
    static MeshData Mushroom() { return Lathe({{0, 0}, {0.2f, 0}, {0.2f, 3}, {2, 3}, {2, 3.3f}, {0, 3.5f}}, 10); }
};

TEST_F(SlicerTest, RepeatedCutsKeepTheVolumeAndLeaveClosedPieces) {
    RandomSource random(7);
    Node& parent = Node::Create("parent");
    // Together with the uneven scale of the prop below, the world volume is 1.5³ · 1 · 1.5 · 0.8 =
    // 4.05 times that of the mesh, so a cut that mixed up local and world space would show.
    parent.SetLocalPose({3, 1, -2}, Euler(0, 40, 0), Vec3(1.5f));
    // The outline climbs the outer wall, crosses the rim and comes down inside to a floor at 0.5,
    // so a cut through the pot can have a hole in its face.
    const MeshData pot = Lathe({{0, 0}, {1, 0}, {1.3f, 2}, {1, 2}, {0.8f, 0.5f}, {0, 0.5f}}, 9);
    for (const MeshData& mesh : {Block({2, 3, 4}), Ball(1.2f), Mushroom(), pot}) {
        Node& whole = AddProp("prop", ITEM, {}, mesh);
        whole.SetParent(&parent);
        whole.SetLocalPose({10, 0, 5}, Euler(20, 70, 10), {1, 1.5f, 0.8f});
        std::vector<Node*> parts{&whole};
        for (int round = 0; round < 6; ++round) {
            // The exchange empties the list, so the loop walks the old parts while the new ones
            // gather for the next round.
            for (Node* part : std::exchange(parts, {})) {
                const Vec3 middle = part->Get<MeshRenderer>()->WorldBounds().Center();
                const auto pieces = CheckedSlice(*part, random.OnUnitSphere(), middle);
                if (pieces.empty()) parts.push_back(part);
                for (const SlicePiece& piece : pieces) parts.push_back(piece.node);
            }
        }
        // If each plane cut its part in two, six rounds would leave 2⁶ = 64 parts. The limit
        // allows for a few that did not cut.
        EXPECT_GT(parts.size(), 50u);
    }
}

TEST_F(SlicerTest, GrazingPlanesCutCleanlyOrNotAtAll) {
    // The share is what the first piece must hold of the whole, with 0 for no cut. The block spans
    // 0 to 2 in height, so the plane at 1.98 takes 0.02 / 2 = 0.01, while the one just off the
    // corner would take a few ten-millionths and is refused.
    const struct {
        const char* name;
        MeshData mesh;
        Vec3 normal, point;
        float share;
    } cases[] = {
        {"a miss", Block(Vec3(2)), UP, {0, 5, 0}, 0},
        {"no normal", Block(Vec3(2)), {}, UP, 0},
        {"along the top", Block(Vec3(2)), UP, {0, 2, 0}, 0},
        {"along the bottom", Block(Vec3(2)), UP, {0, 0, 0}, 0},
        {"along an edge", Block(Vec3(2)), {1, 1, 0}, {1, 2, 0}, 0},
        {"off a corner", Block(Vec3(2)), {1, 1, 1}, {1, 1.99f, 1}, 0},
        {"a thin slice", Block(Vec3(2)), UP, {0, 1.98f, 0}, 0.01f},
        {"from edge to edge", Block(Vec3(2)), {1, 0, 1}, {}, 0.5f},
        {"through a ring of vertices", Ball(1), UP, UP, 0.5f},
        {"through both poles", Ball(1), RIGHT, {}, 0.5f},
        {"down a mushroom", Mushroom(), FORWARD, {}, 0.5f},
    };
    for (const auto& [name, mesh, normal, point, share] : cases) {
        SCOPED_TRACE(name);
        const auto pieces = CheckedSlice(AddProp("prop", ITEM, {}, mesh), normal, point);
        EXPECT_NEAR(pieces.empty() ? 0 : pieces[0].percent, share, 1e-4f);
        for (const SlicePiece& piece : pieces) {
            EXPECT_LT(BackwardArea(piece.mesh->Data()), 1e-4f);
            // The same plane now only touches the piece along its cut face, so it must not cut
            // again.
            EXPECT_TRUE(CheckedSlice(*piece.node, normal, point).empty());
        }
    }
}

TEST_F(SlicerTest, ASeamWithRoundingErrorsIsStillCapped) {
    RandomSource random(3);
    MeshData mesh = Ball(1);
    // The lathe gives each triangle its own corners, so moving each corner separately leaves
    // neighbours that no longer meet exactly, and the outline of the cut has small gaps. A cap
    // left out would throw off the volumes below.
    for (Vec3& position : mesh.positions) position += random.OnUnitSphere() * 1e-6f;
    Node& ball = AddProp("ball", ITEM, {}, mesh);
    const double volume = VolumeOf(ball);
    const auto pieces = ball.Get<Slicer>()->Slice({1, 0.3f, 0.2f}, {0.3f, 1, 0});
    ASSERT_EQ(pieces.size(), 2u);
    for (const SlicePiece& piece : pieces) EXPECT_NEAR(VolumeOf(*piece.node), piece.percent * volume, 1e-3);
}

TEST_F(SlicerTest, PiecesTakeOverFromTheWholeAndShowItsInsideInTheAtlas) {
    Handle<Node> whole = &Build(
        "{name: crate, layer: 10, Body: {mass: 8}, Slicer: {},"
        " CutFaceMapper: {inside: [0.5, 0, 0.5, 0.5], color: '#FF0000'}}");
    whole->Add<MeshRenderer>().SetMesh(std::make_shared<Mesh>(Block(Vec3(4))));
    whole->Get<CutFaceMapper>()->SetTarget({0.25f, 0.5f, 0.25f, 0.25f});
    const auto halves = whole->Get<Slicer>()->Slice(UP, {0, 3, 0});
    // The whole is already cut, so a second cut yields nothing.
    EXPECT_TRUE(whole->Get<Slicer>()->Slice(RIGHT, {}).empty());
    // The first cut leaves a top 1 high out of 4, with 2 of the mass of 8. Halving that gives a
    // piece of mass 1 that spans 0 to 2 in x and 3 to 4 in height, so its middle is at (1, 3.5,
    // 0).
    const auto quarters = halves.at(0).node->Get<Slicer>()->Slice(RIGHT, {});

    const Node& quarter = *quarters.at(0).node;
    EXPECT_EQ(quarter.Layer(), ITEM);
    EXPECT_LT(glm::distance(quarter.Position(), Vec3(1, 3.5f, 0)), 1e-4f);
    EXPECT_NEAR(quarter.Get<Body>()->Mass(), 1, 1e-4f);
    Bounds used;
    const MeshData& mesh = MeshOf(quarter);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // The piece lies on the +x side, so its newest cut face looks towards -x; the other
        // corners are passed over.
        if (mesh.normals[i].x > -0.9f) continue;
        used.Add(Vec3(mesh.uvs[i], 0));
        EXPECT_EQ(mesh.colors[i], (Color{1, 0, 0}).Packed());
    }
    // The inside rectangle is taken within the target: 0.25 + 0.5 · 0.25 = 0.375 in x and 0.5 + 0
    // in y, with sides of 0.5 · 0.25 = 0.125.
    EXPECT_TRUE(Approximately(used.min, {0.375f, 0.5f, 0}) && Approximately(used.max, {0.5f, 0.625f, 0}));
    // The whole lives on, switched off, until the next tick; then the handle turns empty.
    Tick();
    EXPECT_FALSE(whole);
}

}  // namespace
}  // namespace test

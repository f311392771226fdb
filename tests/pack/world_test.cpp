/*
 * Checks what recipes turn into in space: map layouts, ground meshes, lit pictures and props that
 * are cut. Most tests build a small recipe by hand and compare the result with figures that can be
 * worked out on paper. The last one walks through the list of cuttable props in the content, loads
 * each packed prefab and slices it twice.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/base/system/files.h"
#include "engine/physics/slicing/mesh_cutter.h"
#include "engine/physics/slicing/slicer.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "pack/maps/maps.h"
#include "pack/models/models.h"
#include "pack/photos/exposure.h"
#include "pack/text/yaml.h"
#include "support/checks/mesh_checks.h"
#include "support/fixtures/engine_test.h"
#include "support/source_folder.h"

namespace pack {
namespace {

using namespace engine;
using namespace game;

constexpr float RADIUS = 1.5f;

// The map reaches 30 to each side in x and 20 in z. Whatever an item is called, it gets the same
// kind with the same radius.
MapInfo LayOut(const std::string& recipe) {
    return LayOutMap(ParseYaml(recipe, "map"), {30, 20}, [](const Value&) { return ItemKind{7, RADIUS, true}; });
}

TEST(Maps, NothingTouchesAnotherItemAStartOrTheEdge) {
    const MapInfo map =
        LayOut("{rivals: 9, items: [{item: a, byStarts: [1, 0]}, {item: a, clusters: 6, size: 4, scale: [0.8, 1.4]}]}");
    ASSERT_EQ(map.robotPos.size(), 9u);
    // Nine rivals and the player make ten starts with one item each, and six clusters of four add
    // 24, which gives 34.
    ASSERT_EQ(map.items.size(), 34u);

    // Holds the starts and then each item once it has been checked, so every pair of items is
    // compared once. The starts are not compared with each other.
    std::vector<MapTransformInfo> earlier = map.robotPos;
    earlier.push_back(map.playerPos);
    for (const MapItemInfo& item : map.items) {
        const MapTransformInfo& pose = item.transformInfo;
        EXPECT_LT(std::abs(pose.pos.x) + RADIUS * pose.scale.x, 30);
        EXPECT_LT(std::abs(pose.pos.z) + RADIUS * pose.scale.x, 20);
        for (const MapTransformInfo& other : earlier) {
            // Items count as circles that grow with their scale: at 0.8 and 1.4 the centres must
            // be more than 1.5 * 2.2 = 3.3 apart.
            EXPECT_GT(glm::distance(pose.pos, other.pos), RADIUS * (pose.scale.x + other.scale.x));
        }
        earlier.push_back(pose);
    }
}

TEST(Maps, ARecipeThatCannotBeMetNamesItsLine) {
    for (const std::string entry : {"clusters: 900", "clusters: 1, outside: 2", "cluster: 1"}) {
        EXPECT_THAT([&] { LayOut("items:\n  - {item: a, " + entry + "}"); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("map:2")))
            << entry;
    }
}

TEST(Ground, EachStratumKeepsItsColourOnACutThroughTheMarks) {
    const auto ground = BuildMesh(ParseYaml(R"(
        - {box: [20, 1, 20], color: '#00FF00', at: [0, -0.5, 0]}
        - {box: [19, 3, 19], color: '#FF0000', at: [0, -2.49, 0]}
        - {disc: 1, color: '#0000FF', turn: [-90, 0, 0], at: [0.2, 0.01, -9], row: [7, 0, 0, 3]})",
                                            "ground"));
    const auto halves = CutMesh(ground->Data(), RIGHT, {}, {[](const Vec2&, const Vec3&) { return Vec2(); }});
    ASSERT_TRUE(halves);

    // The piece behind the plane, whose cut face looks towards +x.
    const MeshData& kept = halves->back().data;
    std::map<uint32_t, float> capAreas;
    for (size_t i = 0; i < kept.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return kept.positions[kept.indices[i + k]]; };
        // The x part of the cross product is twice the area as seen along x. Faces that look up,
        // down or sideways give zero and those towards -x a negative value, so only the cut face
        // passes the limit below.
        const float area = glm::cross(corner(1) - corner(0), corner(2) - corner(0)).x / 2;
        if (area > 1e-4f) capAreas[kept.colors[kept.indices[i]]] += area;
    }
    // The cut at x = 0 shows 20 * 1 of the green box and 19 * 3 = 57 of the red one. The boxes
    // overlap by 0.01, and the flat blue discs add no area of their own.
    EXPECT_THAT(capAreas,
                testing::UnorderedElementsAre(testing::Pair(Color{0, 1, 0}.Packed(), testing::FloatNear(20, 0.01f)),
                                              testing::Pair(Color{1, 0, 0}.Packed(), testing::FloatNear(57, 0.01f))));
}

TEST(Photos, TheNearestFaceIsSeenAndCastsAShadow) {
    const auto wall = [](float left, float z, const Vec3& shade) {
        return LitTriangle{{{{left, -9, z}, {left, 9, z}, {left + 9, 0, z}}}, shade, {0, 0, 1}};
    };
    // Both look along +z, the sun from the right.
    Mat4 slanted(1);
    // In the sun's view x becomes x + z, so the wall at depth 0.5 moves right by 0.5 while the one
    // at depth 0 stays.
    slanted[2].x = 1;
    const Picture picture =
        Expose({wall(0.5f, 0, {1, 0, 0}), wall(-0.5f, 0.5f, {0, 1, 0})},
               {.width = 4, .height = 1, .cameraProjection = Mat4(1), .sunProjection = slanted, .sky = {}});
    // The pixel centres are at x = -0.75, -0.25, 0.25 and 0.75. The first meets no wall. The
    // second and third meet the green one, which the sun sees at 0.25 and 0.75; the red wall
    // starts at 0.5, so only the third is in shadow and lacks the blue sunlight. The fourth meets
    // the red wall, which is nearer.
    EXPECT_EQ(picture.At(0, 0), BLACK);
    EXPECT_EQ(picture.At(1, 0), (Color{0, 1, 1}));
    EXPECT_EQ(picture.At(2, 0), (Color{0, 1, 0}));
    EXPECT_EQ(picture.At(3, 0), (Color{1, 0, 1}));
}

using CuttableProps = test::EngineTest;

// In a match a prop is cut, and its halves once more, along any plane through it.
TEST_F(CuttableProps, EachFallsIntoClosedPiecesThatShareItsVolume) {
    const Bytes file = ReadFile(test::SourcePath("content/models/props/cuttable.yaml")).value();
    const Value document = ParseYaml(AsText(file), "cuttable");
    // Without a least number, an empty list would let the loop pass with nothing checked.
    ASSERT_GE(document["models"].AsMap().size(), 20u);
    for (const auto& [name, model] : document["models"].AsMap()) {
        Node& prop = LoadBuiltIn<Prefab>("data/models/props/" + name + ".prefab")->Instantiate(nullptr);
        const Vec3 middle = prop.Get<MeshRenderer>()->WorldBounds().Center();
        std::vector<SlicePiece> halves = prop.GetOrAdd<Slicer>().Slice(Normalized(Vec3(1, 0.3f, 0.2f)), middle);
        ASSERT_EQ(halves.size(), 2u) << name;
        float share = 0;
        for (const SlicePiece& half : halves) {
            const Vec3 centre = half.node->Get<MeshRenderer>()->WorldBounds().Center();
            // The half must already carry a Slicer from the first cut; none is added here.
            const std::vector<SlicePiece> quarters =
                half.node->Get<Slicer>()->Slice(Normalized(Vec3(0, 1, -0.4f)), centre);
            EXPECT_EQ(quarters.size(), 2u) << name;
            for (const SlicePiece& quarter : quarters) {
                EXPECT_TRUE(test::IsClosed(quarter.mesh->Data())) << name;
                EXPECT_GT(quarter.percent, 0.02f) << name;
                // A quarter's percent is its share of the half, so the two are multiplied: halves
                // of 0.6 and 0.4, each cut evenly, give 0.3 + 0.3 + 0.2 + 0.2 = 1.
                share += half.percent * quarter.percent;
            }
        }
        EXPECT_NEAR(share, 1, 0.01f) << name;
    }
}

}  // namespace
}  // namespace pack

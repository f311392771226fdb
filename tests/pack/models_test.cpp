/*
 * Builds models from one-line part descriptions and checks their geometry: closed surfaces,
 * volumes, colours, bones and the coarser twins. It then packs small models from a temporary
 * content folder to see the budgets enforced. The geometry tests share a helper that wraps a part
 * in a one-item list, while the budget test goes through files and the packer, as the error must
 * name the file and line.
 */
#include "pack/models/models.h"

#include <gmock/gmock.h>

#include "engine/base/system/files.h"
#include "engine/render/mesh.h"
#include "pack/models/parts.h"
#include "pack/models/shapes.h"
#include "pack/packer.h"
#include "pack/text/yaml.h"
#include "support/checks/mesh_checks.h"
#include "support/fixtures/engine_test.h"
#include "support/source_folder.h"

namespace pack {
namespace {

using namespace engine;

Value Parts(const std::string& part) {
    return ParseYaml("- {color: '#FFFFFF', " + part + "}", "model");
}

TEST(Models, EveryShapeIsClosedAndFacesOutwards) {
    // The volumes follow from the facets, not from ideal round shapes. A cylinder of radius 1 with
    // 4 sides has a square base of area 2, so a height of 2 gives 4. Copies add up: a mirrored box
    // of 8 gives 16, and a ring of three gives 24.
    const std::pair<std::string, float> volumes[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1", 7.88f},
        {"box: [2, 3, 2], taper: 0", 4},
        {"box: 2, scale: [-1, 1, 1], at: [5, 0, 0], mirror: x", 16},
        {"box: 2, jitter: 0.01, at: [0, 0, 5], ring: 3", 24},
        {"sphere: 1, sides: 48, rings: 24", 4.19f},
        {"dome: [1, 2, 1], sides: 48, rings: 12, arc: [0, 90]", 1.05f},
        {"cylinder: [1, 2], sides: 4", 4},
        {"cone: [1, 3], sides: 4", 2},
        {"lathe: [[1, 0], [2, 0], [2, 1], [1, 1]], hollow: true, sides: 4", 6},
        {"torus: [2, 1], sides: 48, arc: [0, 180]", 12.57f},
        {"tube: [[0, 0, 0, 1], [0, 0, -2, 1], [0, 0, -5, 0]], sides: 4", 6},
        {"extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2", 6},
        {"extrude: [[1, 0], [1, 2]], symmetric: true, depth: 2, bevel: 0.5", 4.67f},
        {"star: [2, 1], points: 2, depth: 3, peak: 0", 4},
    };
    for (const auto& [part, volume] : volumes) {
        EXPECT_TRUE(test::IsClosed(BuildMesh(Parts(part))->Data())) << part;
        // The 2% allows for facets that cut inside a curve, and for bevels and jitter; for a
        // volume of 6 it is 0.12.
        EXPECT_NEAR(Volume(BuildParts(Parts(part))), volume, volume * 0.02f) << part;
    }
}

TEST(Models, AGroupColoursOnlyWhatHasNoColourAndMirrorsBones) {
    const Solid solid = BuildParts(Parts(
        "bone: hand_R, mirror: x, parts: [{lathe: [[1, 0], [1, 1], [1, 2]], bands: ['#FF0000', ~], at: [3, 0, 0]}]"));
    // Three profile points make two bands: the lower one is red, and the upper one has no colour
    // and takes the group's white. The lathe spans x from 2 to 4 and its mirror image -4 to -2, so
    // the sign of a face's centre tells which hand it must follow.
    for (const Face& face : solid) {
        EXPECT_EQ(face.color, (face.Center().y < 1 ? Color{1, 0, 0} : WHITE));
        EXPECT_EQ(face.bone, face.Center().x > 0 ? "hand_R" : "hand_L");
    }
}

TEST(Models, ACoarseTwinHasFewerSidesAndRingsAndStaysClosed) {
    // The flag tells whether coarsening must save triangles. It is false where nothing can go: a
    // box has no round sides, and a sphere of 3 sides and 2 rings is already minimal.
    const std::pair<std::string, bool> parts[] = {
        {"sphere: 1, sides: 12, rings: 7", true},
        {"dome: 1", true},
        {"cylinder: [1, 2], stripes: ['#FF0000', ~]", true},
        {"torus: [2, 1]", true},
        {"tube: [[0, 0, 0, 1], [0, 0, -2, 1], [0, 0, -4, 0.5]], smooth: 3", true},
        {"parts: [{disc: 1, depth: 1}, {box: 1}]", true},
        {"sphere: 1, sides: 3, rings: 2", false},
        {"cone: [1, 2], arc: [0, 90]", false},
        {"box: [1, 2, 3]", false},
    };
    for (const auto& [part, isFewer] : parts) {
        const auto full = BuildMesh(Parts(part)), coarse = BuildMesh(Coarsened(Parts(part)));
        EXPECT_TRUE(test::IsClosed(coarse->Data())) << part;
        EXPECT_EQ(coarse->TriangleCount() < full->TriangleCount(), isFewer) << part;
        // Where no saving is expected, the check above still allows more triangles; together with
        // this one it demands equal counts.
        EXPECT_LE(coarse->TriangleCount(), full->TriangleCount()) << part;
    }
    // Stripes still alternate all round.
    const Solid striped = BuildParts(Coarsened(Parts("cylinder: [1, 2], sides: 8, stripes: ['#FF0000', ~]")));
    const auto red = std::ranges::count(striped, Color{1, 0, 0}, [](const Face& face) { return *face.color; });
    // Two colours share the faces equally only if the side count is even; with 5 sides one colour
    // would get 3 and the other 2.
    EXPECT_EQ(red * 2, std::ssize(striped));
    EXPECT_LT(striped.size(), BuildParts(Parts("cylinder: [1, 2], sides: 8")).size());
}

TEST(Models, MistakesNameTheirLine) {
    // In turn: a setting that the shape doesn't take, no shape at all, too few sides, an unknown
    // axis, and nine copies that can't keep 5 apart within 1.
    for (const char* part : {"box: 1, sides: 3", "at: [0, 0, 0]", "sphere: 1, sides: 2", "box: 1, mirror: w",
                             "box: 1, scatter: {count: 9, within: 1, apart: 5}"}) {
        EXPECT_THAT([&] { BuildMesh(Parts(part)); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("model:1")))
            << part;
    }
}

using ModelLimits = test::EngineTest;

// A match draws dozens of characters and hundreds of props, so their budgets stop the build.
TEST_F(ModelLimits, ACharacterWithASecondMeshOrAHeavyPropFailsAtItsModel) {
    const struct {
        const char* kind;
        const char* model;
        // An empty message marks a model that must pack. A second mesh is refused for a character
        // but accepted for a prop, so the last case guards against too strict a rule.
        const char* message;
    } cases[] = {
        {"characters", "{parts: [{box: 1, color: $white}], children: [{name: cap, parts: [{box: 1, color: $white}]}]}",
         "2 meshes"},
        {"characters", "{parts: [{sphere: 1, sides: 40, rings: 20, color: $white}]}",
         "triangles; characters stay under 1500"},
        {"props", "{parts: [{sphere: 1, sides: 20, rings: 10, color: $white}]}", "triangles; props stay under 300"},
        {"props", "{parts: [{box: 1, color: $white}], children: [{name: lid, parts: [{box: 1, color: $white}]}]}", ""},
    };
    for (const auto& each : cases) {
        const TemporaryFolder content;
        // A failed assertion in here leaves only the lambda, so the case itself goes on and fails
        // again below.
        const auto write = [&](const std::string& file, const std::string& text) {
            ASSERT_TRUE(WriteFile(JoinPath(content.Path(), file), AsBytes(text))) << file;
        };
        // The models name their colour as $white, which has to be defined before they are packed.
        write("palette.yaml", "constants: {white: '#FFFFFF'}\n");
        // The probe lands on the second line of its file, and the expected error position relies
        // on that.
        write(fmt::format("models/{}/probe.yaml", each.kind), fmt::format("models:\n  probe: {}\n", each.model));
        Packer packer{{.content = content.Path(), .output = dataFolder.Path()}};
        if (*each.message == 0) {
            EXPECT_NO_THROW(PackModels(packer)) << each.model;
        } else {
            EXPECT_THAT([&] { PackModels(packer); },
                        testing::ThrowsMessage<FormatError>(testing::AllOf(
                            testing::StartsWith(fmt::format("content/models/{}/probe.yaml:2", each.kind)),
                            testing::HasSubstr(each.message))))
                << each.model;
        }
    }
}

}  // namespace
}  // namespace pack

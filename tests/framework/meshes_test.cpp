/*
 * Checks two kinds of meshes made at run time. The combiner packs the textures of many items into
 * shared atlases, gives the items changed coordinates and restores their own look on release. The
 * tests compare colours through each item's current mesh and texture, so it does not matter where
 * a tile lies. The circle mesh is checked by its corners and its signed area.
 */
#include <gmock/gmock.h>

#include "engine/physics/slicing/cut_face_mapper.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "framework/meshes/dynamic_combiner.h"
#include "framework/meshes/procedural_mesh.h"
#include "support/fixtures/engine_test.h"

namespace framework {
namespace {

using namespace engine;
using testing::ElementsAre;

class MeshesTest : public test::EngineTest {
protected:
    std::shared_ptr<Material> Painted(int side, const Color& color) {
        auto material = std::make_shared<Material>(shader);
        material->SetMainTexture(std::make_shared<Texture>(Picture(side, side, color)));
        return material;
    }

    MeshRenderer& AddItem(std::shared_ptr<Material> material) {
        auto& renderer = items.emplace_back(&Node::Create("item"))->Add<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterial(std::move(material));
        return renderer;
    }

    // Records the key of each atlas material that is asked for, so a test can tell how many were
    // made and in which order.
    DynamicCombiner::Textures Combine() {
        return DynamicCombiner::Combine(items, [this](int key, const std::shared_ptr<Material>& baseMat) {
            keys.push_back(key);
            return std::make_shared<Material>(*baseMat);
        });
    }

    static Color Sample(const MeshRenderer& renderer, const Vec2& uv) {
        const Texture& texture = *renderer.GetMaterial()->MainTexture();
        const Vec2 texel = uv * texture.Size();
        return texture.GetPicture().At(FloorToInt(texel.x), FloorToInt(texel.y));
    }

    std::shared_ptr<Shader> shader = std::make_shared<Shader>();
    // All items share this mesh, so the combiner may not write new coordinates into it. The point
    // at 0.9 lies off the centre, at texel 115 of 128, and would show a tile that is shifted or
    // scaled wrongly.
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(MeshData{.positions = {Vec3()}, .uvs = {{0.9f, 0.9f}}});
    std::vector<Handle<Node>> items;
    std::vector<int> keys;
};

TEST_F(MeshesTest, CombinedItemsKeepTheirColoursAndGetTheirOwnLookBack) {
    // Puts the index into two colour bytes, so that no two items look alike: 255 gives (255, 0)
    // and 256 gives (0, 1).
    const auto shade = [](int i) { return Color::FromBytes(i % 256, i / 256, 0); };
    // One more than the 256 tiles of an atlas, so the last item opens a second atlas.
    for (int i = 0; i < 257; ++i) AddItem(Painted(128, shade(i)));
    // Shares its material with item 20 and must therefore show the same tile.
    MeshRenderer& twin = AddItem(items[20]->Get<MeshRenderer>()->GetMaterial());
    const auto& mapper = twin.GetNode().Add<CutFaceMapper>();
    const MeshRenderer& large = AddItem(Painted(256, BLACK));
    // A texture of this size is not combined: the item keeps its mesh.
    const MeshRenderer& odd = AddItem(Painted(64, BLACK));
    AddItem(std::make_shared<Material>(shader));

    // The second round proves that a release leaves the items fit to be combined again.
    for (int round = 0; round < 2; ++round) {
        DynamicCombiner::Textures atlases = Combine();
        // Two atlases for the small tiles and one for the large. Emptying the list lets the second
        // round show that the keys start again at -1.
        EXPECT_THAT(std::exchange(keys, {}), ElementsAre(-1, -2, -3));
        for (int i = 0; i < 257; ++i) {
            const auto& renderer = *items[i]->Get<MeshRenderer>();
            ASSERT_EQ(renderer.GetMaterial()->MainTexture(), atlases[i / 256]);
            ASSERT_EQ(Sample(renderer, renderer.GetMesh()->Data().uvs[0]), shade(i));
        }
        // A cut face takes its colour through the mapper, which has to follow the item into the
        // atlas.
        EXPECT_EQ(Sample(twin, mapper.TextureCoordinate(Vec2(0.5f), {})), shade(20));
        EXPECT_EQ(large.GetMaterial()->MainTexture(), atlases[2]);
        EXPECT_EQ(odd.GetMesh(), mesh);
        // As the renderer lets the pixels go once they are on the card: they are put together again when asked for.
        atlases[0]->ForgetPixels();
        const auto& last = *items[255]->Get<MeshRenderer>();
        EXPECT_EQ(Sample(last, last.GetMesh()->Data().uvs[0]), shade(255));

        DynamicCombiner::ReleaseTexture(atlases);
        EXPECT_TRUE(atlases.empty());
        EXPECT_EQ(twin.GetMesh(), mesh);
    }
    EXPECT_TRUE(log.Contains("the texture is null"));
}

TEST_F(MeshesTest, TheRingFacesUpAndOnlyFollowsItsInnerRadius) {
    Node& node = Node::Create("ring");
    auto& ring = node.Add<ProceduralCircleMesh>();
    ring.InitMesh(nullptr, 4, WHITE, BLACK);
    ring.UpdateRadius(2, 3);
    // The inner radius is unchanged, so this call does nothing and the outer radius stays 3.
    ring.UpdateRadius(2, 9);

    const MeshData& data = node.Get<MeshRenderer>()->GetMesh()->Data();
    ASSERT_TRUE(data.IsValid());
    ASSERT_EQ(data.indices.size(), 36u);
    EXPECT_TRUE(Approximately(data.positions[4], Vec3(3, 0, 0)));
    EXPECT_EQ(data.colors[4], BLACK.Packed());
    float area = 0;
    for (size_t i = 0; i < data.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return data.positions[data.indices[i + n]]; };
        // The y part of the cross product is twice the area, positive for a triangle that faces
        // up; one facing down would be subtracted.
        area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    // With four segments the outline is a square with its corners at radius 3, and its area is 2 *
    // 3 * 3 = 18. The part inside the inner radius is covered too.
    EXPECT_NEAR(area, 18, 0.001);
}

}  // namespace
}  // namespace framework

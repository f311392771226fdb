/*
 * Checks the data that rendering rests on without looking at pixels: camera and shadow matrices,
 * stored pictures and meshes, material fingerprints, skinned vertices, and the index lists and
 * batches made for drawing. Expected values are computed separately from the same inputs or
 * written out by hand. Content enters either as scene text through Build or as fields that are
 * written and read back, and faulty content must end in a FormatError.
 */
#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/shadow_fit.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "shapes.h"
#include "support/fixtures/engine_test.h"

namespace test {
namespace {

using namespace engine;
using Render = EngineTest;

constexpr Color RED{1, 0, 0, 1};

TEST_F(Render, CameraConversionsAgreeWithWhatIsDrawn) {
    // The first camera has a scaled and turned node, and the second fills just part of the screen,
    // so neither the scale nor the viewport can be ignored unnoticed.
    for (const char* yaml : {"{position: [3, 37, -38], rotation: [40, 10, 0], scale: 5, Camera: {fieldOfView: 40}}",
                             "{position: [0, 0, -9], Camera: {orthographic: true, viewport: [0.5, 0, 0.5, 0.25]}}"}) {
        SCOPED_TRACE(yaml);
        const Camera& camera = *Build(yaml).Get<Camera>();
        const Vec3 world(2, 1, 4);
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(world, 1);
        // Dividing by w gives -1 to 1, which is then mapped to 0 to 1 within the camera's view.
        const Vec2 drawn = Vec2(clip) / clip.w * 0.5f + 0.5f;
        const Vec3 screen = camera.WorldToScreenPoint(world);
        // For the second camera the middle of the view, (0.5, 0.5), lands at (0.75, 0.125) of the
        // screen.
        const Vec2 expected = (camera.viewport.Min() + drawn * camera.viewport.Size()) * Screen::Size();
        EXPECT_LT(glm::distance(Vec2(screen), expected), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 0.001f);
        const Camera::Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(Angle(ray.direction, world - ray.origin), 0.05f);
        // A perspective projection has w = 0 at the camera's own position, and the division must
        // still give a finite number.
        EXPECT_TRUE(std::isfinite(camera.WorldToViewportPoint(camera.GetNode().Position()).x));
    }
}

TEST_F(Render, TheMainCameraIsTheFirstEnabledOneSoMarked) {
    Build("{Camera: {layers: [5]}}");
    Node& main = Build("{Camera: {isMain: true, exceptLayers: [0, 31]}}");
    ASSERT_EQ(Camera::Main(), main.Get<Camera>());
    // Bits 0 and 31 are cleared from a full mask of 32 bits.
    EXPECT_EQ(Camera::Main()->layerMask, 0x7FFFFFFEu);
    main.SetActive(false);
    // The camera that is still enabled carries no mark, so it does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Render, TheShadowMapCoversTheViewAndMovesInWholeTexels) {
    const Vec3 sun = Rotate(Euler(60, 80, 0), FORWARD);
    constexpr int SIZE = 1024;
    Node& node = Build("{position: [0, 50, -40], rotation: [50, 0, 0], Camera: {fieldOfView: 62}}");
    const Camera& camera = *node.Get<Camera>();
    const ShadowFit before(camera, sun, SIZE);
    // The upper corners stop at 0.9 of the height, so the topmost strip of the view is not
    // required to be covered.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 0.9f), Vec2(1, 0.9f)}) {
        const Camera::Ray ray = camera.ScreenPointToRay(corner * Screen::Size());
        // Follows the ray to the plane y = 0. The factor is positive because the camera is above
        // the ground and looks down.
        const Vec3 ground = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
        const Vec3 inMap = glm::abs(TransformPoint(before.viewProjection, ground));
        // A point is inside the map while each coordinate lies between -1 and 1, depth included.
        EXPECT_LT(std::max({inMap.x, inMap.y, inMap.z}), 1);
    }

    node.SetPosition(node.Position() + Vec3(1.234f, 0, 0.567f));
    const ShadowFit after(camera, sun, SIZE);
    // The last column is where the world's origin lands in the map. The map's width of 2 units
    // holds SIZE texels, so a factor of 512 turns the shift into texels.
    const Vec2 moved = Vec2(after.viewProjection[3] - before.viewProjection[3]) * (SIZE / 2.0f);
    // Without a real shift, the check for whole texels would pass on zero.
    EXPECT_GT(glm::length(moved), 1);
    EXPECT_LT(glm::distance(moved, glm::round(moved)), 0.02f);
}

TEST_F(Render, PicturesSurviveAFileAndABundle) {
    Picture picture(5, 3, RED.WithAlpha(0.2f));
    // The pasted square covers columns 3 to 6 and rows -3 to 0, so just (3, 0) and (4, 0) lie
    // inside and the rest has to be cut off.
    picture.Paste(Picture(4, 4, WHITE), 3, -3);
    EXPECT_EQ(picture.At(3, 0), WHITE);
    EXPECT_EQ(picture.At(2, 0), picture.At(4, 1));

    Bytes png = picture.EncodePng();
    EXPECT_EQ(Picture::Decode(png).value().pixels, picture.pixels);
    png.resize(png.size() / 2);
    EXPECT_FALSE(Picture::Decode(png));
    EXPECT_FALSE(Picture::Decode({}));

    Texture texture(picture), loaded;
    Value stored = Fields::Write(texture);
    Fields::Read(loaded, stored);
    EXPECT_EQ(loaded.GetPicture().pixels, picture.pixels);
    // A loaded texture unpacks its pixels again after giving them up; one changed in code keeps the change.
    loaded.ForgetPixels();
    EXPECT_EQ(loaded.GetPicture().pixels, picture.pixels);
    loaded.Paste(Picture(1, 1, WHITE), 0, 0);
    loaded.ForgetPixels();
    EXPECT_EQ(loaded.GetPicture().At(0, 0), WHITE);
    // A texture made afresh from the same picture must store the same bytes, so what is written
    // follows the change and not the data once loaded.
    Texture pasted(loaded.GetPicture());
    EXPECT_EQ(Fields::Write(loaded)["pixels"].AsBlob(), Fields::Write(pasted)["pixels"].AsBlob());

    // The shortening is done on a copy, so that the wrong height below is the sole fault in its
    // own case.
    Value cut = stored;
    Bytes pixels = cut["pixels"].AsBlob();
    pixels.pop_back();
    cut.Set("pixels", pixels);
    EXPECT_THROW(Fields::Read(loaded, cut), FormatError);
    // The pixels were stored for 3 rows and cannot fill 4.
    stored.Set("height", 4);
    EXPECT_THROW(Fields::Read(loaded, stored), FormatError);
}

TEST_F(Render, AMeshThatWouldBeReadOutOfRangeIsNeitherLoadedNorDrawn) {
    // The cube has 24 vertices, so 24 is the first index out of range. The other faults leave 23
    // normals for 24 positions, and skin entries without a bind pose to refer to.
    const std::function<void(MeshData&)> faults[] = {
        [](MeshData& mesh) { mesh.indices[0] = 24; },
        [](MeshData& mesh) { mesh.normals.pop_back(); },
        [](MeshData& mesh) { mesh.skin.resize(mesh.positions.size()); },
    };
    for (const auto& fault : faults) {
        Mesh mesh(Cube()), loaded;
        ASSERT_TRUE(mesh.IsDrawable());
        // The mesh has already been found drawable, so an answer remembered from before the edit
        // would fail the next check.
        fault(mesh.Edit());
        EXPECT_FALSE(mesh.IsDrawable());
        EXPECT_THROW(Fields::Read(loaded, Fields::Write(mesh)), FormatError);
    }
}

TEST_F(Render, MaterialsAreAlikeByTheirContents) {
    Material a(Shader::Find("Zelth/Zelth_Texture_Color")), b(a.GetShader());
    EXPECT_EQ(a.GetColor("_Color"), WHITE);
    a.SetColor("_Color", RED);
    a.SetFloat("_Gloss", 1);
    b.SetFloat("_Gloss", 1);
    EXPECT_NE(a.Fingerprint(), b.Fingerprint());
    // Both now hold the same values, set in opposite orders, and the order must not count.
    b.SetColor("_Color", RED);
    EXPECT_EQ(a.Fingerprint(), b.Fingerprint());
    b.SetMainTexture(std::make_shared<Texture>());
    EXPECT_NE(a.Fingerprint(), b.Fingerprint());
}

TEST_F(Render, MistakesInContentAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"{MeshRenderer: {material: {shader: Nowhere}}}", "no such shader"},
        {"{MeshRenderer: {material: {shader: Anvil/Ground, values: {_Colour: 1}}}}", "no value '_Colour'"},
        {"{MeshRenderer: {material: {shader: Anvil/Flat, textures: {_MainTex: mat/Sky}}}}", "no such texture"},
        {"{Camera: {layers: [32]}}", "from 0 to 31"},
        {"{ParticleSystem: {rate: 5}}", "needs a duration"},
        {"{ParticleSystem: {sizeOverLife: {0.5: 1, 0.2: 0}}}", "times that rise"},
    };
    for (const auto& [yaml, message] : cases) {
        // The text is matched as well as the type, since each case throws the same type and could
        // otherwise pass through an unrelated mistake.
        EXPECT_THAT([&] { Build(yaml); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(message)));
    }
}

TEST_F(Render, SkinnedVerticesFollowTheirBones) {
    Node& body = Build("{position: [10, 0, 0], children: [{name: hip}, {name: hand, position: [0, 2, 0]}]}");
    const auto mesh = std::make_shared<Mesh>(MeshData{
        .positions = {{1, 0, 0}, {1, 2, 0}, {0, 2, 0}},
        .skin = {{{0}}, {{1}}, {{0, 1}, {0.5f, 0.5f}}},
        .indices = {0, 1, 2},
        .bindPoses = {Mat4(1), Compose({0, -2, 0}, IDENTITY, Vec3(1))},
    });
    auto& skin = body.Add<SkinnedMeshRenderer>();
    skin.SetMesh(mesh);
    skin.SetBones({body.Find("hip"), body.Find("hand")});
    body.Find("hand")->SetLocalPose({0, 6, 0}, Euler(0, 90, 0), Vec3(1));

    // A clone must follow its own bones and not these.
    const auto& clone = *body.Clone().Get<SkinnedMeshRenderer>();
    // Puts the original hand back at height 2. A clone tied to it would give 2 for the second
    // vertex instead of 6.
    body.Find("hand")->ResetLocalPose();
    Geometry geometry;
    clone.AppendGeometry(geometry, IDENTITY);
    // The body adds 10 to x. The second vertex becomes (1, 0, 0) under its bind pose, turns to (0,
    // 0, -1) and rises by 6. The third is halfway between the hip's (10, 2, 0) and the hand's (10,
    // 6, 0).
    const Vec3 expected[] = {{11, 0, 0}, {10, 6, -1}, {10, 4, 0}};
    for (int i = 0; i < 3; ++i) EXPECT_LT(glm::distance(geometry.vertices.at(i).position, expected[i]), 0.001f);
    EXPECT_GT(clone.WorldBounds().max.y, 5.99f);
}

// Each triangle twice, once for each side, of which the view sees one.
MeshData BothSides(std::vector<Vec3> positions) {
    MeshData mesh{.positions = std::move(positions), .skin = {}, .bindPoses = {Mat4(1)}};
    mesh.skin.resize(mesh.positions.size());
    // Adding 2 on the left avoids an unsigned underflow on an empty list, and leftover positions
    // that make no whole triangle are passed over. The second three indices swap two corners,
    // which reverses the winding.
    for (uint32_t i = 0; i + 2 < mesh.positions.size(); i += 3)
        mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 1});
    return mesh;
}

TEST_F(Render, BackFacesAreLeftOutAndWhatIsSmallOrOnlyAShadowTakesTheCoarseShape) {
    // The far plane lies beyond the farthest case, about 1010 away, so the figure there is small
    // but not out of view.
    const Camera& camera = *Build("{position: [0, 0, -10], Camera: {fieldOfView: 40, farPlane: 2000}}").Get<Camera>();
    const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const DrawList::View view{viewProjection, camera.GetNode().Position(), camera.GetNode().Rotation(), ~0u,
                              viewProjection};
    Node& figure = Build("{}");
    auto& skin = figure.Add<SkinnedMeshRenderer>();
    skin.SetMaterial(std::make_shared<Material>(Shader::Find("Dawnmoth/Dawnmoth_StandardPBR01")));
    const auto full =
        std::make_shared<Mesh>(BothSides({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {0, 0, 0}, {2, 2, 0}, {2, 0, 0}}));
    const auto coarse = std::make_shared<Mesh>(BothSides({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}));

    struct Case {
        float distance;
        bool hasTwin;
        size_t seen, casting;
    };
    // The full shape has 12 indices and the coarse one 6, and one side is half of that. Near by,
    // the view takes 6 of the full shape while the shadow takes 3 of the coarse one. Far off both
    // take 3, and without a twin both stay with 6.
    const Case cases[] = {{0, true, 6, 3}, {1000, true, 3, 3}, {1000, false, 6, 6}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.distance);
        // Setting the mesh must also drop the coarse one from the round before, since the last
        // case expects none.
        skin.SetMesh(full);
        if (test.hasTwin) skin.SetCoarseMesh(coarse);
        figure.SetPosition({-1, -1, test.distance});
        DrawList list;
        list.Build(Drawable::Gather(), view);
        ASSERT_EQ(list.ShadowCalls().size(), 1u);
        // The shadow's indices follow the rest.
        EXPECT_EQ(list.ShadowCalls().front().count, test.casting);
        EXPECT_EQ(list.Stream().indices.size(), test.seen + test.casting);
    }

    // Nothing is left out of what is drawn from both sides.
    skin.SetMaterial(std::make_shared<Material>(Shader::Find("Zelth/Zelth_Color_Alpha_NoZWrite")));
    figure.SetPosition({-1, -1, 0});
    DrawList list;
    list.Build(Drawable::Gather(), view);
    EXPECT_EQ(list.Stream().indices.size(), 12u);
    EXPECT_THAT(list.ShadowCalls(), testing::IsEmpty());
}

TEST_F(Render, TheBatcherJoinsPiecesOnlyWhereTheOrderCannotShow) {
    const auto panel = std::make_shared<Texture>(), letters = std::make_shared<Texture>();
    Batcher batcher({0, 0, 100, 100});
    const auto add = [&batcher](float x, const std::shared_ptr<Texture>& texture) {
        const Vertex2D quad[] = {{{x, 0}}, {{x, 9}}, {{x + 9, 9}}, {{x + 9, 0}}};
        batcher.AddQuads(quad, texture);
    };
    // The quads are 9 wide, so those at 0, 20 and 40 do not touch and each texture can gather its
    // own into one batch. The pair at 200 is outside the clip of 100 and adds nothing.
    for (const float x : {0, 20, 40, 200}) {
        add(x, panel);
        add(x, letters);
    }
    ASSERT_EQ(batcher.Batches().size(), 2u);
    // Three quads of six indices each.
    EXPECT_EQ(batcher.Batches()[1].indices.size(), 18u);

    // Covers 25 to 34 and so overlaps the letters at 20 to 29. Joining the first batch would draw
    // it beneath them, so it needs a batch of its own.
    add(25, panel);
    EXPECT_EQ(batcher.Batches().size(), 3u);
    batcher.SetClip(Rect{50, 0, 50, 50});
    // Lies wholly to the left of the new clip and must not open a batch.
    add(0, letters);
    EXPECT_EQ(batcher.Batches().size(), 3u);
}

}  // namespace
}  // namespace test

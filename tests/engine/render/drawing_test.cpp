/*
 * Draws small scenes into an offscreen picture and checks single pixels, whole pictures or the
 * counts of the work done. A test builds boxes, lights, cameras or quads, calls Draw, and reads
 * colours by a place on the screen or in the world. Those readings come from the last picture
 * taken, so after a change Draw has to be called again before they mean anything. The background
 * is cleared to blue, which is why blue so often stands for "nothing was drawn here". At the end
 * of each test the log must hold no errors.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/assets/prefab.h"
#include "engine/host/display.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/gl/program.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "pack/text/yaml.h"
#include "shapes.h"
#include "support/fixtures/engine_test.h"

namespace test {
namespace {

using namespace engine;

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// Compares red, green and blue by their distance as a point in space and leaves alpha out. The
// margin of 0.08 takes up rounding and slight shading.
MATCHER_P(LooksLike, color, "") {
    *result_listener << "it is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    return glm::length(Vec3(arg.r - color.r, arg.g - color.g, arg.b - color.b)) < 0.08f;
}

// Paints quads in screen units.
struct Quads : Object, Painter {
    struct Quad {
        Rect rect;
        Color color;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
        std::optional<Rect> clip;
    };

    // A uv serves both as the texture coordinate and as the share of the rectangle's size, so (0,
    // 0) lands on its lowest corner and (1, 1) on the opposite one.
    void Paint(Batcher& batcher) override {
        for (const Quad& quad : list) {
            std::vector<Vertex2D> vertices;
            for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                vertices.push_back({quad.rect.Min() + uv * quad.rect.Size(), uv, quad.color.Packed()});
            }
            // Set for each quad, also when it has none, so that the clip of one does not carry
            // over to the next.
            batcher.SetClip(quad.clip);
            batcher.AddQuads(vertices, quad.texture, quad.material);
        }
    }

    std::vector<Quad> list;
};

// Registers the quads as a painter for the whole test, so a test only has to fill their list. Any
// error logged while drawing fails the test, even if its pixels are right.
class Drawing : public EngineTest {
protected:
    Drawing() { Use<RenderWorld>().AddPainter(&quads); }
    ~Drawing() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    void Draw() { picture = display.TakePicture(); }
    // Takes screen units and scales them down to the smaller picture: if the screen is 1080 units
    // wide, 540 falls on pixel 135 of 270. Height counts upwards, as the tests find the sky's
    // bottom colour at 0 and its top colour at 1919.
    Color OnScreen(float x, float y) const {
        const float scale = static_cast<float>(picture.width) / Screen::Size().x;
        return picture.At(FloorToInt(x * scale), FloorToInt(y * scale));
    }
    // Reads the pixel where the point would appear, which shows whatever lies nearest along that
    // line of sight. Points are therefore chosen on visible surfaces, or inside a box to read its
    // outside.
    Color InWorld(const Vec3& point) const {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        return OnScreen(screen.x, screen.y);
    }

    Display display{{.width = 270, .height = 480, .offscreen = true}};
    // From 30 up and 25 back, looking down at 50 degrees, the camera has the origin near the
    // middle of its view.
    Camera& camera =
        *Build("{position: [0, 30, -25], rotation: [50, 0, 0], Camera: {clearColor: '#00F'}}").Get<Camera>();
    Quads quads;
    Picture picture;
};

TEST_F(Drawing, EveryShaderCompiles) {
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(settings.contentFolder + "/shaders")) {
        if (!file.is_regular_file()) continue;
        const auto shader = std::dynamic_pointer_cast<Shader>(Use<Assets>().Open(file.path())->MainAsset());
        // The plain variant comes first, so a shader that takes no shadows can stop after it,
        // while the others are built for all three kinds.
        for (const LightShadows shadows : {LightShadows::None, LightShadows::Hard, LightShadows::Soft}) {
            EXPECT_TRUE(Program(*shader, shadows).IsUsable()) << shader->Name();
            if (shader->palette) {
                EXPECT_TRUE(Program(*shader, shadows, true).IsUsable()) << shader->Name();
            }
            if (!shader->receivesShadows) break;
        }
        ++count;
    }
    // Keeps the test from passing on an empty folder, where the loop would check nothing.
    EXPECT_GT(count, 10);
}

TEST_F(Drawing, TheSunLeavesACoolShadowAlsoOfWhatIsOutOfSight) {
    const Color grey{0.7f, 0.7f, 0.7f, 1};
    AddBox({0, -1, 0}, {200, 2, 200}, "mat/scenery", grey);
    const Vec3 caster(-30, 30, 0), shadow(0, 0, 0);
    AddBox(caster, Vec3(4), "mat/debris");
    // The light falls at 45 degrees towards +x, so the box 30 to the left and 30 up throws its
    // shadow on the origin.
    Light& light = *Build("{rotation: [45, 90, 0], Light: {}}").Get<Light>();
    // The box must be well past the left edge, or the test would not show that unseen things cast
    // shadows too.
    ASSERT_LT(camera.WorldToViewportPoint(caster).x, -0.2f);

    Draw();
    const Color lit = InWorld({0, 0, 10}), shade = InWorld(shadow);
    EXPECT_THAT(lit, LooksLike(grey));
    EXPECT_LT(shade.r, lit.r - 0.15f);
    // The ground is an even grey, so more blue than red in the shade can only come from the
    // lighting.
    EXPECT_GT(shade.b, shade.r);
    light.shadows = LightShadows::None;
    Draw();
    EXPECT_THAT(InWorld(shadow), LooksLike(lit));
}

TEST_F(Drawing, ASoftwareRasteriserDrawsSoftShadowsAsHardUnlessToldOtherwise) {
    AddBox({0, -1, 0}, {200, 2, 200}, "mat/scenery");
    AddBox({0, 8, 0}, Vec3(6), "mat/debris");
    Light& light = *Build("{rotation: [62, 84, 0], Light: {shadows: hard}}").Get<Light>();
    Draw();
    // Elsewhere soft shadows need not look like hard ones, so the comparison holds for the
    // software rasteriser alone.
    if (!display.Stats().software) GTEST_SKIP() << "drawn by a graphics card";
    const Picture hard = picture;

    light.shadows = LightShadows::Soft;
    Draw();
    EXPECT_EQ(picture.pixels, hard.pixels);
    // Without this second half, a soft setting that had no effect at all would pass too.
    Use<Lighting>().softShadowsInSoftware = true;
    Draw();
    EXPECT_NE(picture.pixels, hard.pixels);
}

TEST_F(Drawing, APaletteIsSampledAtTheCornersOnlyWhereEachFaceTakesOnePointOfIt) {
    // Two swatches side by side, as the packer lays out a model's colours.
    Picture swatches(16, 8, RED);
    swatches.Paste({8, 8, GREEN}, 8, 0);
    const auto texture = std::make_shared<Texture>(std::move(swatches));
    const auto materialOf = [&](std::shared_ptr<Shader> shader) {
        auto material = std::make_shared<Material>(std::move(shader));
        material->SetMainTexture(texture);
        return material;
    };
    const auto palette = materialOf(Shader::Find("Dawnmoth/Dawnmoth_StandardPBR01"));
    // The middles of the two halves, far from the edge where filtering could mix the swatches.
    const Vec2 red(0.25f, 0.5f), green(0.75f, 0.5f);
    std::vector<MeshRenderer*> boxes;
    // Appends one uv for each corner, so the box's mesh has to come without any. Its corners lie
    // four to a face, which lets a caller colour by face with corner / 4: corners 0 to 3 take one
    // swatch, 4 to 7 the other.
    const auto addBox = [&](float x, const std::function<Vec2(size_t corner, const Vec3& at)>& uvOf) {
        MeshRenderer& box = AddBox({x, 0, 0}, Vec3(6), "mat/debris");
        MeshData mesh = box.GetMesh()->Data();
        for (size_t i = 0; i < mesh.positions.size(); ++i) mesh.uvs.push_back(uvOf(i, mesh.positions[i]));
        box.SetMesh(std::make_shared<Mesh>(std::move(mesh)));
        box.SetMaterial(palette);
        boxes.push_back(&box);
        return box.GetMesh();
    };
    // Faces in turn red and green; and faces from one swatch to the other, left to right.
    const auto byFace = addBox(-4, [&](size_t corner, const Vec3&) { return corner / 4 % 2 ? green : red; });
    const auto across = addBox(4, [&](size_t, const Vec3& at) { return at.x < 0 ? red : green; });
    // Both boxes share a palette material, so it is the mesh that decides: the first may be
    // sampled at its corners, the second has to be sampled at each pixel.
    ASSERT_TRUE(byFace->HasOneUvPerFace());
    ASSERT_FALSE(across->HasOneUvPerFace());

    Draw();
    const Picture byCorners = picture;
    // Near the middle of the second box's top, each side is still of one swatch, which the corners could not give.
    const Color left = InWorld({3.25f, 3, 0}), right = InWorld({4.75f, 3, 0});
    // The top runs from x = 1 to 7, so at 3.25 colours blended between the corners would be 0.375
    // green to 0.625 red, a ratio of 0.6, far above the 0.2 allowed.
    EXPECT_LT(left.g, left.r * 0.2f);
    EXPECT_LT(right.r, right.g * 0.2f);

    // The same shader without its corner copy draws the same picture.
    auto everyPixel = std::make_shared<Shader>(*palette->GetShader());
    // Changed on a copy, so the shader that other materials use keeps its palette.
    everyPixel->palette = false;
    for (MeshRenderer* box : boxes) box->SetMaterial(materialOf(everyPixel));
    Draw();
    // The sizes must match before the pixels are compared by index.
    ASSERT_EQ(picture.pixels.size(), byCorners.pixels.size());
    for (size_t i = 0; i < picture.pixels.size(); ++i) ASSERT_NEAR(picture.pixels[i], byCorners.pixels[i], 1) << i;
}

TEST_F(Drawing, DepthLayersQueuesAndTheSkyDecideWhatShows) {
    Use<Lighting>().sky = LoadBuiltIn<Material>("mat/Sky");
    // Mirrored, so it must not be turned inside out: that would show the green box within.
    AddBox({}, {-6, 6, 6}, "mat/unlit", RED);
    AddBox({}, Vec3(5), "mat/unlit", GREEN);
    // This box stands between the camera and the others, on a layer that the mask of 1, layer 0
    // alone, leaves out. If it were drawn, it would cover the red one.
    AddBox({0, 6, -5}, Vec3(9), "mat/unlit").GetNode().SetLayer(31);
    camera.layerMask = 1;
    // The view starts 0.01 of the width in, about 2.7 pixels, so the corner at (0, 0) lies outside
    // it and must show the sky all the same.
    camera.viewport = {0.01f, 0.01f, 0.99f, 0.99f};
    Draw();
    EXPECT_THAT(InWorld({}), LooksLike(RED));
    EXPECT_THAT(OnScreen(0, 0), LooksLike(Use<Lighting>().sky->GetColor("_Bottom")));
    EXPECT_THAT(OnScreen(0, 1919), LooksLike(Use<Lighting>().sky->GetColor("_Top")));

    AddBox({0, 6, -5}, {9, 0.1f, 9}, "mat/trail", GREEN);
    // Both sheets lie on the line from the camera to the origin, this one behind the other. In the
    // same queue the nearer wins; a later queue then puts this one on top in spite of its
    // distance.
    auto& farther = AddBox({0, 4, -3}, {9, 0.1f, 9}, "mat/trail", BLUE);
    Draw();
    EXPECT_THAT(InWorld({}), LooksLike(GREEN));
    farther.GetMaterial()->SetRenderQueue(3011);
    Draw();
    EXPECT_THAT(InWorld({}), LooksLike(BLUE));
}

TEST_F(Drawing, OfLayersInOnePlaceTheLastEnabledIsOnTop) {
    for (int i = 0; i < 8; ++i) {
        // Red creeps up by an eighth while green flips between 0 and 1, so each sheet is plainly
        // told from the one before it, far beyond the matcher's margin.
        const Color color{static_cast<float>(i) / 8, i % 2 ? 1.0f : 0.0f, 0, 1};
        AddBox({}, {9, 0.1f, 9}, "mat/trail").GetMaterial()->SetColor("_Color", color);
        Draw();
        EXPECT_THAT(InWorld({}), LooksLike(color)) << i;
    }
}

TEST_F(Drawing, AViewThatNoCameraHasDrawnIsClear) {
    quads.list.push_back({.rect = {0, 0, 400, 400}, .texture = std::make_shared<RenderTexture>(400, 400)});
    Draw();
    EXPECT_THAT(OnScreen(200, 200), LooksLike(BLUE));
}

TEST_F(Drawing, AnAtmosphereHoldsWhileItsPlaceIsActive) {
    AddBox({}, Vec3(6), "mat/scenery");
    Node& place = Build(R"(
        Atmosphere:
          sky: {shader: Anvil/Sky, values: {_Top: "#0F0", _Middle: "#0F0", _Bottom: "#0F0"}}
          sunTint: "#000"
          ambient: {above: "#F00"})");
    Draw();
    // With the sun tinted black, the top face gets nothing but the ambient light from above, so a
    // white box looks red.
    EXPECT_THAT(InWorld({0, 3, 0}), LooksLike(RED));
    EXPECT_THAT(OnScreen(0, 0), LooksLike(GREEN));
    // Switching the place off is enough to bring back the usual light and the blue background; it
    // need not be destroyed.
    place.SetActive(false);
    Draw();
    EXPECT_THAT(InWorld({0, 3, 0}), LooksLike(WHITE));
    EXPECT_THAT(OnScreen(0, 0), LooksLike(BLUE));
}

TEST_F(Drawing, MeshParticlesAreLitAndComeToRestOnTheGround) {
    Value fields = pack::ParseYaml("{burst: 1, size: 4, lifetime: 9, gravity: 30, bounce: 0.3, colors: ['#0F0']}", "");
    // The mesh is a live object that YAML text cannot hold, so it is added to the parsed fields.
    fields.Set("mesh", Value(std::shared_ptr<Asset>(std::make_shared<Mesh>(Cube()))));
    Prefab effect;
    effect.Parse(Value::Map{{"position", Vec3(0, 20, 0)}, {"ParticleSystem", fields}});
    effect.Instantiate();
    // The fall from 20 under a gravity of 30 takes little more than a second, and the bounces die
    // down well within five. The lifetime of 9 keeps the particle alive to be drawn.
    RunFor(5);
    Draw();
    EXPECT_THAT(InWorld({0, 4, 0}), LooksLike(GREEN));
}

TEST_F(Drawing, HundredsOfPropsWithTheirOwnCopiesTakeAFewCalls) {
    AddBox({0, -1, 0}, {200, 2, 200}, "mat/ground");
    for (int i = 0; i < 300; ++i)
        AddBox({i % 10 - 5, 0.5f, i / 10 - 10}, Vec3(0.5f), "mat/debris", i % 2 ? RED : GREEN);
    Draw();
    const FrameStats near = display.Stats();
    // The 300 props have materials of their own in two colours, so a call for each would give over
    // 300.
    EXPECT_LE(near.drawCalls, 5);
    // Of the ground, which is streamed, only the faces that look at the camera are sent.
    EXPECT_GE(near.triangles, 2 + 2 * 300 * 12);
    // A box has 12 triangles and each prop counts twice, which gives 7200. The ground may add its
    // top face of 2 but not all of its 12, so the total lies from 7202 up to, but not including,
    // 7212.
    EXPECT_LT(near.triangles, 12 + 2 * 300 * 12);

    // Far outside the view, so they may add no triangles at all.
    for (int i = 0; i < 50; ++i) AddBox({500 + i, 0, 0}, Vec3(1), "mat/debris");
    Draw();
    EXPECT_EQ(display.Stats().triangles, near.triangles);
}

TEST_F(Drawing, PaintersClipTintAndUseTheInterfaceShaders) {
    const auto hole = LoadBuiltIn<Material>("mat/guide_hole");
    hole->SetVector("_Center", {800, 200, 0, 0});
    hole->SetFloat("_Silder", 100);
    // Holds only alpha, and unsmoothed, so that a single pixel keeps sharp edges when it is
    // stretched over 100 units.
    const auto glyphs = std::make_shared<Texture>(Picture(3, 2, PixelFormat::Alpha), Sampling{.smooth = false});
    quads.list = {
        {.rect = {0, 0, 400, 400}, .color = RED.WithAlpha(0.5f), .clip = Rect{0, 0, 200, 400}},
        {.rect = {600, 0, 400, 400}, .color = GREEN, .material = hole},
        {.rect = {0, 600, 400, 400},
         .color = RED,
         .material = std::make_shared<Material>(Shader::Find("Zelth/UI/Default Grey"))},
        {.rect = {600, 600, 300, 200}, .color = RED, .texture = glyphs},
    };
    Draw();
    // Half-clear red over the blue background gives equal parts of both. The next reading, at 300,
    // lies in the same rectangle but past the clip that ends at 200.
    EXPECT_THAT(OnScreen(100, 100), LooksLike(Color{0.5f, 0, 0.5f, 1}));
    EXPECT_THAT(OnScreen(300, 100), LooksLike(BLUE));
    // 60 from the hole's centre is within its size of 100, so the background shows; at 940 the
    // distance is 140 and the quad is whole.
    EXPECT_THAT(OnScreen(860, 200), LooksLike(BLUE));
    EXPECT_THAT(OnScreen(940, 200), LooksLike(GREEN));
    // Pure red turns into a grey of about 0.3, its usual weight in brightness.
    EXPECT_THAT(OnScreen(100, 700), LooksLike(Color{0.3f, 0.3f, 0.3f, 1}));

    Picture glyph(1, 1, PixelFormat::Alpha);
    glyph.Set(0, 0, WHITE);
    // The texture has been drawn once already, so the change must reach the copy in use. Pixel (2,
    // 1) of 3 by 2 covers 800 to 900 across and 700 to 800 up: (850, 750) hits it and (850, 650)
    // falls in the row below.
    glyphs->Paste(glyph, 2, 1);
    Draw();
    EXPECT_THAT(OnScreen(850, 750), LooksLike(RED));
    EXPECT_THAT(OnScreen(850, 650), LooksLike(BLUE));
}

// Drawn at an eighth of its size, a picture shows through its smallest level, which must be whole at any size and
// follow the rows that change.
TEST_F(Drawing, ASmallDrawingOfABigPictureFollowsItsChangedRows) {
    const auto sheet = std::make_shared<Texture>(Picture(64, 64, RED), Sampling{.mipmaps = true});
    // Neither side halves evenly, 45 to 22 to 11 to 5, so the smaller levels have to cope with
    // rounding.
    const auto odd = std::make_shared<Texture>(Picture(45, 27, GREEN), Sampling{.mipmaps = true});
    quads.list = {{.rect = {0, 0, 32, 32}, .texture = sheet}, {.rect = {600, 0, 24, 14}, .texture = odd}};
    Draw();
    EXPECT_THAT(OnScreen(16, 16), LooksLike(RED));
    EXPECT_THAT(OnScreen(612, 7), LooksLike(GREEN));

    // Rows 20 to 44 of 64: the middle of the small drawing turns, its edges stay.
    sheet->Paste(Picture(64, 24, BLUE), 0, 20);
    Draw();
    // Two units of the drawing stand for four rows: 16 falls on row 32, inside the changed band,
    // while 2 and 30 fall on rows 4 and 60, well outside it.
    EXPECT_THAT(OnScreen(16, 16), LooksLike(BLUE));
    EXPECT_THAT(OnScreen(16, 2), LooksLike(RED));
    EXPECT_THAT(OnScreen(16, 30), LooksLike(RED));
}

TEST_F(Drawing, TheShineFollowsItsSwitchAndTheGlowAddsLight) {
    const auto shine = std::make_shared<Material>(Shader::Find("Zelth/Zelth_Texture_Light"));
    const auto glow = std::make_shared<Material>(Shader::Find("Zelth/Zelth_Color_Glow"));
    quads.list = {{.rect = {0, 0, 400, 400}, .color = RED, .material = shine},
                  {.rect = {600, 0, 400, 400}, .color = RED, .material = glow}};
    for (const float toggle : {0.0f, 1.0f}) {
        shine->SetFloat("_Toggle", toggle);
        Draw();
        float whitest = 0;
        // The quad is pure red, so any green comes from the shine. The whole width is searched, as
        // the test does not depend on where the bright band is.
        for (float x = 0; x < 400; x += 10) whitest = std::max(whitest, OnScreen(x, 200).g);
        EXPECT_NEAR(whitest, 0.7f * toggle, 0.05f);
    }
    // The blue behind stays at full strength and red is added to it; ordinary blending would have
    // covered it.
    EXPECT_THAT(OnScreen(800, 200), LooksLike(Color{0.8f, 0, 1, 1}));
}

TEST_F(Drawing, ParticlesUnderACanvasTakeTheirPlaceAmongItsGraphics) {
    Build(R"(
        layer: 5
        children:
          - {name: camera, position: [0, 500, -10], Camera: {orthographic: true, clearMode: depth, order: 1, layers: [5]}}
          - RectTransform: {}
            Canvas: {camera: ../camera}
            children:
              - {RectTransform: {sizeDelta: [600, 600]}, Image: {color: "#F00"}}
              - {ParticleSystem: {burst: 1, size: 400, colors: ["#0F0"]}}
              - {RectTransform: {sizeDelta: [200, 200]}, Image: {color: "#FFF"}})");
    // Gives the particle system time to emit its burst.
    Tick(2);
    Draw();
    EXPECT_THAT(OnScreen(540, 960), LooksLike(WHITE));
    // The three graphics are centred on (540, 960) and reach 300, 200 and 100 from it. 150 to the
    // side is past the white one but on the particle; 250 is past the particle but on the red.
    EXPECT_THAT(OnScreen(690, 960), LooksLike(GREEN));
    EXPECT_THAT(OnScreen(790, 960), LooksLike(RED));
}

TEST_F(Drawing, OnlyTheViewsThatShowAreDrawnAndTheyGoWithTheirLastUser) {
    std::vector<Node*> rigs;
    for (int i = 0; i < 8; ++i) {
        const Vec3 place(40 * i, 9999, 0);
        Node& rig = *rigs.emplace_back(&Build("{Camera: {clearMode: color}}"));
        rig.SetPosition(place);
        rig.Get<Camera>()->target = std::make_shared<RenderTexture>(400, 400);
        AddBox(place + Vec3(0, 1, 6), Vec3(2), "mat/debris", i % 2 ? RED : GREEN);
        // The quads are stacked 400 apart. On a screen 1920 high those from 0 to 1600 show, the
        // last in part, and the ones from 2000 up do not.
        quads.list.push_back({.rect = {0, 400.0f * i, 400, 400}, .texture = rig.Get<Camera>()->target});
    }
    Draw();
    EXPECT_EQ(display.Stats().textureViews, 5);
    for (int i = 0; i < 5; ++i) {
        // The box sits above the camera's line of sight, so it shows above the middle of its view,
        // at 260 of 400, and not below it, at 140. That also proves that the view is not upside
        // down.
        const Color box = OnScreen(200, 400 * i + 260);
        EXPECT_GT(i % 2 ? box.r : box.g, 0.85f);
        EXPECT_THAT(OnScreen(200, 400 * i + 140), LooksLike(BLUE));
    }

    // A view is shared by its camera and its quad, so both must let go of it. The boxes stay, so
    // the count must fall by exactly the five views that were drawn; the other three never took up
    // anything.
    const int resident = display.Stats().residentObjects;
    quads.list.clear();
    for (Node* rig : rigs) rig->Destroy();
    Tick();
    Draw();
    EXPECT_EQ(display.Stats().residentObjects, resident - 5);
}

TEST_F(Drawing, ALostContextAndAChangedMeshAreBothCaughtUpWith) {
    AddBox({0, -1, 0}, {200, 2, 200}, "mat/ground");
    const auto mesh = std::make_shared<Mesh>(Cube(RED));
    for (int i = 0; i < 50; ++i) AddBox({0, 1, i}, Vec3(2), "mat/unlit").SetMesh(mesh);
    quads.list = {{.rect = {0, 0, 200, 200}, .texture = std::make_shared<Texture>(Picture(2, 2, GREEN))}};
    Draw();
    // All 50 boxes share this mesh, which has already been drawn in red, so the next picture must
    // not use what was kept of it.
    mesh->Edit() = Cube(BLUE);
    Draw();
    EXPECT_THAT(InWorld({0, 2, 0}), LooksLike(BLUE));

    display.RecoverContext();
    // Taken straight from the display, so that picture still holds the one from before the context
    // was lost. The two must match to the last byte.
    EXPECT_TRUE(display.TakePicture().pixels == picture.pixels);
}

}  // namespace
}  // namespace test

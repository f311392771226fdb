/*
 * Packs a yard and a window from text, places them with a character, a blade and a melon, and
 * presses the window's button. The click starts the swing, the blade's touch makes Cuttable slice
 * the melon, and the halves come back to the test through onCut. Then each thing is removed in
 * turn, and the pixels that change between two pictures show whether it had been drawn. The order
 * of removal matters, because each comparison starts from the picture left by the one before.
 */
#include <gmock/gmock.h>

#include "config/constants/define_layer.h"
#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/slicing/slicer.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "pack/packer.h"
#include "pack/scenes/prefabs.h"
#include "pack/scenes/windows.h"
#include "pack/text/yaml.h"
#include "support/fixtures/engine_test.h"
#include "support/source_folder.h"

// The packer and every part of the engine together, from text to pixels. The picture is kept in the build folder as
// journeys/whole_scene.png.
namespace pack {
namespace {

using namespace engine;

// The ground is 2 thick and centred at -1, so its top lies at height 0. The collider repeats the
// numbers of the visible box and must be changed along with it.
constexpr std::string_view YARD = R"(
children:
  - {name: camera, position: [-24, 36, 56], rotation: [27, 154, 0], Camera: {isMain: true, fieldOfView: 44}}
  - {name: sun, rotation: [50, 130, 0], Light: {}}
  - name: ground
    layer: 12
    parts: [{box: [900, 2, 900], at: [0, -1, 0], color: "#8CCD5F"}]
    material: mat/ground
    BoxCollider: {center: [0, -1, 0], size: [900, 2, 900]}
)";

constexpr std::string_view PANEL = R"(
import: [windows/_kit.yaml]
Canvas: {}
CanvasScaler: {}
children:
  - use: panel
    Image: ui_all/panel
    at: top
    pos: [0, -30]
    size: [960, 520]
    children:
      - {use: text, name: english, at: top, pos: [0, -40], size: [820, 120], height: 44,
         text: "Press the button, and the raider cuts the <color=#F0483E>melon</color> in two."}
      - {use: text, name: chinese, at: top, pos: [0, -180], size: [820, 120], height: 44,
         text: "按下按钮，勇士就会挥起长刀，把西瓜劈成两半，露出红色的瓜瓤。"}
      - {use: button, name: strike, Image: ui_all/button_orange, at: bottom, pos: [0, 50], text: "Strike 挥刀"}
)";

constexpr Vec3 MELON_PLACE{0, 0, 13};
// These are not pixels of the 540 by 960 picture, where a y of 1490 would lie outside.
constexpr Vec2 BUTTON_PLACE{540, 1490};
constexpr float PARTING_SPEED = 36;

// Cuts its node along the flat of the first blade that touches it, and throws the halves apart.
class Cuttable : public Component {
public:
    // Must be set before the first collision, since calling an empty std::function throws.
    std::function<void(std::vector<SlicePiece>)> onCut;

private:
    void OnCollisionEnter(const Collision& collision) override {
        // The cutting plane goes through the first contact point, with the other collider's up
        // direction as its normal.
        std::vector<SlicePiece> pieces =
            GetNode().GetOrAdd<Slicer>().Slice(collision.other->Up(), collision.Points().front().point);
        // Each piece needs a Body. This has to come before the call below, which moves the pieces
        // away. If the cut gives no pieces, onCut is not called.
        for (const SlicePiece& piece : pieces) piece.node->Get<Body>()->SetVelocity(piece.normal * PARTING_SPEED);
        if (!pieces.empty()) onCut(std::move(pieces));
    }
};

class WholeScene : public test::EngineTest {
protected:
    // Loads by key, so a prefab written by a test must be packed before this is called. A missing
    // one throws with its key in the message, where a null pointer would say nothing.
    static Node& Place(std::string_view key, Node* parent = nullptr) {
        const auto prefab = LoadBuiltIn<Prefab>(key);
        if (!prefab) throw std::runtime_error("nothing was packed as " + std::string(key));
        return prefab->Instantiate(parent);
    }

    // The colours of the pixels of `picture` that are different after `change`.
    std::vector<Color> PixelsLostTo(const Action& change) {
        change();
        // The new picture is taken first, then stored as `picture` while the old one is returned.
        // The next call therefore compares with a scene that already lacks the things removed so
        // far, and counts its own change alone. `picture` must be filled once before the first
        // call.
        const Picture before = std::exchange(picture, display.TakePicture());
        std::vector<Color> lost;
        for (int y = 0; y < before.height; ++y) {
            for (int x = 0; x < before.width; ++x) {
                const Color gap = before.At(x, y) - picture.At(x, y);
                // Alpha is ignored, and a colour must move by more than 0.1 in all, so slight
                // differences do not count.
                if (glm::length(Vec3(gap.r, gap.g, gap.b)) > 0.1f) lost.push_back(before.At(x, y));
            }
        }
        return lost;
    }

    Display display{{.width = 540, .height = 960, .offscreen = true}};
    // Packs into the fixture's data folder, from which Place then loads the results.
    Packer packer{{.content = test::SourcePath("content"), .output = dataFolder.Path()}};
    Picture picture;
};

TEST_F(WholeScene, AButtonHasACharacterCutAPropInTwoAndAllOfItIsDrawn) {
    WritePrefab(packer, packer.Expand(ParseYaml(YARD, "yard")), "yard");
    // The templates of the imported kit are filled in first, so ExpandWindow is given the plain
    // nodes in place of the `use` entries.
    WritePrefab(packer, ExpandWindow(packer, packer.Expand(ParseYaml(PANEL, "panel"))), "panel");
    Place("yard");
    Node& panel = Place("panel");

    Node& raider = Place("data/models/characters/raider.prefab");
    Animator& animator = *raider.Get<Animator>();
    animator.Play("hold_idle_2");
    // Hangs from a node inside the character, so the animation carries the blade along.
    Node& blade = Place("data/models/blades/iron_sword.prefab", raider.FindDescendant("weapon_R"));
    blade.SetLayer(game::DefineLayer::Weapon);
    blade.SetLocalScale(0.7f);
    TrailRenderer& trail = *blade.Find("trail")->Get<TrailRenderer>();

    // A handle tests false once its node is gone, which is how the test sees that the melon was
    // cut.
    const Handle<Node> melon = &Place("data/models/props/watermelon.prefab");
    melon->SetLayer(game::DefineLayer::Item);
    melon->SetLocalPose(MELON_PLACE, IDENTITY, Vec3(2.4f));
    auto& box = melon->GetOrAdd<BoxCollider>();
    // With a height of 2.4 around 1.2, the box reaches from 0 to 2.4 in the melon's own units and
    // so stands on its origin.
    box.SetCenter({0, 1.2f, 0});
    box.SetSize(Vec3(2.4f));
    std::vector<SlicePiece> halves;
    melon->Add<Cuttable>().onCut = [&](std::vector<SlicePiece> pieces) { halves = std::move(pieces); };

    Node& button = *panel.FindDescendant("strike");
    button.Get<Button>()->onClick.Add([&] {
        animator.CrossFade("hack_idle_2", 0.1f);
        trail.SetEnabled(true);
    });
    RunFor(0.5f);
    // The melon must outlast half a second of idling, which shows that the cut below is due to the
    // button.
    ASSERT_TRUE(melon);
    Use<Input>().Press(BUTTON_PLACE);
    Use<Input>().Release();
    ASSERT_TRUE(RunUntil([&] { return !melon; }, 1));
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_NEAR(halves[0].percent, 0.5f, 0.2f);
    // Gives the halves time to move apart before the picture is taken.
    Tick(4);

    // The first picture that PixelsLostTo compares with.
    picture = display.TakePicture();
    EXPECT_TRUE(WriteFile(JoinPath(ProgramFolder(), "journeys/whole_scene.png"), picture.EncodePng()));

    // Each thing is taken away in turn, and must be missed.
    const auto expectDrawn = [&](const char* what, int least, bool (*looksRight)(const Color&), const Action& remove) {
        // The colour test looks at the pixels as they were before the removal, so it describes the
        // thing itself and not what appears behind it.
        EXPECT_GT(std::ranges::count_if(PixelsLostTo(remove), looksRight), least) << what;
    };
    const auto isInk = [](const Color& c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.3f; };
    const auto isOrange = [](const Color& c) { return c.r > 0.9f && c.g > 0.4f && c.g < 0.65f && c.b < 0.3f; };
    const auto isCream = [](const Color& c) { return c.r > 0.95f && c.g > 0.9f && c.b > 0.8f; };
    const auto isPale = [](const Color& c) { return c.b > 0.55f; };
    // The ground's colour has a green of CD, about 0.8, so the limit of 0.7 picks out darkened
    // grass.
    const auto isShadedGrass = [](const Color& c) { return c.g > c.r && c.g < 0.7f; };
    const auto isRed = [](const Color& c) { return c.r > 2 * c.g && c.r > 2 * c.b; };
    const auto isNotGrass = [](const Color& c) { return c.g < std::max(c.r, c.b); };

    // Parts go before what holds them: the texts and the button before the panel, which would take
    // them along.
    for (const char* language : {"english", "chinese"}) {
        Text& text = *panel.FindDescendant(language)->Get<Text>();
        EXPECT_EQ(text.Layout().lineCount, 2) << language;
        EXPECT_FALSE(text.Overflows()) << language;
        EXPECT_EQ(text.MissingCharacters(), "");
        expectDrawn(language, 1000, isInk, [&] { text.SetEnabled(false); });
    }
    expectDrawn("button", 3000, isOrange, [&] { button.SetActive(false); });
    expectDrawn("panel", 80000, isCream, [&] { panel.SetActive(false); });
    expectDrawn("trail", 5000, isPale, [&] { trail.SetEnabled(false); });
    auto& figure = *raider.GetInChildren<SkinnedMeshRenderer>();
    // The shadow goes before the figure, because a hidden figure could no longer show what its
    // shadow adds.
    expectDrawn("shadow", 1000, isShadedGrass, [&] { figure.castsShadows = false; });
    expectDrawn("character", 5000, isNotGrass, [&] { figure.SetEnabled(false); });
    expectDrawn("the melon's inside", 500, isRed, [&] {
        for (const SlicePiece& half : halves) half.node->SetActive(false);
    });
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace pack

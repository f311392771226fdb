/*
 * Checks how content gets from YAML to bundle files and back into live nodes. The fixture encodes
 * assets into a temporary content folder, and Reset restarts the engine so that later loads have
 * to read those files. The tests then cover prefabs with links and dependencies, clones, messages
 * for faulty content, damaged bundles and the change of scenes. Lamp is the component they use to
 * see whether fields arrive.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "engine/assets/prefab.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "engine/base/random_source.h"
#include "engine/scene/scene.h"
#include "pack/text/yaml.h"
#include "support/fixtures/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Has one field of each kind under test: a plain value, a choice, a link to another component in
// the tree and a reference to an asset.
struct Lamp : Component {
    enum class Mode { Steady, Blink };

    void Describe(Fields& fields) override {
        fields("color", color);
        // The words stand in the order of the enumerators, so a change to Mode needs the same
        // change here.
        fields.Choice("mode", mode, {"steady", "blink"});
        fields("next", next);
        fields("manual", manual);
    }
    // Keeps what the link held at this moment, which shows whether links are already joined when
    // Awake runs.
    void Awake() override { nextAtAwake = next; }

    Color color;
    Mode mode = Mode::Steady;
    Handle<Lamp> next;
    Handle<Lamp> nextAtAwake;
    std::shared_ptr<DataAsset> manual;
};

constexpr std::string_view STREET = R"(
name: street
Lamp: {color: "#FF0000", mode: blink, next: post, manual: Books/Manual}
children:
  - {name: post, layer: 8, Lamp: {enabled: false}}
)";

class AssetsTest : public test::EngineTest {
protected:
    AssetsTest() {
        // Set before Reset, because the restarted engine has to start with this folder.
        settings.contentFolder = dataFolder.Path();
        Reset();
        Store("books/manual", std::make_shared<DataAsset>(Bytes{1, 2, 3}));
    }

    // The registry belongs to the running engine, so Lamp must be registered again after each
    // restart.
    void Reset() {
        Restart();
        Use<TypeRegistry>().AddComponent<Lamp>("Lamp");
    }

    std::string FileOf(std::string_view key) { return JoinPath(dataFolder.Path(), Bundle::FileName(key)); }

    Bundle::Encoded Store(std::string_view key, std::shared_ptr<Asset> asset) {
        Bundle::Encoded encoded = Bundle::Encode(key, {std::move(asset)});
        // EXPECT and not ASSERT, since ASSERT can only be used in functions that return void.
        EXPECT_TRUE(WriteFile(FileOf(key), encoded.bytes));
        return encoded;
    }

    template <class Tree = Prefab>
    Bundle::Encoded StoreTree(std::string_view key, std::string_view yaml) {
        const auto tree = std::make_shared<Tree>();
        tree->Parse(pack::ParseYaml(yaml, "test"));
        return Store(key, tree);
    }
};

TEST_F(AssetsTest, APrefabComesBackFromDiskWithItsFieldsLinksAndDependencies) {
    // The YAML says Books/Manual, while the dependency comes out in lower case like the key it was
    // stored under.
    EXPECT_THAT(StoreTree("street", STREET).dependencies, testing::ElementsAre("books/manual"));
    Reset();

    Node& street = LoadBuiltIn<Prefab>("street")->Instantiate();
    const Lamp& lamp = *street.Get<Lamp>();
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(lamp.mode, Lamp::Mode::Blink);
    EXPECT_EQ(lamp.nextAtAwake, street.Find("post")->Get<Lamp>());
    EXPECT_FALSE(lamp.next->IsEnabled());
    EXPECT_EQ(lamp.manual->Data(), (Bytes{1, 2, 3}));

    // The manual was read from a second file, yet only one bundle stays open while the street
    // lives. Once the street is gone, none does.
    EXPECT_EQ(Use<Assets>().CountOpenBundles(), 1);
    street.Destroy();
    Tick();
    EXPECT_EQ(Use<Assets>().CountOpenBundles(), 0);
}

TEST_F(AssetsTest, ACloneLinksInsideItselfAndKeepsLinksThatLeadOut) {
    Node& street = Build(STREET);
    Lamp& outsider = Node::Create("outsider").Add<Lamp>();
    // Gives the post a link that leaves the tree. The copy must point to its own post but still to
    // this same outsider.
    street.Get<Lamp>()->next->next = &outsider;

    Node& copy = street.Clone();
    EXPECT_EQ(copy.Get<Lamp>()->next, copy.Find("post")->Get<Lamp>());
    EXPECT_EQ(copy.Get<Lamp>()->next->next, &outsider);
}

TEST_F(AssetsTest, AMistakeInContentNamesItsLine) {
    for (const char* line : {"Lantern: {}", "Lamp: {colour: 1}", "Lamp: {color: red}", "Lamp: {mode: off}",
                             "Lamp: {next: nowhere}", "Lamp: {manual: no/such}", "positon: 0", "scale: [1, 2]"}) {
        EXPECT_THAT([&] { Build(fmt::format("name: x\n{}", line)); }, ThrowsMessage<FormatError>(HasSubstr("test:2: ")))
            << line;
    }
}

TEST_F(AssetsTest, ABundleOpensAtAnOffsetAndInTheBackgroundButNotWithAnotherChecksum) {
    const Bundle::Encoded encoded = StoreTree("street", STREET);
    // The filler puts the start of the bundle at byte 100, the offset passed to both calls that
    // open this file.
    Bytes shared(100, 0xEE);
    shared.insert(shared.end(), encoded.bytes.begin(), encoded.bytes.end());
    ASSERT_TRUE(WriteFile(FileOf("shared"), shared));

    std::shared_ptr<Bundle> opened;
    Use<Assets>().OpenInBackground(FileOf("shared"), encoded.crc, 100, [&](auto bundle) { opened = bundle; });
    Tick();
    ASSERT_TRUE(opened);
    // A different path with the same content gives back the bundle that is already open, not a
    // second one.
    EXPECT_EQ(Use<Assets>().Open(FileOf("street")), opened);
    EXPECT_FALSE(Use<Assets>().Open(FileOf("shared"), encoded.crc + 1, 100));
    EXPECT_FALSE(Use<Assets>().Open(FileOf("missing")));
}

TEST_F(AssetsTest, DamageIsRefusedAndEvenAMatchingChecksumCannotCrashTheReader) {
    constexpr size_t HEADER = 12;
    const Bytes good = StoreTree("street", STREET).bytes;
    RandomSource random(1);
    for (int round = 0; round < 500; ++round) {
        Bytes bad = good;
        // Range leaves out its upper end, so the position stays inside the data after the header
        // and the mask is 1 to 255. A mask of 0 would leave the byte as it was.
        bad[random.Range(int{HEADER}, static_cast<int>(bad.size()))] ^= static_cast<uint8_t>(random.Range(1, 256));
        ASSERT_TRUE(WriteFile(FileOf("bad"), bad));
        EXPECT_FALSE(Use<Assets>().Open(FileOf("bad")));

        // Makes the checksum fit the damaged data again, so the reader gets past that check and
        // has to cope with the damage itself. It fills the last four bytes of the header, 8 to 11.
        const uint32_t crc = Crc32(ByteView(bad).subspan(HEADER));
        std::memcpy(&bad[HEADER - sizeof crc], &crc, sizeof crc);
        ASSERT_TRUE(WriteFile(FileOf("bad"), bad));
        // The bundle may open or be refused, depending on which byte was hit; only an escaping
        // exception fails.
        EXPECT_NO_THROW(Use<Assets>().Open(FileOf("bad")));
    }
}

TEST_F(AssetsTest, LoadingASceneReplacesAllButTheSurvivors) {
    StoreTree<SceneAsset>("town", "{children: [{name: well}, {name: mill}]}");
    Node::Create("old");
    Node::Create("survivor").SurviveSceneLoads();

    EXPECT_FALSE(Use<SceneLoader>().Load("no/such"));
    const auto load = Use<SceneLoader>().Load("town");
    // The load is not done when Load returns; it needs the engine to run on.
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    std::vector<std::string> roots;
    for (Node* root : Use<Scene>().Roots()) roots.push_back(root->Name());
    // The order counts too: the survivor keeps its place ahead of the roots that the scene brings.
    EXPECT_THAT(roots, testing::ElementsAre("survivor", "well", "mill"));
}

}  // namespace
}  // namespace engine

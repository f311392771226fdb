/*
 * Checks how bundles are requested, shared, released and refused while the engine runs, and how
 * scenes are replaced on top of that. The tests write small bundles, launch, request a path and
 * then move time on with Tick, RunFor or RunUntil. A bundle stays loaded through references
 * counted in its ResourceInfo or through living objects made from it, so the tests look at both
 * RefCount and IsLoaded. Callbacks may come inside the call or ticks later, which is why many
 * results are gathered in variables that outlive the request.
 */
#include "engine/assets/prefab.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/resource/scene_manager.h"
#include "framework/util.h"
#include "packed_test.h"

namespace framework::resource {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr std::string_view TABLE = "data/table.bytes";
constexpr std::string_view ATLAS = "data/atlas.png";
constexpr std::string_view POSTER = "data/poster.prefab";
constexpr std::string_view KIT = "data/kit";

class ResourceTest : public PackedTest {
protected:
    void SetUp() override {
        packer->WriteData(TABLE, {1, 2, 3});
        // The size of 8 by 4 comes back in later tests as the width of the poster's texture and
        // the native size of the "coin" sprite.
        const auto texture = std::make_shared<Texture>(Picture(8, 4, WHITE));
        const auto sprite = std::make_shared<Sprite>(texture);
        sprite->SetName("coin");
        packer->Write(ATLAS, {texture, sprite});
        const auto badge = std::make_shared<Prefab>();
        badge->Parse(pack::ParseYaml("name: badge", "test"));
        badge->SetName("badge");
        // The texture comes first and the prefab second, so this bundle has a prefab that must be
        // asked for by name.
        packer->Write(KIT, {texture, badge});
        // The poster names the atlas by its path, which makes the atlas bundle a dependency of the
        // poster bundle.
        WritePrefab(POSTER, "RawImage: {texture: data/atlas.png}");
        Launch();
    }

    ResourceInfo& Load(std::string_view path) {
        // The callback shares ownership of the handle, so a reply that arrives after RunUntil has
        // given up still writes to living memory.
        const auto loaded = std::make_shared<Handle<ResourceInfo>>();
        Resources().LoadAsync(path, [loaded](const std::string&, ResourceInfo& info) { *loaded = &info; });
        EXPECT_TRUE(RunUntil([&] { return *loaded != nullptr; }));
        return **loaded;
    }
};

TEST_F(ResourceTest, RequestsShareOneBundleAndEachGetsAReference) {
    std::vector<std::string> paths;
    const auto note = [&](const std::string& path, ResourceInfo&) { paths.push_back(path); };
    // Spelled with a capital T, yet it shares the bundle of TABLE. Its callback throws, which must
    // cost neither the next request its answer nor the bundle its reference.
    Resources().LoadSync("data/Table.bytes", [](auto&&...) { throw std::runtime_error("must not spoil the rest"); });
    Resources().LoadSync(TABLE, note);
    // Even a synchronous load answers on a later tick, not inside the call.
    EXPECT_TRUE(paths.empty());
    Tick(2);
    EXPECT_EQ(log.TakeExceptions().size(), 1u);

    Resources().LoadAsync(TABLE, note);
    // The second request joined the first and is told the path as that one spelled it. The third
    // finds the bundle loaded, so it is answered inside the call, with its own spelling.
    EXPECT_THAT(paths, ElementsAre("data/Table.bytes", TABLE));
    ResourceInfo& info = *Resources().FindLoaded(TABLE);
    EXPECT_THAT(info.MainAsset<DataAsset>()->Data(), ElementsAre(1, 2, 3));
    // The bundle holds no texture, so nothing is handed out and no reference changes hands: the
    // count stays at one for each of the three requests, including the one that threw.
    EXPECT_EQ(info.Require<Texture>(&Node::Create("user")), nullptr);
    EXPECT_EQ(info.RefCount(), 3);
}

TEST_F(ResourceTest, ABundleOutlivesItsUsersAndItsDependenciesOutliveIt) {
    Node* instance = Load(POSTER).Instantiate();
    // Held weakly, so that the test doesn't keep the texture alive itself and can see at the end
    // that it went with its bundle.
    const std::weak_ptr<Texture> texture = instance->Get<RawImage>()->GetTexture();
    RunFor(20);
    EXPECT_TRUE(IsLoaded(POSTER) && IsLoaded(ATLAS));

    instance->Destroy();
    RunFor(4.9f);
    // The poster is gone by now, while the atlas that it depended on is still waiting.
    EXPECT_FALSE(IsLoaded(POSTER));
    // The wait runs in game time: ten seconds at scale 0 bring the atlas no nearer to its end, but
    // the next 0.3 seconds at scale 1 do.
    Time::SetScale(0);
    RunFor(10);
    EXPECT_TRUE(IsLoaded(ATLAS));
    Time::SetScale(1);
    RunFor(0.3f);
    EXPECT_FALSE(IsLoaded(ATLAS));
    EXPECT_TRUE(texture.expired());
}

TEST_F(ResourceTest, IdleBundlesGoOneATickAndALostReceiverHoldsNothing) {
    auto owner = std::make_shared<int>();
    // BindLoad ties the callback to `owner`, which is gone before the loads are delivered. The
    // callback must then not run, and no reference may stay behind, or the bundles would never
    // become idle.
    for (const auto path : {TABLE, ATLAS}) Resources().LoadSync(path, BindLoad(owner, [](ResourceInfo&) { FAIL(); }));
    owner.reset();
    Tick(2);
    ASSERT_TRUE(IsLoaded(TABLE) && IsLoaded(ATLAS));
    // Stops at the first tick on which either bundle is gone. The other must still be there then
    // and go on the very next tick; which of them goes first is left open.
    ASSERT_TRUE(RunUntil([] { return !IsLoaded(TABLE) || !IsLoaded(ATLAS); }, 5.1f));
    EXPECT_NE(IsLoaded(TABLE), IsLoaded(ATLAS));
    Tick();
    EXPECT_FALSE(IsLoaded(TABLE) || IsLoaded(ATLAS));
}

TEST_F(ResourceTest, AnUnknownPathFailsEveryRequestOnce) {
    std::vector<int> errors;
    const auto onError = [&](const std::string&, int code) { errors.push_back(code); };
    // Two requests share the first failing load and each hears of it. The single one afterwards
    // shows that a failure leaves nothing behind that would swallow a new request: 2 + 1 calls
    // give three errors.
    for (const int requests : {2, 1}) {
        for (int i = 0; i < requests; ++i)
            Resources().LoadAsync(
                "data/none", [](auto&&...) { FAIL(); }, onError);
        Tick(5);
    }
    EXPECT_THAT(errors, ElementsAre(-1, -1, -1));
    EXPECT_TRUE(log.Contains("get item failed "));
}

TEST_F(ResourceTest, ANamedPrefabOfABundleBecomesItsUser) {
    ResourceInfo& info = Load(KIT);
    // Without a name there is no prefab to make here, and an unknown name finds none either.
    // Neither attempt uses up the reference that Load has brought.
    EXPECT_EQ(info.Instantiate(), nullptr);
    EXPECT_EQ(info.Instantiate("nothing"), nullptr);
    EXPECT_EQ(info.RefCount(), 1);

    Node* badge = info.Instantiate("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Name(), "badge");
    // A successful Instantiate trades the reference for the instance: the count falls from 1 to 0,
    // but the living badge keeps the bundle loaded.
    EXPECT_EQ(info.RefCount(), 0);
    RunFor(6);
    EXPECT_TRUE(IsLoaded(KIT));
    badge->Destroy();
    RunFor(5.1f);
    EXPECT_FALSE(IsLoaded(KIT));
}

TEST_F(ResourceTest, AFileInTheDataFolderComesFirstAndADamagedOneArrivesEmpty) {
    // Stored under the bundle's own file name in the data folder, the junk is found before the
    // good bundle that SetUp has packed.
    ASSERT_TRUE(WriteFile(JoinPath(dataFolder.Path(), Bundle::FileName(TABLE)), AsBytes("junk")));
    // Load waits for the success callback, so the damaged file counts as loaded and is merely
    // without assets.
    ResourceInfo& info = Load(TABLE);
    EXPECT_EQ(info.MainAsset(), nullptr);
    EXPECT_EQ(info.Instantiate(), nullptr);
}

TEST_F(ResourceTest, LoadsMoveToTheBackgroundAfterTheFirstBattleAndARestart) {
    Use<Preferences>().SetInt(ResourceManager::MATCH_RUN_KEY, 1);
    // The key has no effect on the session that sets it; the answer changes only with the restart
    // below.
    EXPECT_TRUE(Resources().IsFirstRun());
    Tick();
    // SetUp has already used up the packer, so this only restarts the engine on the same bundles.
    Launch();
    EXPECT_FALSE(Resources().IsFirstRun());
    EXPECT_EQ(Use<Preferences>().GetInt(ResourceManager::FIRST_RUN_KEY), 2);
    // Loading in the background must still bring the dependency along, or the poster would have no
    // texture of width 8.
    EXPECT_EQ(Load(POSTER).Instantiate()->Get<RawImage>()->GetTexture()->Width(), 8);
}

TEST_F(ResourceTest, PicturesArriveInTheirImagesWhichKeepThemLoaded) {
    auto& image = Node::Create("image").Add<Image>();
    auto& raw = Node::Create("raw").Add<RawImage>();
    Node& doomed = Node::Create("doomed");
    Util::SetSpriteNativeSize(ATLAS, &image, "coin");
    Util::SetTexture(&raw, ATLAS);
    // The image is destroyed before its sprite arrives, so the callback must never run.
    Util::SetSprite(ATLAS, &doomed.Add<Image>(), "coin", [] { FAIL(); });
    doomed.Destroy();
    // The raw image is kept invisible until its texture is there, then its alpha becomes 1.
    EXPECT_EQ(raw.Alpha(), 0);

    RunFor(6);
    EXPECT_EQ(image.GetRect().Size(), Vec2(8, 4));
    EXPECT_EQ(raw.GetTexture(), image.MainTexture());
    EXPECT_EQ(raw.Alpha(), 1);
    // Six seconds on, the count is 0 and the bundle is still loaded: the images hold it by using
    // its assets, not by references.
    EXPECT_EQ(Resources().FindLoaded(ATLAS)->RefCount(), 0);
}

// Both versions are registered under one name, so a bundle packed with the harmless one can be
// opened with the one that throws.
template <bool THROWS>
struct Fragile : Asset {
    void Describe(Fields&) override {
        if (THROWS) throw std::bad_alloc();
    }
};

using CatalogueTest = PackedTest;

TEST_F(CatalogueTest, AnOpeningThatThrowsFailsAndIsTriedAgain) {
    Use<TypeRegistry>().AddAsset<Fragile<false>>("Fragile");
    packer->Write("data/fragile", {std::make_shared<Fragile<false>>()});
    Launch();
    // Swapped only after Launch, because packing describes the asset too and would throw with this
    // version.
    Use<TypeRegistry>().AddAsset<Fragile<true>>("Fragile");

    int failures = 0;
    // The second synchronous load fails anew, which shows that the first failure was not kept. The
    // background load ends without an error callback, so the count stays at 2.
    for (const bool isAsync : {false, false, true}) {
        Resources().Load("data/fragile", Resources().GetPathHash("data/fragile"), isAsync, {},
                         [&](const std::string&, int) { ++failures; });
        Tick(4);
    }
    EXPECT_EQ(failures, 2);
    // In the background it counts as a file that cannot be opened.
    EXPECT_TRUE(IsLoaded("data/fragile"));
    EXPECT_EQ(log.TakeExceptions().size(), 1u);
    EXPECT_TRUE(log.Contains("Load resource failed"));
}

TEST_F(CatalogueTest, RefusesTwoKeysWithOneHash) {
    EXPECT_EQ(Util::Path2Hash("a"), 0xCD95E8C2u);
    EXPECT_EQ(Util::Path2Hash("data/ui/ui_root.prefab"), 0xC99A77BEu);

    // Only the low byte of a character is hashed.
    packer->WriteData("data/a", {});
    // U+0161 has the low byte 0x61, which is the letter a, so this key collides with "data/a".
    packer->WriteData("data/\u0161", {});
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<FormatError>(HasSubstr("same hash")));
    // A catalogue that was not built by the packer is held to the same rule: two items with the
    // hash 7 don't survive the way through encoding and decoding.
    EXPECT_THROW(DecodeCatalogue(EncodeCatalogue({{.assetHash = 7}, {.assetHash = 7}})), FormatError);
}

// Only a damaged catalogue lists these: "a" and "b" wait for each other, "c" for itself, and "d" for "a" while
// "e" waits on "d" through a longer way round "c". Only "d" and "e" are outside a circle.
TEST_F(CatalogueTest, RefusesBundlesThatWaitForThemselves) {
    const std::map<std::string, std::vector<std::string>> dependencies = {{"data/a", {"data/b"}},
                                                                          {"data/b", {"data/a", "data/lost"}},
                                                                          {"data/c", {"data/c"}},
                                                                          {"data/d", {"data/a"}},
                                                                          {"data/e", {"data/c", "data/d"}}};
    std::vector<ResourceItem> items;
    for (const auto& [key, uses] : dependencies) {
        packer->WriteData(key, {7});
        ResourceItem& item = items.emplace_back(
            ResourceItem{.assetHash = Util::Path2Hash(key), .bundleName = packer->AllWritten().at(key).fileName});
        for (const std::string& used : uses) item.dependencis.push_back(Util::Path2Hash(used));
    }
    const Catalogue catalogue = DecodeCatalogue(EncodeCatalogue(items));
    EXPECT_THAT(
        FindCircles(catalogue),
        testing::UnorderedElementsAre(Util::Path2Hash("data/a"), Util::Path2Hash("data/b"), Util::Path2Hash("data/c")));
    packer->WriteData(DefineConstant::RESOURCE_INFO_ASSET, EncodeCatalogue(items));
    // With the packer gone, Launch can't pack a catalogue of its own over the one written here.
    packer.reset();
    Launch();

    std::map<std::string, std::string> results;
    for (const auto& entry : dependencies) {
        // Refers into `dependencies`, which outlives the callbacks that capture it.
        const std::string& key = entry.first;
        Resources().LoadAsync(
            key, [&](const std::string&, ResourceInfo& info) { results[key] = info.MainAsset() ? "loaded" : "empty"; },
            [&](const std::string&, int code) { results[key] = fmt::format("failed {}", code); });
    }
    // Bundles that really waited for each other would never answer, so the limit of one second
    // turns a deadlock into a failure.
    EXPECT_TRUE(RunUntil([&] { return results.size() == dependencies.size(); }, 1));
    // A circle fails its members only. "d" and "e" depend on failed bundles and still arrive with
    // their own data.
    EXPECT_THAT(results, ElementsAre(Pair("data/a", "failed -1"), Pair("data/b", "failed -1"),
                                     Pair("data/c", "failed -1"), Pair("data/d", "loaded"), Pair("data/e", "loaded")));
    EXPECT_TRUE(log.Contains("depends on itself in a circle"));

    // A long chain is walked without recursion.
    Catalogue chain;
    // Each hash waits for the next one, and 20000 waits for 20001, which is not in the catalogue,
    // so the chain stays open. Pointing the last item back at 1 closes it and puts all 20000 in
    // the circle.
    for (uint32_t hash = 1; hash <= 20000; ++hash) chain[hash] = {.assetHash = hash, .dependencis = {hash + 1}};
    EXPECT_TRUE(FindCircles(chain).empty());
    chain[20000].dependencis = {1};
    EXPECT_EQ(FindCircles(chain).size(), chain.size());
}

class SceneManagerTest : public PackedTest {
protected:
    void SetUp() override {
        for (const std::string name : {"meadow", "cave"}) {
            const auto scene = std::make_shared<SceneAsset>();
            // Each scene has one node named after it, so Find can tell which scene is present.
            scene->Parse(pack::ParseYaml("children: [{name: " + name + "}]", "test"));
            packer->Write("data/" + name, {scene});
        }
        Launch();
        scenes = &Node::Create("global").Add<SceneManager>();
        // Otherwise the manager would go with the first scene that it replaces.
        scenes->GetNode().SurviveSceneLoads();
    }

    // Notes the callbacks by scene name, so a test sees their order and which of two overlapping
    // loads they belong to.
    void Load(const std::string& name) {
        scenes->LoadScene(
            "data/" + name, [this, name] { events.push_back(name + " loaded"); },
            [this](float value) { progress.push_back(value); }, [this, name] { events.push_back(name + " hidden"); });
    }

    Handle<SceneManager> scenes;
    std::vector<std::string> events;
    std::vector<float> progress;
};

TEST_F(SceneManagerTest, ReplacesTheSceneAndTakesTwoSeconds) {
    Node::Create("old");
    Load("meadow");
    // The scene is in place before 1.95 seconds, but the end is reported only between there and
    // 2.1 seconds.
    RunFor(1.95f);
    EXPECT_THAT(events, ElementsAre("meadow loaded"));
    EXPECT_TRUE(Find("meadow") && !Find("old"));
    RunFor(0.15f);
    EXPECT_THAT(events, ElementsAre("meadow loaded", "meadow hidden"));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_NEAR(progress.back(), 1, 0.01);

    RunFor(10);
    // The present scene keeps its bundle loaded for as long as it stands; replacing it lets the
    // bundle go within the next six seconds.
    EXPECT_TRUE(IsLoaded("data/meadow"));
    scenes->LoadScene("data/cave", {}, {}, {});
    RunFor(6);
    EXPECT_TRUE(Find("cave") && !IsLoaded("data/meadow"));
}

TEST_F(SceneManagerTest, ASecondLoadSilencesTheFirstAndAMissingSceneReportsOnce) {
    Load("meadow");
    Tick(2);
    Load("nowhere");
    RunFor(8);
    // The missing scene gets the same two calls as one that exists, so only HasLoadFailed tells
    // them apart. Nothing is heard of "meadow", whose bundle is not kept either.
    EXPECT_THAT(events, ElementsAre("nowhere loaded", "nowhere hidden"));
    EXPECT_TRUE(scenes->HasLoadFailed());
    EXPECT_FALSE(IsLoaded("data/meadow"));
}

}  // namespace
}  // namespace framework::resource

/*
 * Runs the UIManager against packed windows and checks the order of their hooks, their loading and
 * unloading, and the stack. WindowsTest packs a Probe under each window's name, starts the engine
 * and waits for the manager. A test then sends Show, Refresh or Hide by asset path, the probes
 * note their hooks in a shared Journal, and Steps() takes the notes out for comparison. Loading
 * spreads over ticks, so a window exists some ticks after its Show unless its prefab is already
 * loaded. The last tests cover the real root's scaling, the stacking numbers and the typed values
 * of UIParam.
 */
#include "pack/scenes/windows.h"
#include "engine/assets/bundle.h"
#include "engine/base/strings.h"
#include "engine/base/system/files.h"
#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "engine/ui/rect_transform.h"
#include "framework/text_format.h"
#include "framework/widgets/screen_adapters.h"
#include "framework/windows/ui_base_window.h"
#include "framework/windows/ui_manager.h"
#include "packed_test.h"

namespace framework {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EUIOption;

// One list for all probes, so it also keeps the order of steps between different windows.
struct Journal : Service {
    std::vector<std::string> lines;
};

// Writes down each step with the "tag" that it saw.
class Probe : public UIBaseWindow {
public:
    // A test sets these to act from inside the window's own hook, while the manager is still in
    // the middle of its call.
    Action onFocus;
    Action onHide;

private:
    // The tag is joined on without a space, so tests pass " 1" to read "show 1".
    void Note(std::string_view step) {
        Use<Journal>().lines.push_back(FormatText("{0}{1}", step, ParamOr<std::string>("tag")));
    }

    // This hook and the next run before the window has its parameters: a Show tagged " 1" still
    // gives a plain "awake" and "texts".
    void AwakeImpl() override { Note("awake"); }
    void InitStaticLanguage() override { Note("texts"); }
    void StartImpl() override { Note("start"); }
    void RefreshImpl() override { Note("refresh"); }
    void OnShow() override { Note("show"); }
    void OnDestroyImpl() override { Note("destroy"); }

    // The note comes first, so that steps set off by the callback stand after it.
    void OnHide() override {
        Note("hide");
        if (onHide) onHide();
    }

    // Notes the window's name in place of a step, which shows the order in which windows are told.
    void OnGetFocus() override {
        Note(GetNode().Name());
        if (onFocus) onFocus();
    }
};

// Init only starts the work: callers run ticks until IsInitialized() before they use the manager.
UIManager& StartManager() {
    auto& manager = Node::Create("global").Add<UIManager>();
    manager.Init();
    return manager;
}

// The entries of the stacking file, from the bottom up.
std::vector<std::pair<std::string, int>> SortOrders(const pack::Packer& packer) {
    std::vector<std::pair<std::string, int>> orders;
    const Value file = pack::ParseYaml(packer.ReadText("windows/_order.yaml"), "order");
    for (const auto& [name, value] : file["constants"].AsMap()) {
        // order_game_start becomes ui_game_start, the name of that window's prefab.
        if (name != "order_end") orders.emplace_back(ReplaceAll(name, "order_", "ui_"), value.AsInt());
    }
    return orders;
}

const std::string HOME = "data/ui/ui_game_start.prefab";
const std::string BOARD = "data/ui/ui_unlock_skin.prefab";
const std::string NOTICE = "data/ui/ui_game_notice.prefab";
// A prefab without a window.
const std::string PLAIN = "data/ui/ui_plain.prefab";

// The real window root, and a probe under the name and at the place of each real window.
class WindowsTest : public PackedTest {
protected:
    // The prefabs must be packed before Launch, since the manager loads them afterwards. `paths`
    // is filled in stacking order, which the stack test relies on.
    void SetUp() override {
        Use<TypeRegistry>().AddComponent<Probe>("Probe");
        WriteWindow("ui_root", RootLayout());
        for (const auto& [name, order] : SortOrders(*packer)) {
            paths.push_back(WriteWindow(name, pack::ParseYaml(FormatText("Probe:\n  sortOrder: {0}", order), name)));
        }
        packer->WriteData("data/table", {});
        WritePrefab(PLAIN, "name: plain");
        Launch();
        // The first registration served the packing above, this one serves the engine that Launch
        // starts.
        Use<TypeRegistry>().AddComponent<Probe>("Probe");
        ui = &StartManager();
        ASSERT_TRUE(RunUntil([&] { return ui->IsInitialized(); }));
    }

    // Called from SetUp and not from a constructor, so the override of a derived fixture takes
    // effect.
    virtual Value RootLayout() { return packer->LoadYaml("windows/ui_root.yaml"); }

    // Returns the path under which the manager knows the window: "ui_root" gives
    // "data/ui/ui_root.prefab".
    std::string WriteWindow(const std::string& name, const Value& layout) {
        const std::string key = "data/ui/" + name + ".prefab";
        pack::WritePrefab(*packer, pack::ExpandWindow(*packer, layout), key);
        return key;
    }

    // Three ticks are enough for a prefab to load and its window to be made. Use it only where the
    // window does open, as the result is dereferenced.
    Probe& Open(const std::string& path) {
        ui->SendEvent(Show, path);
        Tick(3);
        return *Handle(ui->GetUIBaseWindow<Probe>(path));
    }

    static UIParam Tag(std::string_view tag) { return UIParam::Require("tag", tag); }
    // Reading empties the journal, so each check sees just the steps since the last one. A bare
    // call throws old steps away.
    static std::vector<std::string> Steps() { return std::exchange(Use<Journal>().lines, {}); }

    Handle<UIManager> ui;
    std::vector<std::string> paths;
};

TEST_F(WindowsTest, AWindowIsShownRefreshedAndHiddenAndThenUnloads) {
    EXPECT_TRUE(ui->SendEvent(Show, HOME, Tag(" 1")));
    // The window counts as showing from its first Show, before it is made. Until then further
    // events are refused and their parameters dropped, so " lost" never turns up.
    EXPECT_FALSE(ui->SendEvent(Show, HOME, Tag(" lost")));
    EXPECT_FALSE(ui->SendEvent(Refresh, HOME, Tag(" lost")));
    EXPECT_TRUE(ui->IsViewShowing(HOME));
    EXPECT_EQ(ui->GetUIBaseWindow(HOME), nullptr);
    Tick(2);
    EXPECT_THAT(Steps(), ElementsAre("awake", "texts", "show 1", "start 1", "refresh 1"));
    EXPECT_EQ(Find("Canvas/ui_game_start")->Get<RectTransform>()->Size(), ui->CanvasSize());

    EXPECT_TRUE(ui->SendEvent(Refresh, HOME, Tag(" 2")));
    // Show on an open window returns false but still refreshes it with the new parameters, hence
    // "refresh 3".
    EXPECT_FALSE(ui->SendEvent(Show, HOME, Tag(" 3")));
    ui->OnAppFocus(true, 0);
    EXPECT_TRUE(ui->SendEvent(Hide, HOME, Tag(" 4")));
    EXPECT_FALSE(ui->IsViewShowing(HOME));
    // The window is destroyed by now, but its bundle outlives it for a grace time: still there
    // after 4.9 seconds, gone after 5.1.
    RunFor(4.9f);
    EXPECT_THAT(Steps(), ElementsAre("refresh 2", "refresh 3", "ui_game_start", "hide 4", "destroy 4"));
    EXPECT_TRUE(IsLoaded(HOME));
    RunFor(0.2f);
    EXPECT_FALSE(IsLoaded(HOME));
}

TEST_F(WindowsTest, AHideWhileLoadingCallsTheWindowOff) {
    ui->SendEvent(Show, HOME);
    EXPECT_FALSE(ui->SendEvent(Hide, HOME));
    Tick(3);
    EXPECT_THAT(Steps(), IsEmpty());
    // The load ran to its end, and its result is held by nobody.
    EXPECT_EQ(Resources().FindLoaded(HOME)->RefCount(), 0);

    // The prefab is still loaded, so this Show makes the window inside the call. Start and refresh
    // wait for a tick.
    ui->SendEvent(Show, HOME);
    EXPECT_THAT(Steps(), ElementsAre("awake", "texts", "show"));
}

TEST_F(WindowsTest, AKeptWindowOpensInsideItsShowEveryTimeAndTheRestUnload) {
    const std::string_view kept[] = {HOME, BOARD};
    ui->KeepLoaded(kept);
    Tick(3);
    for (int round = 0; round < 2; ++round) {
        ui->SendEvent(Show, BOARD);
        EXPECT_NE(ui->GetUIBaseWindow(BOARD), nullptr);
        ui->SendEvent(Show, NOTICE);
        EXPECT_EQ(ui->GetUIBaseWindow(NOTICE), nullptr);
        Tick(3);
        ui->CloseAll();
        // Long enough to unload what is not kept, so NOTICE has to load afresh in the second round
        // too.
        RunFor(resource::ResourceInfo::GRACE_SECONDS + 1);
    }
    EXPECT_TRUE(IsLoaded(HOME));
    EXPECT_TRUE(IsLoaded(BOARD));
    EXPECT_FALSE(IsLoaded(NOTICE));

    // Gives up the hold that KeepLoaded took, after which the grace time applies to BOARD as well.
    ui->UnInitialize();
    RunFor(resource::ResourceInfo::GRACE_SECONDS + 1);
    EXPECT_FALSE(IsLoaded(BOARD));
}

TEST_F(WindowsTest, WindowsMayCloseThemselvesFromTheirHooks) {
    Open(NOTICE);
    Open(BOARD).onFocus = [this] { ui->SendEvent(Hide, BOARD); };
    Open(HOME).onHide = [this] { ui->CloseAll({NOTICE}); };
    ui->SendEvent(Hide, NOTICE);
    Open(NOTICE);
    Steps();

    // Losing focus notes nothing. On its return BOARD hides itself while the manager goes through
    // the windows, and HOME must still be told. No tick runs in between, so no "destroy" is noted.
    ui->OnAppFocus(false, 0);
    ui->OnAppFocus(true, 5);
    EXPECT_THAT(Steps(), ElementsAre("ui_game_notice", "ui_unlock_skin", "hide", "ui_game_start"));
    // HOME's callback calls CloseAll again from within this one, and HOME must still be hidden
    // just once.
    ui->CloseAll({NOTICE});
    EXPECT_THAT(Steps(), ElementsAre("hide"));
    EXPECT_TRUE(ui->IsViewShowing(NOTICE));
    EXPECT_FALSE(ui->IsViewShowing(HOME));
}

// The count rises after each wait, so it tells the frames on which the routine resumed.
Routine CoCount(int* ticks) {
    for (;; ++*ticks) co_await NextFrame{};
}

TEST_F(WindowsTest, AHiddenWindowsRoutinesDoNotRunInItsLastTick) {
    int ticks = 0;
    Open(HOME).StartRoutine(CoCount(&ticks));
    Tick(2);
    const int before = ticks;
    ui->SendEvent(Hide, HOME);
    Tick(2);
    // Without this, the equality below would also hold for a routine that never ran.
    EXPECT_GT(before, 0);
    EXPECT_EQ(ticks, before);
}

TEST_F(WindowsTest, TheStackHoldsInWhateverOrderWindowsComeAndGo) {
    constexpr size_t MOST_AT_ONCE = 12;
    ASSERT_EQ(paths.size(), 33u);
    for (int round = 0; round < 600; ++round) {
        std::vector<std::string> open;
        std::vector<int> places;
        // `paths` runs from the bottom of the stack up, so the sibling indices gathered here must
        // rise, whatever order the windows were opened in.
        for (const std::string& path : paths) {
            if (!ui->IsViewShowing(path)) continue;
            open.push_back(path);
            places.push_back(ui->GetUIBaseWindow(path)->GetNode().SiblingIndex());
        }
        ASSERT_TRUE(std::ranges::is_sorted(places)) << testing::PrintToString(open);
        // Hiding one at twelve before opening another keeps the number of open windows from going
        // past twelve.
        if (open.size() == MOST_AT_ONCE) ui->SendEvent(Hide, Random::Pick(open));
        if (round % 40 == 0) ui->CloseAll({NOTICE});
        Open(Random::Pick(paths));
    }
}

TEST_F(WindowsTest, AWindowsLoadEndsWithTheWindow) {
    // The hide comes before a tick can finish the load, which then ends during Open's three ticks.
    // It must neither call back nor leave a reference behind.
    Open(HOME).LoadResource("data/table", [](resource::ResourceInfo&) { FAIL(); });
    ui->SendEvent(Hide, HOME);
    Probe& board = Open(BOARD);
    EXPECT_EQ(Resources().FindLoaded("data/table")->RefCount(), 0);

    bool arrived = false;
    // The table is still loaded, so the callback runs inside the call.
    board.LoadResource("data/table", [&](resource::ResourceInfo&) { arrived = true; });
    EXPECT_TRUE(arrived);
}

TEST_F(WindowsTest, AWindowThatCannotBeMadeIsTakenOffSaysWhyAndIsTriedAgain) {
    // A file in the data folder takes the place of the packed bundle. Junk there makes HOME
    // unreadable, and removing it below lets the packed one load.
    const std::string damaged = JoinPath(dataFolder.Path(), Bundle::FileName(HOME));
    ASSERT_TRUE(WriteFile(damaged, AsBytes("junk")));
    const struct {
        std::string name;
        std::string_view reason;
    } cases[] = {
        {HOME, "its bundle is missing or damaged"},
        {"data/ui/ui_none.prefab", "its bundle could not be loaded (error -1)"},
        {"data/table", "its asset is not a prefab"},
        {PLAIN, "its prefab holds no window"},
    };
    const int windowsBefore = Find("ui_root/Canvas")->ChildCount();
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const std::string line = FormatText("UIManager cannot show {0}: {1}", name, reason);
        // The second Show must add a second line to the log: a failure is not remembered, and the
        // load is tried again.
        for (int shows = 1; shows <= 2; ++shows) {
            EXPECT_TRUE(ui->SendEvent(Show, name, Tag(" lost")));
            Tick(3);
            EXPECT_FALSE(ui->IsViewShowing(name));
            EXPECT_EQ(std::ranges::count(log.Errors(), line), shows);
        }
        RunFor(resource::ResourceInfo::GRACE_SECONDS + 1);
        EXPECT_FALSE(IsLoaded(name));
    }
    // No half-made node may stay on the canvas, not even from the prefab that loads but holds no
    // window.
    EXPECT_EQ(Find("ui_root/Canvas")->ChildCount(), windowsBefore);
    EXPECT_THAT(Steps(), IsEmpty());

    RemoveFile(damaged);
    EXPECT_TRUE(ui->SendEvent(Show, HOME, Tag(" 1")));
    Tick(3);
    EXPECT_NE(ui->GetUIBaseWindow(HOME), nullptr);
    EXPECT_THAT(Steps(), ElementsAre("awake", "texts", "show 1", "start 1", "refresh 1"));
}

// The root's canvas already holds windows here, two of them with the same name, and a frame that
// is not a window.
class PrePlacedWindowsTest : public WindowsTest {
    Value RootLayout() override {
        return pack::ParseYaml(R"(
            children:
              - name: Canvas
                Canvas:
                children: [{name: help, Probe: }, {name: help, Probe: }, {name: credits, Probe: }, {name: frame}])",
                               "root");
    }
};

TEST_F(PrePlacedWindowsTest, AreRegisteredOnceHearOfFocusAndNeverOpen) {
    const Node& canvas = *Find("ui_root/Canvas");
    EXPECT_EQ(ui->GetUIBaseWindow("help"), canvas.Child(0).Get<Probe>());
    EXPECT_TRUE(log.Contains("UIManager CoInitialize the page name is exist help"));
    EXPECT_FALSE(ui->IsViewShowing("frame"));
    Steps();

    EXPECT_FALSE(ui->SendEvent(Show, "help"));
    EXPECT_FALSE(ui->SendEvent(Refresh, "help"));
    ui->OnAppFocus(true, 0);
    // Hide returns false as well, yet the window no longer counts as showing.
    EXPECT_FALSE(ui->SendEvent(Hide, "help"));
    EXPECT_FALSE(ui->IsViewShowing("help"));
    EXPECT_TRUE(ui->IsViewShowing("credits"));
    ui->CloseAll();
    EXPECT_FALSE(ui->IsViewShowing("credits"));
    Tick(3);
    // Just the two focus notes: closing these windows runs neither the hide nor the destroy hook.
    // Their nodes stay, switched off.
    EXPECT_THAT(Steps(), ElementsAre("help", "credits"));
    ASSERT_EQ(canvas.ChildCount(), 4);
    for (const Node* child : canvas.Children()) EXPECT_EQ(child->IsActiveSelf(), child->Name() == "frame");

    // The name is now an asset path like any other, and the catalogue lacks it.
    EXPECT_TRUE(ui->SendEvent(Show, "help"));
    Tick(3);
    EXPECT_TRUE(log.Contains("get item failed"));
    EXPECT_EQ(ui->GetUIBaseWindow("help"), nullptr);
}

using WindowRootTest = test::EngineTest;

TEST_F(WindowRootTest, ThePackedRootHoldsTheDesignOnAnyScreenAndMapsTheWorldOntoIt) {
    // A 1080 by 1440 screen is too short for the 1080 by 1920 design, so the scale is 1440 / 1920
    // = 0.75 and the canvas becomes 1080 / 0.75 = 1440 wide. The taller screen keeps the width and
    // gains height.
    for (const auto& [height, canvas] : {std::pair(2340, Vec2(1080, 2340)), std::pair(1440, Vec2(1440, 1920))}) {
        settings.screenHeight = height;
        Restart();
        UIManager& ui = StartManager();
        ASSERT_TRUE(RunUntil([&] { return ui.IsInitialized(); }));
        Tick(2);
        EXPECT_LT(glm::distance(ui.CanvasSize(), canvas), 0.01f);
        EXPECT_EQ(ui.IsBigThanDesignResolution(), height > 1920);
        EXPECT_EQ(UIRootHelper::Instance()->Uicamera()->orthographicSize, 5);

        // At 90 degrees the view reaches as far up as it is deep, 10 at a depth of 10. A height of
        // 5 is thus a quarter of the canvas above the middle, 9 is inside and 11 outside.
        Build("Camera: {isMain: true, fieldOfView: 90}");
        const auto& rect = *Use<Scene>().Find("ui_root/Canvas")->Get<RectTransform>();
        EXPECT_LT(glm::distance(ui.ConvertWorldPos2UIPos({0, 5, 10}, rect), Vec3(0, canvas.y / 4, 0)), 0.1f);
        EXPECT_TRUE(ui.IsObjectInViewport({0, 9, 10}));
        EXPECT_FALSE(ui.IsObjectInViewport({0, 11, 10}));
    }
}

TEST_F(WindowRootTest, EveryWindowTakesItsOwnPlaceInTheStack) {
    const pack::Packer packer({.content = test::SourcePath("content")});
    const auto orders = SortOrders(packer);
    for (const std::string& file : packer.Files("windows", ".yaml")) {
        const auto entry = std::ranges::find(orders, pack::Stem(file), &std::pair<std::string, int>::first);
        // Files without an entry in the stacking file are passed over.
        if (entry == orders.end()) continue;
        const Value layout = packer.LoadYaml(file);
        for (const auto& [key, fields] : layout.AsMap()) {
            if (!fields.IsMap() || !fields.Has("sortOrder")) continue;
            EXPECT_EQ(fields["sortOrder"].AsInt(), entry->second) << file;
        }
    }
}

using UIParamTest = test::EngineTest;

TEST_F(UIParamTest, ValuesComeBackAsTheTypeTheyWereGiven) {
    enum class Kind { Plain, Shiny };
    int calls = 0;
    Node& node = Node::Create("target");
    // Keys and values alternate, and a key given twice keeps the later value, so "n" is 2.
    const UIParam param =
        UIParam::Require("n", 1, "n", 2, "kind", Kind::Shiny, "share", 0.5, "list", std::vector{4, 5}, "none", nullptr,
                         "target", &node.Add<RectTransform>(), "node", Handle(&node), "done", [&] { ++calls; });
    // The value passed in picks the type to read, and Get overwrites it.
    const auto read = [&param]<class T>(std::string_view key, T value) {
        EXPECT_TRUE(param.Get(key, value)) << key;
        return value;
    };
    EXPECT_EQ(read("n", 0), 2);
    EXPECT_EQ(read("kind", 0), 1);
    EXPECT_EQ(read("kind", Kind::Plain), Kind::Shiny);
    EXPECT_EQ(read("share", 0.0f), 0.5f);
    EXPECT_THAT(read("list", std::vector<int>()), ElementsAre(4, 5));
    EXPECT_THAT(read("none", std::vector{1}), IsEmpty());
    EXPECT_EQ(read("node", Handle<Node>()), &node);
    read("done", Action())();
    EXPECT_EQ(calls, 1);
    // An int is not read as a float, though the double above is. Nor does nullptr pass for a
    // number, or a node for its RectTransform.
    EXPECT_THROW(read("n", 0.0f), ParamTypeError);
    EXPECT_THROW(read("none", 0), ParamTypeError);
    EXPECT_THROW(read("node", Handle<RectTransform>()), ParamTypeError);

    EXPECT_NE(read("target", Handle<RectTransform>()), nullptr);
    // The parameter does not keep the component alive: the key is still found, but its handle is
    // null.
    node.Destroy();
    Tick();
    EXPECT_EQ(read("target", Handle<RectTransform>()), nullptr);

    int missing = 7;
    // An odd number of arguments is logged and leaves "n" unset. The failed Get also resets the
    // caller's 7 to 0.
    EXPECT_FALSE(UIParam::Require("n", 1, "odd").Get("n", missing));
    EXPECT_EQ(missing, 0);
    EXPECT_TRUE(log.Contains("the param is not match"));
}

}  // namespace
}  // namespace framework

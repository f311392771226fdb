/*
 * Checks the life cycle of nodes and components by having Witness write each hook it receives into
 * a shared Diary, which TakeDiary reads and empties between steps. Counter does the same for
 * routines, through a shared count and a stage number. The tests change the tree, time scale,
 * clock or focus, advance by ticks, and then compare the order and number of what was recorded.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/scene/background.h"
#include "engine/scene/time.h"
#include "support/fixtures/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary : Service {
    std::vector<std::string> lines;
};

// Reading also empties the diary, so the next check sees just what happened since.
std::vector<std::string> TakeDiary() {
    return std::exchange(Use<Diary>().lines, {});
}

class Witness : public Component {
public:
    void Note(const std::string& what) { Use<Diary>().lines.push_back(GetNode().Name() + ' ' + what); }

    Action onUpdate;
    int order = 0;

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        // Noted before the action runs, so an update that throws is still on record.
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool focus) override { Note(fmt::format("focus {} at {:.0f}", focus, Time::WallClock())); }
    int UpdateOrder() const override { return order; }
};

class Counter : public Component {
public:
    // The pointer is taken by value and lives in the routine's frame, so its use count tells
    // whether the frame has been destroyed. The loop has no end of its own.
    Routine CoCount(std::shared_ptr<int> count) {
        while (true) {
            ++*count;
            co_await NextFrame{};
        }
    }

    // The first wait passes even while game time is halted, and the second does not. The stage
    // shows which wait has been completed.
    Routine CoWaitInGameAndRealTime() {
        co_await RealSeconds{1};
        ++stage;
        co_await Seconds{1};
        ++stage;
        throw std::runtime_error("on purpose");
    }

    int stage = 0;
};

using SceneTest = test::EngineTest;

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheTick) {
    // Handles and not references, because both are still asked about after the objects are gone.
    const Handle<Node> parent = &Node::Create("parent");
    parent->SetActive(false);
    Witness& manager = parent->Add<Witness>();
    manager.order = Component::MANAGER_ORDER;
    // The manager's order puts this update ahead of the child's, so the child's update afterwards
    // shows that destruction waits.
    manager.onUpdate = [&] { parent->Destroy(); };
    const Handle<Witness> child = &Node::Create("child", parent).Add<Witness>();
    EXPECT_THAT(TakeDiary(), IsEmpty());

    parent->SetActive(true);
    // Children come before their parent here, even though the parent's component was added first.
    EXPECT_THAT(TakeDiary(), ElementsAre("child awake", "child enable", "parent awake", "parent enable"));
    Tick();
    // Both starts come before the first update. Disabling goes from child to parent, and
    // destruction from parent to child.
    EXPECT_THAT(TakeDiary(), ElementsAre("child start", "parent start", "parent update", "child update",
                                         "child disable", "parent disable", "parent destroy", "child destroy"));
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->Note("too late"), NullHandleError);
}

TEST_F(SceneTest, CallbacksAndRoutinesDieWithTheirOwnerAndStayDeadWhenItsSlotIsReused) {
    Counter& counter = Node::Create("owner").Add<Counter>();
    const auto count = std::make_shared<int>();
    const Action callback = Bind(&counter, [&counter] { ++counter.stage; });
    counter.StartRoutine(counter.CoCount(count));
    // The job itself does nothing. What matters is that its completion callback is run during a
    // later tick.
    Use<Background>().Run([] {}, callback);
    Tick(2);
    EXPECT_EQ(counter.stage, 1);
    // One count at the start, which runs up to the first wait at once, and one for each of the two
    // ticks.
    EXPECT_EQ(*count, 3);

    counter.GetNode().Destroy();
    Tick();
    Counter& successor = Node::Create("successor").Add<Counter>();
    // The lambda holds a reference to the destroyed counter, so the binding has to stop the call
    // before it is used. The successor's stage must not change either.
    callback();
    Tick(2);
    EXPECT_EQ(successor.stage, 0);
    // The routine still ran in the tick at whose end its owner was destroyed, and not after that.
    EXPECT_EQ(*count, 4);
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(SceneTest, DeactivationEndsARoutineForGood) {
    Counter& counter = Node::Create("owner").Add<Counter>();
    const auto count = std::make_shared<int>();
    const RoutineHandle routine = counter.StartRoutine(counter.CoCount(count));
    counter.GetNode().SetActive(false);
    counter.GetNode().SetActive(true);
    Tick(3);
    EXPECT_FALSE(routine.IsRunning());
    // The single count is from the start. Activating the node again does not resume the routine.
    EXPECT_EQ(*count, 1);
}

TEST_F(SceneTest, APauseHoldsOnlyGameTimeAndAnExceptionEndsOnlyItsOwnCall) {
    Counter& counter = Node::Create("owner").Add<Counter>();
    counter.StartRoutine(counter.CoWaitInGameAndRealTime());
    Time::SetScale(0);
    RunFor(5);
    // Five real seconds finish the first wait, while the second has not moved at all.
    EXPECT_EQ(counter.stage, 1);
    Time::SetScale(1);
    // At 60 ticks a second this is one tick short of the game second.
    Tick(59);
    EXPECT_EQ(counter.stage, 1);

    Node::Create("thrower").Add<Witness>().onUpdate = [] { throw std::runtime_error("on purpose"); };
    Node::Create("bystander").Add<Witness>();
    Tick();
    EXPECT_EQ(counter.stage, 2);
    EXPECT_EQ(TakeDiary().back(), "bystander update");
    // One came from the routine and one from the thrower. Neither kept the bystander from its
    // update.
    EXPECT_EQ(log.TakeExceptions().size(), 2u);
}

TEST_F(SceneTest, ASleepOfTheMachineIsALossAndAGainOfFocus) {
    clock->Set(1000);
    Node::Create("w").Add<Witness>();
    Tick();
    TakeDiary();
    // The clock jumps with no tick in between, as in a sleep. The next tick must report a loss at
    // the old time, 1000, and a gain at 1500, before it updates.
    clock->Advance(500);
    Tick();
    // Focus is already held, so this adds nothing to the diary.
    Engine::Current().SetFocus(true);
    Engine::Current().SetFocus(false);
    clock->Advance(500);
    Engine::Current().SetFocus(true);
    // The gap was already reported as a loss of focus, so this tick must not take it for a sleep
    // as well.
    Tick();
    EXPECT_THAT(TakeDiary(), ElementsAre("w focus false at 1000", "w focus true at 1500", "w update",
                                         "w focus false at 1500", "w focus true at 2000", "w update"));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldOrTheLocalPose) {
    Node& parent = Build("{name: parent, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    Node& kept = Build("{name: kept, position: [0, 0, 4]}");
    Node& moved = kept.Clone();
    kept.SetParent(&parent, Keep::World);
    moved.SetParent(&parent, Keep::Local);

    EXPECT_LT(glm::distance(kept.Position(), Vec3(0, 0, 4)), 0.001f);
    EXPECT_LT(glm::distance(kept.Forward(), FORWARD), 0.001f);
    EXPECT_EQ(kept.WorldScale(), Vec3(1));
    // The local 4 is doubled to 8, and the turn of 90 degrees points it along x, so it is added to
    // the parent's 10.
    EXPECT_LT(glm::distance(moved.Position(), Vec3(18, 0, 0)), 0.001f);
    parent.SetLocalPosition(Vec3());
    EXPECT_LT(glm::distance(moved.Position(), Vec3(8, 0, 0)), 0.001f);

    // A node cannot go beneath its own child. The request is refused and the parent stays at the
    // root.
    parent.SetParent(&kept);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(SceneTest, LookupSeesInactiveChildrenAndSiblingIndicesAreClamped) {
    Node& root = Build("{name: r, children: [{name: a, active: false, children: [{name: b}]}, {name: c}]}");
    EXPECT_EQ(root.Find("a/b"), root.FindDescendant("b"));
    EXPECT_EQ(root.Find("a/b")->Path(), "r/a/b");
    // From the root, b is found by path and by name beneath its inactive parent, but the scene's
    // own search does not return it.
    EXPECT_EQ(Use<Scene>().Find("b"), nullptr);
    // 99 is clamped to the last place, which is 1 among two children.
    root.Find("a")->SetSiblingIndex(99);
    EXPECT_EQ(root.Child(1).Name(), "a");
}

}  // namespace
}  // namespace engine

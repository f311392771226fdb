/*
 * Checks the game's small building blocks: the order of steps in a state machine, the life of
 * singletons, and the order of a pool. The states write each hook that runs into World::steps, so
 * one string shows a whole Update. The singleton test moves through a scene unload, a destroyed
 * node and a restart, and its steps build on each other.
 */
#include "framework/state/state_machine.h"

#include <gmock/gmock.h>

#include "framework/mono_singleton.h"
#include "framework/pool.h"
#include "support/fixtures/engine_test.h"

namespace framework {
namespace {

using namespace engine;
using testing::ElementsAre;

enum class EMood { None, Calm, Locked, Passing };

struct Hero : Entity {};

struct World {
    std::string steps;
    bool isUnlocked = false;
    std::shared_ptr<Hero> hero = std::make_shared<Hero>();
};

// One template serves for each mood, and its number in the steps is the value of the enum: 1 is
// Calm, 3 is Passing.
template <EMood MOOD>
class Mood : public BaseState<World, Hero> {
    StateId ActionType() const override { return MOOD; }
    // Only Locked can refuse, and nothing here ever unlocks the world, so it can be entered by
    // force alone.
    bool TryEnter(World& world, Hero&) override { return MOOD != EMood::Locked || world.isUnlocked; }
    void OnUpdate(World& world, Hero&) override { world.steps += FormatText("update{0}", MOOD); }
    void OnExit(World& world, Hero&) override { world.steps += FormatText("exit{0} ", MOOD); }
    void Reset(World& world, Hero&) override { world.steps += "reset "; }

    void OnEnter(World& world, Hero& hero) override {
        world.steps += FormatText("enter{0} ", MOOD);
        // A request made while entering is followed within the same Update, before OnUpdate runs.
        if (MOOD == EMood::Passing) hero.SetNextState(EMood::Calm);
    }
};

class Moods : public BaseStateMachine<World, Hero> {
    void CreateStates() override {
        AddState<Mood<EMood::None>>();
        AddState<Mood<EMood::Calm>>();
        AddState<Mood<EMood::Locked>>();
        AddState<Mood<EMood::Passing>>();
        // Added twice on purpose: the second Calm is reported as state 1 and leaves four different
        // states where InitStates expects five.
        AddState<Mood<EMood::Calm>>();
    }
};

using MachineryTest = test::EngineTest;

TEST_F(MachineryTest, TheStateMachineForcesFirstThenFollowsRequestsThenUpdates) {
    Moods moods;
    moods.InitStates(5);
    // The second call must not create the states again, or each of them would be reported as a
    // duplicate.
    moods.InitStates(5);
    EXPECT_THAT(log.Errors(), ElementsAre("The state is created, please check 1"));
    EXPECT_TRUE(log.Contains("The state is not init completed , please check 4, 5"));

    using enum EMood;
    // The rows build on each other. Passing leads on to Calm in one Update. A request for the
    // present state, or for one that refuses, stays pending. Forcing restarts even the present
    // state, drops the waiting request for Passing, and enters Locked without regard to TryEnter.
    const struct {
        EMood next, forced;
        std::string_view steps;
        EMood pending;
    } ticks[] = {
        {Passing, None, "exit0 reset enter3 exit3 reset enter1 update1", None},
        {Calm, None, "update1", Calm},
        {Locked, None, "update1", Locked},
        {Passing, Calm, "exit1 reset enter1 update1", None},
        {None, Locked, "exit1 reset enter2 update2", None},
    };
    World world;
    for (const auto& tick : ticks) {
        world.hero->SetNextState(tick.next);
        world.hero->SetForceState(tick.forced);
        moods.Update(world, *world.hero);
        EXPECT_EQ(std::exchange(world.steps, {}), tick.steps);
        EXPECT_TRUE(world.hero->state.nextState == tick.pending) << tick.steps;
    }
}

struct Keeper : MonoSingleton<Keeper> {
    static constexpr std::string_view NAME = "Keeper";
};

struct Bridge : sdk::MonoSingleton<Bridge> {
    static constexpr std::string_view NAME = "Bridge";
};

TEST_F(MachineryTest, ASingletonIsMadeOncePerRun) {
    // A node that already bears the singleton's name is used, and no second one is made.
    const Handle<Node> prepared = &Node::Create("Bridge");
    EXPECT_EQ(&Bridge::Instance()->GetNode(), prepared);
    const Handle<Keeper> keeper = Keeper::Instance();
    Use<Scene>().Unload();
    Tick();
    // The two kinds differ here: Bridge goes with its scene and is not made again, while Keeper
    // outlives the unload.
    EXPECT_EQ(Bridge::Instance(), nullptr);
    ASSERT_EQ(Keeper::Instance().Id(), keeper.Id());
    EXPECT_TRUE(log.Errors().empty());

    keeper->GetNode().Destroy();
    Tick();
    // After its destruction a Keeper stays away for the rest of the run, even when another is
    // added by hand; only Restart clears that.
    Node::Create("another").Add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("The singleton is destroyed"));
    Restart();
    EXPECT_NE(Keeper::Instance(), nullptr);
}

TEST_F(MachineryTest, APoolHandsOutItsOldestItemFirst) {
    // The first function runs when an item is handed out, the second when it is returned: 2 * 10 +
    // 1 = 21, then 3 * 10 + 1 = 31. The empty pool then makes a new item, 0 + 1 = 1.
    Pool<int> pool([](int& item) { item += 1; }, [](int& item) { item *= 10; });
    pool.Return(std::make_shared<int>(2));
    pool.Return(std::make_shared<int>(3));
    for (const int expected : {21, 31, 1}) EXPECT_EQ(*pool.Require(), expected);
}

}  // namespace
}  // namespace framework

/*
 * Sends actions from any thread to the main thread and checks when they run. The first three tests
 * run for both queues, which a parameter describes by how to create them and how to post. Posting
 * only stores an action, and a tick runs the stored batch. The last two tests cover what Loom
 * adds: delays in game time and background actions with a limit on threads.
 */
#include <atomic>
#include <numeric>
#include <thread>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "framework/threads/loom.h"
#include "framework/threads/main_thread_dispatcher.h"
#include "support/fixtures/engine_test.h"

namespace framework {
namespace {

using namespace engine;

struct Queue {
    const char* name;
    void (*create)();
    void (*post)(Action);
};

class MainThreadQueue : public test::EngineTest, public testing::WithParamInterface<Queue> {
protected:
    void Post(Action action) { GetParam().post(std::move(action)); }

    // Needs no lock, as it is changed only by actions, and these run on the main thread.
    std::string order;
};

TEST_P(MainThreadQueue, RunsABatchInOrderPastAFailureAndAlsoInAPause) {
    GetParam().create();
    // The queue has to outlive a change of scene and also run while time stands still.
    Use<Scene>().Unload();
    Time::SetScale(0);
    Tick();

    // The inner action is posted while the batch runs and so belongs to the next one: "ab" comes
    // first, then "c".
    Post([&] { order += 'a', Post([&] { order += 'c'; }); });
    Post([] { throw std::runtime_error("broken"); });
    Post([&] { order += 'b'; });
    EXPECT_EQ(order, "");
    Tick();
    EXPECT_EQ(order, "ab");
    Tick(3);
    EXPECT_EQ(order, "abc");
    // One entry shows that the failed action was reported and not tried again.
    EXPECT_EQ(log.TakeExceptions().size(), 1u);
}

TEST_P(MainThreadQueue, KeepsWhatComesEarlyAndDropsWhatAnEndedRunLeft) {
    // Posted from another thread before the queue exists. It is kept over two ticks and runs once
    // the queue has been created.
    std::thread([&] { Post([&] { order += 'a'; }); }).join();
    Tick(2);
    GetParam().create();
    Tick();
    EXPECT_EQ(order, "a");

    Post([&] { order += 'b'; });
    // Ends the run with 'b' still waiting. The next run must not execute it.
    Restart();
    GetParam().create();
    Tick();
    EXPECT_EQ(order, "a");
}

TEST_P(MainThreadQueue, LosesNothingFromBusyThreads) {
    GetParam().create();
    std::vector<int> expected(2000);
    std::iota(expected.begin(), expected.end(), 0);
    std::vector<std::vector<int>> received(4);
    std::atomic<size_t> finished = 0;

    std::vector<std::jthread> producers;
    for (std::vector<int>& numbers : received) {
        producers.emplace_back([&] {
            // The numbers are appended on the main thread, so the four lists need no lock. Each
            // must keep the order of its own producer.
            for (const int number : expected) Post([&numbers, number] { numbers.push_back(number); });
            ++finished;
        });
    }
    while (finished < received.size()) Tick();
    // The last producer may finish after the tick that ended the loop's work, so its final actions
    // need one more.
    Tick();
    for (const std::vector<int>& numbers : received) EXPECT_EQ(numbers, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Both, MainThreadQueue,
    testing::Values(Queue{"Loom", Loom::Initialize, [](Action action) { Loom::QueueOnMainThread(std::move(action)); }},
                    Queue{"Dispatcher", MainThreadDispatcher::CheckInstance, MainThreadDispatcher::PostTask}),
    [](const auto& test) { return test.param.name; });

using LoomTest = test::EngineTest;

TEST_F(LoomTest, DelayedActionsWaitForGameTime) {
    std::string order;
    const auto append = [&](const std::any& letter) { order += std::any_cast<char>(letter); };
    // Moves the clock off zero, so a delay that counted from the start of the game would be
    // noticed.
    RunFor(5);
    Loom::QueueOnMainThread(append, 'c', 3);
    Loom::QueueOnMainThread(append, 'a', 2);
    // Joined at once, so 'b' is surely queued after 'a' and has the same delay.
    std::thread([&] { Loom::QueueOnMainThread(append, 'b', 2); }).join();

    RunFor(1.9f);
    Time::SetScale(0);
    RunFor(5);
    EXPECT_EQ(order, "");
    Time::SetScale(1);
    // Game time is now 2.1 seconds after posting, enough for the delay of 2 but not for 3.
    RunFor(0.2f);
    EXPECT_EQ(order, "ab");
    RunFor(1);
    EXPECT_EQ(order, "abc");
}

TEST_F(LoomTest, BackgroundActionsAreLimitedAndEndBeforeTheGame) {
    constexpr int COUNT = 3 * Loom::MAX_THREADS;
    std::atomic<int> running = 0;
    std::atomic<int> ended = 0;
    for (int i = 0; i < COUNT; ++i) {
        Loom::RunAsync([&] {
            EXPECT_LE(++running, Loom::MAX_THREADS);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            --running;
            ++ended;
            throw std::runtime_error("ignored");
        });
    }
    // Must wait for running and queued actions alike, since they all write to locals of this test.
    // Their exceptions may not end the program.
    Restart();
    EXPECT_EQ(ended, COUNT);
}

}  // namespace
}  // namespace framework

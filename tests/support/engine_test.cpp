/*
 * Runs an engine in steps under a clock that the test moves. The waiting methods all go through
 * Tick(), and they differ in whether ticks or real time limit them.
 */
#include "support/engine_test.h"

#include <chrono>
#include <thread>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/background.h"
#include "engine/scene/time.h"
#include "framework/logger.h"
#include "game_types.h"
#include "pack/text/yaml.h"

namespace test {

using namespace engine;

namespace {

int TicksIn(float seconds) {
    return RoundToInt(seconds * static_cast<float>(Time::FrameRate()));
}

}  // namespace

EngineTest::EngineTest()
    : settings{.dataFolder = dataFolder.Path(), .contentFolder = JoinPath(ProgramFolder(), "content"), .clock = clock} {
    Restart();
}

EngineTest::~EngineTest() = default;

void EngineTest::Restart() {
    // Assignment alone would build the new engine while the old one still lived.
    _engine.reset();
    _engine = std::make_unique<Engine>(settings);
    // The registry is reached through the new engine, so the types are registered at every
    // restart.
    game::RegisterGameTypes(Use<TypeRegistry>());
    framework::CLogger::SetEnable(true);
}

void EngineTest::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        // Background work finishes before the step, so its results don't depend on the machine's
        // speed.
        Use<Background>().WaitUntilIdle();
        clock->Advance(Time::RealDelta());
        _engine->Tick();
    }
}

void EngineTest::RunFor(float seconds) {
    Tick(TicksIn(seconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each tick and once more after the last.
    for (int left = TicksIn(seconds); left > 0 && !condition(); --left) Tick();
    return condition();
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        // Real time has to pass here for things the test clock can't hurry.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        Tick();
    }
    return condition();
}

Node& EngineTest::Build(std::string_view yaml, Node* parent) {
    Prefab prefab;
    prefab.Parse(pack::ParseYaml(yaml, "test"));
    return prefab.Instantiate(parent);
}

}  // namespace test

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/system/files.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "support/log_capture.h"

namespace test {

// A running engine with an empty scene, the game's packed content, a data folder of its own and a clock that moves
// with the ticks. An exception that escapes a hook fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Shuts the engine down and starts another with `settings`, on the same data folder.
    void Restart();
    void Tick(int count = 1);
    void RunFor(float seconds);
    // False if the condition still fails after that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    // For what runs on threads of its own, such as a web request: the limit is in seconds of the real clock.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 20);
    // Makes the nodes that a piece of YAML describes (see Prefab::Parse).
    engine::Node& Build(std::string_view yaml, engine::Node* parent = nullptr);

    LogCapture log;
    engine::TemporaryFolder dataFolder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::EngineSettings settings;

private:
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace test

/*
 * Builds the managers that player data needs on one node and drives launches and absences for
 * tests. Launch restarts the engine, starts the managers, lets the test adjust them and then
 * loads. ComeBackAfter and Away both take the focus away before they advance the clock, so the
 * data sees the departure at the earlier time.
 */
#include "support/game_data_test.h"

#include "config/config_manager.h"
#include "config/locallization_system.h"
#include "core/global.h"
#include "engine/scene/background.h"
#include "framework/device/device_manager.h"
#include "framework/web_request_manager.h"
#include "platform/sdk_manager.h"

namespace test {

using namespace engine;
using game::Global;

namespace {

class FocusRelay : public Component {
    void OnFocus(bool focus) override { Global::GameDataManager()->OnAppFocus(focus, 0); }
};

template <class Manager>
void Start(Node& node, Handle<Manager>& slot) {
    // The slot is filled before Initialize runs, so that code called from there can already find
    // the manager.
    slot = &node.Add<Manager>();
    slot->Initialize();
}

}  // namespace

void StartDataManagers() {
    game::LocallizationSystem::Initialize();
    game::Managers& managers = Use<game::Managers>();
    Node& node = Node::Create("managers");
    node.SurviveSceneLoads();
    Start(node, managers.webRequests);
    Start(node, managers.config);
    Start(node, managers.gameData);
    Start(node, managers.sdk);
    Start(node, managers.device);
    node.Add<FocusRelay>();
    for (int ticksLeft = 600; !managers.config->IsInitialized(); --ticksLeft) {
        ASSERT_GT(ticksLeft, 0) << "the tables did not load";
        // Finishing the background work before each tick keeps the limit of 600 ticks independent
        // of the machine's speed.
        Use<Background>().WaitUntilIdle();
        Engine::Current().Tick();
    }
}

bool GameDataTest::Launch() {
    Restart();
    StartDataManagers();
    // The tables are ready by now and the player data is not loaded, so changes made here affect
    // the load.
    if (beforeLoad) beforeLoad(*Global::ConfigManager());
    const bool haveData = Data().Load();
    Global::StartUp().IsCheckTimeFinished = true;
    return haveData;
}

bool GameDataTest::ComeBackAfter(double seconds) {
    Engine::Current().SetFocus(false);
    clock->Advance(seconds);
    return Launch();
}

void GameDataTest::Away(double seconds) {
    Engine::Current().SetFocus(false);
    clock->Advance(seconds);
    Engine::Current().SetFocus(true);
}

game::GameDataManager& GameDataTest::Data() {
    return *Global::GameDataManager();
}

}  // namespace test

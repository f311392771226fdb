/*
 * Restarts the engine for configuration tests, optionally with content packed from files in
 * memory, and brings up the two managers. Relaunch clears the log last, so that a test sees no
 * messages from the start.
 */
#include "config/config_fixture.h"

#include "config/locallization_system.h"
#include "framework/logger.h"
#include "framework/web_request_manager.h"
#include "pack/catalogue.h"
#include "pack/packer.h"

using namespace engine;

namespace test {

void ConfigTest::Relaunch() {
    Restart();
    framework::CLogger::SetEnable(true);
    game::LocallizationSystem::Initialize();
    log.Clear();
}

void ConfigTest::RelaunchWithContent(const std::map<std::string, Bytes>& files) {
    {
        // The block destroys the packer before Relaunch, so it is finished with the folder when
        // the engine starts on it.
        pack::Packer packer({.output = _contentFolder.Path()});
        for (const auto& [path, bytes] : files) packer.WriteData(path, bytes);
        pack::PackCatalogue(packer);
    }
    settings.contentFolder = _contentFolder.Path();
    Relaunch();
}

game::ConfigManager& ConfigTest::StartManager() {
    Node& node = Node::Create("managers");
    auto& manager = node.Add<game::ConfigManager>();
    auto& web = node.Add<framework::WebRequestManager>();
    manager.Initialize();
    web.Initialize();
    EXPECT_TRUE(WaitUntil([&] { return manager.IsInitialized(); }));
    return manager;
}

}  // namespace test

#pragma once

#include <gmock/gmock.h>

#include <map>

#include "config/all_tables.h"
#include "config/config_manager.h"
#include "support/fakes/table_rows.h"
#include "support/fixtures/engine_test.h"

namespace test {

// An engine with the log switched on.
class ConfigTest : public EngineTest {
protected:
    ConfigTest() { Relaunch(); }

    void Relaunch();
    // Relaunches with these files, by asset path, as the only content.
    void RelaunchWithContent(const std::map<std::string, engine::Bytes>& files);
    // Creates the manager as the game does, and waits until it is ready.
    game::ConfigManager& StartManager();

private:
    engine::TemporaryFolder _contentFolder;
};

}  // namespace test

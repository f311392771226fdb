#pragma once

#include <gmock/gmock.h>

#include <map>
#include <ostream>

#include "config/all_tables.h"
#include "config/config_manager.h"
#include "config/global_row.h"
#include "core/global.h"
#include "data/info/game_data_info.h"
#include "engine/storage/preferences.h"
#include "support/fakes/table_rows.h"
#include "support/fixtures/game_data_test.h"

namespace super_calculator {

inline void PrintTo(const BigNumber& number, std::ostream* out) {
    *out << number.ToString();
}

}  // namespace super_calculator

namespace game {

using super_calculator::BigNumber;
using testing::ElementsAre;
using testing::IsEmpty;

// The real cast on an economy of round numbers, so that no change of balance breaks a test. Characters are 2, 3, 4 ...
// and the one at level n earns 10 n a second and first costs 100 n. Every forge level takes 1000 work, at 1 a second
// for each blade and 2 for each extra worker, and earns 5 a second offline.
class DataTest : public test::GameDataTest {
protected:
    DataTest();

    static GameDataInfo& Info() { return *Data().DataInfo(); }
    static engine::Preferences& Store() { return engine::Use<engine::Preferences>(); }
    static ConfigManager& Tables() { return *Global::ConfigManager(); }

    // The stored text of each record, by key.
    static std::map<std::string, std::string> Texts();
    // The keys of the records that `change` writes, in order.
    static std::string Written(const std::function<void()>& change);
    // A record's bytes with the scramble undone.
    static engine::Bytes StoredBytes(std::string_view key);
    static void StoreBytes(std::string_view key, engine::Bytes bytes);

    // Unlocks the next character, or forges the next blade, until that many are owned.
    static void OwnCharacters(int count);
    static void OwnBlades(int count);

    // Rows of the global table for the launches to come, as text. A number counts as integer and as float too.
    std::map<int, std::string> globals;
    // Likewise the build's switches that are on.
    std::vector<std::string> switches;

private:
    void UseRoundNumbers(ConfigManager& tables) const;
};

}  // namespace game

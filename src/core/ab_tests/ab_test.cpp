/*
 * Puts the player into a group of each experiment, by a weighted draw, by a fixed group for old
 * users, or from the player data. A derived Init reads the stored group, lets Settle decide, and
 * writes testVal back when Settle has drawn. It then reports through the callback, at once or
 * after a table has loaded.
 */
#include "core/ab_tests/ab_test.h"

#include <numeric>

#include "config/arena/scene_config.h"
#include "config/config_manager.h"
#include "config/general/ab_test_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/random.h"
#include "framework/settings/setting.h"

namespace game {

using namespace engine;

namespace {

constexpr int CLOSED = 1;

}  // namespace

std::string_view GroupName(EABTest group) {
    constexpr std::string_view NAMES[] = {"TestA", "TestB", "TestC", "TestD"};
    // A negative value turns into a huge index here, so the one comparison below catches both
    // ends.
    const auto index = static_cast<size_t>(group);
    return index < std::size(NAMES) ? NAMES[index] : "None";
}

ABTest::ABTest(int id) : configItem(Global::ConfigManager()->AbTestConfig().GetConfigItem(id)), _id(id) {}

void ABTest::Init(const AbtestConfigItem* item, bool isOldUser, Action) {
    // While `close` is 0, old users get the row's fixed group without a roll. With any other value
    // they are drawn by weight like new ones.
    if (isOldUser && item->close == 0) {
        testVal = static_cast<EABTest>(item->influenceOldUser);
        return;
    }
    const float total = std::accumulate(item->weights.begin(), item->weights.end(), 0.0f);
    testVal = GroupAt(item->weights, Random::Range(0.0f, total)).value_or(testVal);
}

// With weights 1, 0, 3 a roll of 0.5 gives group 0 and a roll of 1 gives group 2: the strict
// comparison passes over a weight of zero. A roll equal to the total gives nothing, and Init then
// keeps testVal.
std::optional<EABTest> ABTest::GroupAt(std::span<const float> weights, float roll) {
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > roll) return static_cast<EABTest>(i);
    }
    return std::nullopt;
}

bool ABTest::Settle(const AbtestConfigItem* item, bool isOldUser, EABTest stored, bool wantsDraw) {
    if (item && (wantsDraw || item->close == CLOSED)) {
        // The qualified name calls the base draw itself. A virtual call would land in the derived
        // Init, which calls Settle again, without end.
        ABTest::Init(item, isOldUser, {});
        return true;
    }
    if (!item) LogError("The A/B table has no row for test {}", _id);
    if (stored != EABTest::None) testVal = stored;
    return false;
}

void BattleBuffABTest::Init(const AbtestConfigItem* item, bool isOldUser, Action callback) {
    GameDataManager& data = *Global::GameDataManager();
    const EABTest stored = data.BattleBuffABTest();
    if (Settle(item, isOldUser, stored, stored == EABTest::None)) data.SetBattleBuffABTest(testVal);
    // Comes after settling, so it overrides both a drawn and a stored group, and the player data
    // keep TestA afterwards.
    if (framework::Setting::Config().zizivuvRecord) {
        testVal = EABTest::TestA;
        data.SetBattleBuffABTest(testVal);
    }
    callback();
}

void BattleTimeABTest::Init(const AbtestConfigItem* item, bool isOldUser, Action callback) {
    GameDataManager& data = *Global::GameDataManager();
    const EABTest stored = data.BattleTimeABTest();
    if (Settle(item, isOldUser, stored, stored == EABTest::None)) data.SetBattleTimeABTest(testVal);
    if (testVal == EABTest::TestB) {
        Global::ConfigManager()->ReloadLoadSceneConfig(TablePath(SceneConfig::COMPARE_NAME), std::move(callback));
    } else {
        callback();
    }
}

void SlashAdsABTest::Init(const AbtestConfigItem* item, bool isOldUser, Action callback) {
    GameDataManager& data = *Global::GameDataManager();
    const EABTest stored = data.SlashAdsABTest();
    // Only C and D survive from the player data, and only while the row is not closed.
    const bool wantsDraw = stored == EABTest::None || stored == EABTest::TestA || stored == EABTest::TestB;
    if (Settle(item, isOldUser, stored, wantsDraw)) data.SetSlashAdsABTest(testVal);
    LogError("SlashAdsABTest {}", GroupName(testVal));
    callback();
}

}  // namespace game

/*
 * Checks where the game's settings come from and which source wins: the shipped files, a client
 * file or build config packed by the test, and the overrides of a driver script. Tests that pack
 * an asset must launch before they read, since Setting and GUtil answer for the running engine.
 * The client file is also written back and compared byte by byte, which pins its layout for files
 * that already exist. LocalStorage is tested apart from these, with a buffer of its own.
 */
#include "engine/assets/assets.h"
#include "engine/net/json.h"
#include "framework/settings/build_config.h"
#include "framework/settings/local_storage.h"
#include "framework/settings/setting.h"
#include "framework/util/g_util.h"
#include "packed_test.h"
#include "support/fixtures/driver_test.h"

namespace framework {
namespace {

using namespace engine;
using testing::ElementsAre;

using SettingsTest = PackedTest;

TEST_F(SettingsTest, TheShippedGameHasItsToolsOffAndContactsNobody) {
    const SettingConfig& config = Setting::Config();
    EXPECT_FALSE(config.enableLog || config.enableFPS || config.enableConsole || config.enableGM || config.innerTest);
    const Value services = ParseJson(AsText(LoadBuiltIn<DataAsset>(Setting::SERVICES_ASSET)->Data()));
    // An empty file would let the loop below pass without checking anything.
    ASSERT_FALSE(services.AsMap().empty());
    for (const auto& [key, value] : services.AsMap()) EXPECT_EQ(Setting::ServiceValue(key), "") << key;
}

TEST_F(SettingsTest, TheClientFileKeepsItsLayout) {
    const Bytes file{0, 0, 1, 0, 2, 0, 1, 0, 10, 1, 0, 0, 1, 2, 'v', '2', 0, 1, 0};
    packer->WriteData(Setting::CLIENT_ASSET, file);
    Launch();
    const SettingConfig& config = Setting::Config();
    EXPECT_TRUE(config.enableFPS && config.enableGM && config.innerTest && config.unlockedAllSkin);
    EXPECT_FALSE(config.enableLog || config.enableDebug || config.runInBackground || config.zizivuvRecord);
    // The channel is stored with its lowest byte first: 10 + 1 * 256 = 266.
    EXPECT_EQ(config.channelId, 266);

    const auto saved = [&] { return *ReadFile(JoinPath(dataFolder.Path(), Setting::SETTING_CONFIG_PATH)); };
    ASSERT_TRUE(Setting::SaveConfig(dataFolder.Path()));
    // Saving writes flags as 0 or 1, so the 2 in the file comes back as 1. The first byte is
    // written as 1 although it was read as 0.
    EXPECT_THAT(saved(), ElementsAre(1, 0, 1, 0, 1, 0, 1, 0, 10, 1, 0, 0, 1, 2, 'v', '2', 0, 1, 0));
    ASSERT_TRUE(Setting::SetPackageInfo(3, "r", false, dataFolder.Path()));
    // The file is written anew, not added to: channel 3 replaces 266, and "r" replaces "v2".
    EXPECT_THAT(saved(), ElementsAre(1, 0, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0, 1, 'r', 0, 0, 0));
}

TEST_F(SettingsTest, AClientFileThatIsCutShortGivesTheDefaults) {
    // The data ends long before the channel, so the file is given up with a single error and
    // channel 0 remains.
    packer->WriteData(Setting::CLIENT_ASSET, {1, 0, 0, 0, 1});
    Launch();
    EXPECT_TRUE(Setting::Config().enableLog && !Setting::Config().enableGM);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(GUtil::GetChannelType(), 0);
}

TEST_F(SettingsTest, TheChannelComesFromTheBuildConfig) {
    const auto config = std::make_shared<sdk::BuildConfig>();
    config->_Channel = "KuaiBao";
    packer->Write(sdk::BuildConfig::ASSET, {config});
    Launch();
    EXPECT_EQ(GUtil::GetChannelType(), 3);
    EXPECT_EQ(GUtil::GetChannelName(), "好游快爆");
    // A number without a channel gives an empty name, not an error.
    EXPECT_EQ(GUtil::GetChannelName(8), "");
    EXPECT_FALSE(GUtil::ChannelIsTapTap());
}

struct Score {
    void Describe(Fields& fields) { fields("name", name); }

    std::string name;
};

TEST_F(SettingsTest, LocalStorageCarriesARecordThroughItsBuffer) {
    Score score{"铁砧"};
    // Before Initialize there is no buffer to write to, and the result is empty.
    EXPECT_TRUE(LocalStorage::SaveData(score).empty());
    LocalStorage::Initialize({}, Bytes(40));
    const Bytes stored = LocalStorage::SaveData(score);
    EXPECT_EQ(LocalStorage::ReadData<Score>(stored).value().name, score.name);
    // The buffer holds 40 bytes. The name alone now fills them, which leaves no room for the rest
    // of the record.
    score.name.resize(40, 'x');
    EXPECT_THROW(LocalStorage::SaveData(score), std::length_error);
}

using SettingOverrideTest = test::DriverTest;

TEST_F(SettingOverrideTest, AScriptChangesSettingsForItsOwnRunsOnly) {
    driver.Run("set enableGM true\nset remoteConfigUrl http://127.0.0.1:9\nstage");
    EXPECT_TRUE(Setting::Config().enableGM);
    EXPECT_EQ(Setting::ServiceValue("remoteConfigUrl"), "http://127.0.0.1:9");
    // Setting names are case-sensitive, and a value must fit the type of its setting; both
    // mistakes throw and are not passed over.
    EXPECT_THROW(Setting::Override("enableGm", "true"), FormatError);
    EXPECT_THROW(Setting::Override("channelId", "ten"), FormatError);

    // With the script's settings cleared, the next start must be back at the shipped value.
    driver.options.settings.clear();
    driver.StartEmpty();
    EXPECT_FALSE(Setting::Config().enableGM);
}

}  // namespace
}  // namespace framework

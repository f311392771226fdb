#include <filesystem>

#include "config/all_tables.h"
#include "config/chapter/chapter_info.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "core/map/map_info.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "fuzz/mutator.h"
#include "support/game_data_test.h"

namespace game {
namespace {

using namespace engine;

class TablesFuzz : public test::EngineTest {
protected:
    TablesFuzz() { test::StartDataManagers(); }

    static ConfigManager& Tables() { return *Global::ConfigManager(); }

    static Bytes Packed(const std::string& path) {
        const auto file = LoadBuiltIn<DataAsset>(path);
        EXPECT_TRUE(file) << path;
        return file ? file->Data() : Bytes();
    }

    static std::string NameOf(const IBaseConfig& config) {
        const std::string path = config.ConfigPath();
        std::string name = ToLower(path.substr(path.rfind('/') + 1));
        return name.substr(0, name.find('.'));
    }

    // The packed files of a folder of the content, such as "data/maps", whose names begin with `prefix`.
    static std::vector<Bytes> PackedFiles(const std::string& folder, std::string_view prefix, bool wanted) {
        std::vector<std::string> paths;
        for (const auto& entry :
             std::filesystem::directory_iterator(JoinPath(Engine::Current().Settings().contentFolder, folder))) {
            const std::string file = entry.path().filename().string();
            if (file.starts_with(prefix) == wanted && file.ends_with(".bundle")) {
                paths.push_back(folder + "/" + file.substr(0, file.size() - std::string_view(".bundle").size()));
            }
        }
        std::ranges::sort(paths);
        std::vector<Bytes> files;
        for (const std::string& path : paths) files.push_back(Packed(path));
        return files;
    }
};

bool Initialize(IBaseConfig& table, ByteView input) {
    BinaryReader reader(input);
    try {
        table.Initialize(reader);
    } catch (const FormatError&) {
        return false;
    }
    return true;
}

TEST_F(TablesFuzz, EveryTableReadsAnyFileOrKeepsItsRows) {
    for (const auto& table : Tables().Configs()) {
        const Bytes shipped = Packed(table->ConfigPath());
        fuzz::Survive("table_" + NameOf(*table), {shipped}, [&](ByteView input) { return Initialize(*table, input); });
        ASSERT_TRUE(Initialize(*table, shipped));
    }
}

// A download that parses is cached; one that does not leaves the cache to be read instead, which may be damaged too.
TEST_F(TablesFuzz, TheRemoteTablesSurviveAnyDownloadAndAnyCache) {
    const std::string version = "fuzz";
    for (IBaseConfig* table :
         std::initializer_list<IBaseConfig*>{&Tables().GlobalConfig(), &Tables().AbTestConfig(),
                                             &Tables().ChannelConfig(), &Tables().SensitiveConfig()}) {
        const Bytes shipped = Packed(table->ConfigPath());
        const std::string path = table->ConfigPath();
        const std::string cache =
            JoinPath(JoinPath(Engine::Current().Settings().dataFolder, version), path.substr(path.rfind('/') + 1));
        fuzz::Survive("remote_" + NameOf(*table), {shipped}, [&](ByteView input) {
            ConfigManager::OnRequestCompleted(true, input, *table, version);
            const std::optional<Bytes> cached = ReadFile(cache);
            const bool isCached = cached && std::ranges::equal(*cached, input);
            EXPECT_TRUE(WriteFile(cache, input));
            ConfigManager::OnRequestCompleted(false, {}, *table, version);
            return isCached;
        });
        ASSERT_TRUE(Initialize(*table, shipped));
    }
}

template <class Content>
bool Load(ByteView input) {
    BinaryReader reader(input);
    Content content;
    try {
        content.Load(reader);
    } catch (const FormatError&) {
        return false;
    }
    return true;
}

TEST_F(TablesFuzz, SceneAndChapterMapsReadAnyFileOrRefuseIt) {
    fuzz::Survive("map", PackedFiles("data/maps", "chapter_", false), Load<MapInfo>);
    fuzz::Survive("chapter_map", PackedFiles("data/maps", "chapter_", true), Load<ChapterInfo>);
}

}  // namespace
}  // namespace game

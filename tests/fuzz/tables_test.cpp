/*
 * Feeds altered bytes to the readers of the packed tables and maps, and counts a reading as
 * accepted or, when it ends in a FormatError, as refused. Each fuzz::Survive call gets a name,
 * real packed files to begin with, and a function that returns that verdict for one input. The
 * live ConfigManager supplies the list of tables and their paths, while the fuzzed bytes go into
 * the private copies held by FreshTables. The remote tables also pass through
 * ConfigManager::OnRequestCompleted and a cache file on disk.
 */
#include <filesystem>

#include "config/all_tables.h"
#include "config/chapter/chapter_info.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "core/map/map_info.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/base/system/files.h"
#include "fuzz/mutator.h"
#include "support/fixtures/game_data_test.h"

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
        // A file that can't be loaded fails the test but still yields empty bytes, so the null
        // pointer is never followed.
        return file ? file->Data() : Bytes();
    }

    static std::string NameOf(const IBaseConfig& config) {
        const std::string path = config.ConfigPath();
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
        // "a/Foo.bin" becomes "foo".
        std::string name = ToLower(path.substr(path.rfind('/') + 1));
        return name.substr(0, name.find('.'));
    }

    // The packed files of a folder of the content, such as "data/maps", whose names begin with `prefix`.
    static std::vector<Bytes> PackedFiles(const std::string& folder, std::string_view prefix, bool wanted) {
        std::vector<std::string> paths;
        for (const auto& entry :
             std::filesystem::directory_iterator(JoinPath(Engine::Current().Settings().contentFolder, folder))) {
            const std::string file = entry.path().filename().string();
            // `wanted` chooses the side: true takes the names with the prefix, false the bundles
            // without it.
            if (file.starts_with(prefix) == wanted && file.ends_with(".bundle")) {
                paths.push_back(folder + "/" + file.substr(0, file.size() - std::string_view(".bundle").size()));
            }
        }
        // A directory is listed in no fixed order, so sorting gives each run the same order of
        // files.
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
        // Only a FormatError counts as a refusal; any other exception goes on to the caller.
        return false;
    }
    return true;
}

// A table keeps the rows of every file that it has read, so that pointers to them stay good, and thousands of
// readings would fill the memory. So the tables are made anew, with their shipped rows, every so often.
class FreshTables {
public:
    // The shipped bytes are stored in the order of Configs(), because Renew pairs them with the
    // new tables by index.
    explicit FreshTables(const ConfigTables& live) {
        for (const auto& table : live.Configs())
            _shipped.push_back(LoadBuiltIn<DataAsset>(table->ConfigPath())->Data());
        Renew();
    }

    // The table at that place in ConfigTables::Configs.
    IBaseConfig& Table(size_t index) {
        // The count is shared by the whole set, so every 128th call replaces all tables at once. A
        // reference from an earlier call dangles after that, so take a new one for each reading.
        if (++_reads % READS_BEFORE_RENEWAL == 0) Renew();
        return *_tables->Configs().at(index);
    }

private:
    static constexpr int READS_BEFORE_RENEWAL = 128;

    void Renew() {
        _tables = std::make_unique<ConfigTables>();
        for (size_t i = 0; i < _shipped.size(); ++i) EXPECT_TRUE(Initialize(*_tables->Configs()[i], _shipped[i]));
    }

    std::vector<Bytes> _shipped;
    std::unique_ptr<ConfigTables> _tables;
    int _reads = 0;
};

TEST_F(TablesFuzz, EveryTableReadsAnyFileOrKeepsItsRows) {
    FreshTables tables(Tables());
    for (size_t i = 0; i < Tables().Configs().size(); ++i) {
        const IBaseConfig& table = *Tables().Configs()[i];
        fuzz::Survive("table_" + NameOf(table), {Packed(table.ConfigPath())},
                      [&](ByteView input) { return Initialize(tables.Table(i), input); });
    }
}

// A download that parses is cached; one that does not leaves the cache to be read instead, which may be damaged too.
TEST_F(TablesFuzz, TheRemoteTablesSurviveAnyDownloadAndAnyCache) {
    const std::string version = "fuzz";
    FreshTables tables(Tables());
    const auto& live = Tables().Configs();
    for (const IBaseConfig* remote :
         std::initializer_list<const IBaseConfig*>{&Tables().GlobalConfig(), &Tables().AbTestConfig(),
                                                   &Tables().ChannelConfig(), &Tables().SensitiveConfig()}) {
        // The same index serves the live list and the private one, so the table is looked up by
        // its address.
        const auto index =
            static_cast<size_t>(std::ranges::find(live, remote, &std::unique_ptr<IBaseConfig>::get) - live.begin());
        const std::string path = remote->ConfigPath();
        const std::string cache =
            JoinPath(JoinPath(Engine::Current().Settings().dataFolder, version), path.substr(path.rfind('/') + 1));
        fuzz::Survive("remote_" + NameOf(*remote), {Packed(path)}, [&](ByteView input) {
            IBaseConfig& table = tables.Table(index);
            // The first call plays a finished download. The cache still holds the previous input
            // from the write below, so its bytes are compared with this input; that it exists
            // proves nothing. Then the input is put there regardless, and the failed request makes
            // the table read it from disk.
            ConfigManager::OnRequestCompleted(true, input, table, version);
            const std::optional<Bytes> cached = ReadFile(cache);
            const bool isCached = cached && std::ranges::equal(*cached, input);
            EXPECT_TRUE(WriteFile(cache, input));
            ConfigManager::OnRequestCompleted(false, {}, table, version);
            return isCached;
        });
    }
}

template <class Content>
bool Load(ByteView input) {
    BinaryReader reader(input);
    // A new object for each input, so nothing is carried over from an earlier reading.
    Content content;
    try {
        content.Load(reader);
    } catch (const FormatError&) {
        return false;
    }
    return true;
}

TEST_F(TablesFuzz, SceneAndChapterMapsReadAnyFileOrRefuseIt) {
    // The two calls divide one folder between them by prefix, so each bundle meets the reader of
    // its own kind.
    fuzz::Survive("map", PackedFiles("data/maps", "chapter_", false), Load<MapInfo>);
    fuzz::Survive("chapter_map", PackedFiles("data/maps", "chapter_", true), Load<ChapterInfo>);
}

}  // namespace
}  // namespace game

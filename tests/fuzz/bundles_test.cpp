#include <filesystem>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/base/system/files.h"
#include "engine/net/json.h"
#include "engine/scene/node.h"
#include "framework/resource/resource_item.h"
#include "framework/settings/local_storage.h"
#include "framework/settings/setting.h"
#include "framework/util.h"
#include "fuzz/mutator.h"
#include "support/fixtures/engine_test.h"

namespace framework {
namespace {

using namespace engine;

constexpr size_t HEADER_SIZE = 12;
constexpr uintmax_t LARGEST_SEED = 64 * 1024;

class BundlesFuzz : public test::EngineTest {
protected:
    static const std::string& Content() { return Engine::Current().Settings().contentFolder; }

    // The smallest bundle of each folder of the packed content, which gives one of each kind, and the settings and
    // canvases at the top of it.
    static std::vector<Bytes> SmallestBundles() {
        std::map<std::string, std::filesystem::path> smallest;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Content())) {
            const auto& path = entry.path();
            if (path.extension() != ".bundle" || entry.file_size() > LARGEST_SEED) continue;
            const std::string folder = path.parent_path() == Content() ? path.string() : path.parent_path().string();
            const auto found = smallest.find(folder);
            if (found == smallest.end() || entry.file_size() < std::filesystem::file_size(found->second) ||
                (entry.file_size() == std::filesystem::file_size(found->second) && path < found->second)) {
                smallest[folder] = path;
            }
        }
        std::vector<Bytes> bundles;
        for (const auto& [folder, path] : smallest) bundles.push_back(ReadFile(path.string()).value());
        return bundles;
    }

    static Bytes Packed(std::string_view address) {
        const auto file = LoadBuiltIn<DataAsset>(address);
        EXPECT_TRUE(file) << address;
        return file ? file->Data() : Bytes();
    }

    TemporaryFolder folder;
};

// Any damage to the stored bytes is caught by the checksum, so the inputs carry a good one: what is tested is the
// decoding behind it. Damage to the magic number leaves the header as it is, which tests the check.
TEST_F(BundlesFuzz, ABundleOpensOrIsRefusedWhateverItsBodyHolds) {
    const std::string file = folder.Path() + "/fuzzed.bundle";
    fuzz::Survive("bundle", SmallestBundles(), [&](ByteView input) {
        Bytes bytes(input.begin(), input.end());
        if (bytes.size() >= HEADER_SIZE && AsText(bytes).starts_with("ANVB")) {
            const ByteView body = ByteView(bytes).subspan(HEADER_SIZE);
            const auto size = static_cast<uint32_t>(body.size());
            const uint32_t crc = Crc32(body);
            std::memcpy(&bytes[4], &size, sizeof size);
            std::memcpy(&bytes[8], &crc, sizeof crc);
        }
        EXPECT_TRUE(WriteFile(file, bytes));
        const std::shared_ptr<Bundle> bundle = Use<Assets>().Open(file);
        if (!bundle) return false;
        for (const auto& asset : bundle->AllAssets()) {
            const auto prefab = std::dynamic_pointer_cast<Prefab>(asset);
            if (!prefab || std::dynamic_pointer_cast<SceneAsset>(asset)) continue;
            try {
                prefab->Instantiate().Destroy();
            } catch (const FormatError&) {
                return false;
            }
        }
        Engine::Current().Tick();
        return true;
    });
}

TEST_F(BundlesFuzz, TheCatalogueReadsAnyBytesOrRefusesThem) {
    Bytes shipped = Packed(resource::DefineConstant::RESOURCE_INFO_ASSET);
    Util::D2(shipped);
    fuzz::Survive("catalogue", {shipped}, [](ByteView input) {
        Bytes stored(input.begin(), input.end());
        Util::E2(stored);
        try {
            resource::FindCircles(resource::DecodeCatalogue(stored));
        } catch (const FormatError&) {
            return false;
        }
        return true;
    });
}

TEST_F(BundlesFuzz, TheBuildSettingsReadAnyBytesOrRefuseThem) {
    fuzz::Survive("client_settings", {Packed(Setting::CLIENT_ASSET)}, [](ByteView input) {
        BinaryReader reader(input);
        try {
            SettingConfig::Read(reader);
        } catch (const FormatError&) {
            return false;
        }
        return true;
    });
}

// The addresses of the outside services are JSON in a bundle of their own, read once for each run.
TEST_F(BundlesFuzz, TheServiceSettingsReadAnyTextOrAreLeftEmpty) {
    const Bytes shipped = Packed(Setting::SERVICES_ASSET);
    settings.contentFolder = folder.Path();
    fuzz::Survive(
        "services", {shipped},
        [&](ByteView input) {
            const Bytes text(input.begin(), input.end());
            const auto file = Bundle::Encode(Setting::SERVICES_ASSET, {std::make_shared<DataAsset>(text)});
            EXPECT_TRUE(WriteFile(JoinPath(folder.Path(), Bundle::FileName(Setting::SERVICES_ASSET)), file.bytes));
            Restart();
            for (const char* key : {"remoteConfigUrl", "sntpHost", "sntpPort", "realNameUrl"}) {
                Setting::ServiceValue(key);
            }
            try {
                return ParseJson(AsText(input)).IsMap();
            } catch (const FormatError&) {
                return false;
            }
        },
        fuzz::JsonTokens());
}

// Test scenes keep records as JSON in a buffer of fixed size.
TEST_F(BundlesFuzz, ALocalRecordReadsAnyBytesOrRefusesThem) {
    LocalStorage::Initialize(Bytes{1, 2, 3});
    SettingConfig config;
    config.version = "1.2.3";
    const Bytes small = LocalStorage::SaveData(config);
    // One that nearly fills the buffer, so that a few more bytes overflow it.
    config.version = std::string(LocalStorage::DEFAULT_BUFFER_SIZE - small.size(), 'v');
    // It once escaped as an error of another kind.
    EXPECT_THROW(LocalStorage::ReadData<SettingConfig>(Bytes(LocalStorage::DEFAULT_BUFFER_SIZE + 1, ' ')), FormatError);
    fuzz::Survive(
        "local_record", {small, LocalStorage::SaveData(config)},
        [](ByteView input) {
            try {
                return LocalStorage::ReadData<SettingConfig>(input).has_value();
            } catch (const FormatError&) {
                return false;
            }
        },
        fuzz::JsonTokens());
}

}  // namespace
}  // namespace framework

#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace engine {
class Fields;
}

namespace framework {

// The switches of a build, packed from content/settings/client.yaml. The defaults make a developer's build, and apply
// when the packed settings are missing or cut short.
struct SettingConfig {
    // Assets always come from bundles, whatever the file says.
    static bool UseBundle() { return true; }

    // Throws FormatError when the bytes end early.
    static SettingConfig Read(engine::BinaryReader& reader);
    void Write(engine::BinaryWriter& writer) const;
    void Describe(engine::Fields& fields);

    bool enableLog = true;
    // The frame-rate overlay.
    bool enableFPS = true;
    // The in-game console. It switches the log on too.
    bool enableConsole = true;
    // The developer tools and cheats.
    bool enableGM = false;
    // The developer toggles of the match overlay.
    bool enableDebug = false;
    bool enableDebugExplosion = false;
    bool runInBackground = true;
    // The build's row in the channel table.
    int channelId = 0;
    // A new profile starts rich, with every gate open.
    bool innerTest = false;
    // The folder of the remote tables and of their cache.
    std::string version = "test";
    // These two count only with innerTest.
    bool unlockedAllWeapon = false;
    bool unlockedAllSkin = false;
    // A build for recording videos.
    bool zizivuvRecord = false;
};

// The settings of this build: its switches, and the addresses, identifiers and secrets of the outside services. Each
// is read once per run. Main thread only.
class Setting {
public:
    // The built-in resources that hold them. The second is a JSON object of texts.
    static constexpr std::string_view CLIENT_ASSET = "client";
    static constexpr std::string_view SERVICES_ASSET = "services";
    // Where SaveConfig writes, from the project's folder.
    static constexpr std::string_view SETTING_CONFIG_PATH = "Assets/Resources/client.txt";

    // Does nothing the second time.
    static void LoadConfig();
    // Loads them if nobody has.
    static const SettingConfig& Config();

    // An entry of content/settings/services.yaml. Empty means that the service is not set up, and nothing may be sent.
    static std::string ServiceValue(std::string_view key);

    // Changes a switch or a service entry for this run only, for tests and the driver: Override("enableGM", "true").
    // Throws FormatError for an unknown name or an unfit value.
    static void Override(std::string_view name, std::string_view value);

    // For release scripts: stamps the channel and version, turns every developer switch off unless `istest`, and saves.
    static bool SetPackageInfo(int channelId, std::string version, bool istest, std::string_view projectFolder = ".");
    // False when the settings are not loaded or the file cannot be written.
    static bool SaveConfig(std::string_view projectFolder = ".");
};

}  // namespace framework

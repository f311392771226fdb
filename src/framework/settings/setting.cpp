/*
 * Keeps the switches and the service entries of a build in memory, each read from its packed asset
 * when first asked for. The switches are stored as a bare sequence of values, so Read and Write
 * must agree on the order; Describe gives the same fields names, through which Override reaches
 * them. Data that is missing or unreadable leaves default switches, or no services.
 */
#include "framework/settings/setting.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/base/system/files.h"
#include "engine/net/json.h"

namespace framework {

using namespace engine;

namespace {

// An empty optional means not read yet. A failed read stores a default or a null value instead, so
// it is neither tried nor logged again.
struct LoadedSettings : Service {
    std::optional<SettingConfig> config;
    std::optional<Value> services;
};

// Read returns a whole new object, so data that breaks off midway gives all the defaults and not a
// mixture.
SettingConfig ReadClientAsset() {
    const auto asset = LoadBuiltIn<DataAsset>(Setting::CLIENT_ASSET);
    if (!asset) return {};
    try {
        BinaryReader reader(asset->Data());
        return SettingConfig::Read(reader);
    } catch (const FormatError& error) {
        LogError("the build settings cannot be read: {}", error.what());
        return {};
    }
}

SettingConfig& EditConfig() {
    std::optional<SettingConfig>& config = Use<LoadedSettings>().config;
    if (!config) config = ReadClientAsset();
    return *config;
}

Value& EditServices() {
    std::optional<Value>& services = Use<LoadedSettings>().services;
    if (!services) {
        const auto asset = LoadBuiltIn<DataAsset>(Setting::SERVICES_ASSET);
        try {
            services = asset ? ParseJson(AsText(asset->Data())) : Value();
            // JSON such as [1, 2] parses well but has no keys to look up, so it is handled like
            // broken text.
            if (!services->IsNull() && !services->IsMap()) throw FormatError("they are not an object");
        } catch (const FormatError& error) {
            // Then every service is off, as when the settings are missing.
            LogError("the service settings cannot be read: {}", error.what());
            services = Value();
        }
    }
    return *services;
}

}  // namespace

SettingConfig SettingConfig::Read(BinaryReader& reader) {
    // The stored useBundle has no say.
    reader.ReadBoolean();
    // Initialisers in braces run in the order written, so each read takes the next value of the
    // stream. A new field needs the same place here and in Write.
    return {.enableLog = reader.ReadBoolean(),
            .enableFPS = reader.ReadBoolean(),
            .enableConsole = reader.ReadBoolean(),
            .enableGM = reader.ReadBoolean(),
            .enableDebug = reader.ReadBoolean(),
            .enableDebugExplosion = reader.ReadBoolean(),
            .runInBackground = reader.ReadBoolean(),
            .channelId = reader.ReadInt32(),
            .innerTest = reader.ReadBoolean(),
            .version = reader.ReadString(),
            .unlockedAllWeapon = reader.ReadBoolean(),
            .unlockedAllSkin = reader.ReadBoolean(),
            .zizivuvRecord = reader.ReadBoolean()};
}

// The first flag fills the place that Read skips. Without it every later value would be read as
// its neighbour.
void SettingConfig::Write(BinaryWriter& writer) const {
    for (const bool flag : {UseBundle(), enableLog, enableFPS, enableConsole, enableGM, enableDebug,
                            enableDebugExplosion, runInBackground}) {
        writer.WriteBoolean(flag);
    }
    writer.WriteInt32(channelId);
    writer.WriteBoolean(innerTest);
    writer.WriteString(version);
    for (const bool flag : {unlockedAllWeapon, unlockedAllSkin, zizivuvRecord}) writer.WriteBoolean(flag);
}

void SettingConfig::Describe(Fields& fields) {
    fields("enableLog", enableLog);
    fields("enableFPS", enableFPS);
    fields("enableConsole", enableConsole);
    fields("enableGM", enableGM);
    fields("enableDebug", enableDebug);
    fields("enableDebugExplosion", enableDebugExplosion);
    fields("runInBackground", runInBackground);
    fields("channelId", channelId);
    fields("innerTest", innerTest);
    fields("version", version);
    fields("unlockedAllWeapon", unlockedAllWeapon);
    fields("unlockedAllSkin", unlockedAllSkin);
    fields("zizivuvRecord", zizivuvRecord);
}

void Setting::LoadConfig() {
    EditConfig();
}

const SettingConfig& Setting::Config() {
    return EditConfig();
}

// An entry that is not a text, such as a number, is logged and answered like a missing one.
std::string Setting::ServiceValue(std::string_view key) {
    const Value* value = EditServices().Find(key);
    if (!value || !value->IsText()) LogError("there is no service setting {}", key);
    return value && value->IsText() ? value->AsText() : std::string();
}

void Setting::Override(std::string_view name, std::string_view value) {
    // A service entry goes before a switch of the same name. A name unknown to the services is
    // tried as a switch, so no new service entry can be added here.
    if (EditServices().Has(name)) return EditServices().Set(name, value);
    Value change;
    change.Set(name, value);
    Fields::Read(EditConfig(), change);
}

bool Setting::SetPackageInfo(int channelId, std::string version, bool istest, std::string_view projectFolder) {
    SettingConfig& config = EditConfig();
    // The new object drops everything loaded or overridden so far. The switches named here are
    // developer switches that are on by default; the other ones are off by default already.
    if (!istest) config = {.enableLog = false, .enableFPS = false, .enableConsole = false};
    config.channelId = channelId;
    config.version = std::move(version);
    return SaveConfig(projectFolder);
}

bool Setting::SaveConfig(std::string_view projectFolder) {
    // Looks at the stored value directly, because EditConfig would load the settings and never
    // find them absent.
    const std::optional<SettingConfig>& config = Use<LoadedSettings>().config;
    if (!config) return false;
    BinaryWriter writer;
    config->Write(writer);
    return WriteFile(JoinPath(projectFolder, SETTING_CONFIG_PATH), writer.Data());
}

}  // namespace framework

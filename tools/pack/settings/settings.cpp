/*
 * Turns the YAML files of settings/ into resources of three forms: the client settings as the
 * bytes SettingConfig writes, the services as JSON text, and the build config as an asset. The
 * steps share no state, but the version text is built from the client settings, so both are
 * written in one step.
 */
#include "pack/settings/settings.h"

#include "engine/assets/fields.h"
#include "engine/net/json.h"
#include "framework/device/version_info.h"
#include "framework/settings/build_config.h"
#include "framework/settings/setting.h"
#include "pack/packer.h"
#include "pack/text/yaml.h"

namespace pack {

using namespace engine;
using namespace framework;

namespace {

// Without templates, since a secret may well hold a "$".
Value LoadPlain(const Packer& packer, std::string_view file) {
    return ParseYaml(packer.ReadText(file), *Packer::OriginOf(file).file);
}

void PackClient(Packer& packer) {
    SettingConfig config;
    Fields::Read(config, LoadPlain(packer, "settings/client.yaml"));
    BinaryWriter writer;
    config.Write(writer);
    packer.WriteData(Setting::CLIENT_ASSET, writer.Take());

    // Both parts share one resource, split by a newline: version "1.2" and build number "57" give
    // "1.2", then "57" on the next line.
    const std::string version = config.version + "\n" + packer.ReadText("settings/build_number.txt");
    packer.WriteData(VersionInfo::RESOURCE, Bytes(version.begin(), version.end()));
}

void PackServices(Packer& packer) {
    Value entries = LoadPlain(packer, "settings/services.yaml");
    // A key without a value stays in the JSON as an empty text, so that no null is written.
    for (auto& [key, value] : entries.EditMap()) value = value.IsNull() ? "" : value.AsText();
    const std::string json = ToJson(entries);
    packer.WriteData(Setting::SERVICES_ASSET, Bytes(json.begin(), json.end()));
}

void PackBuildConfig(Packer& packer) {
    const auto config = std::make_shared<sdk::BuildConfig>();
    Fields::Read(*config, LoadPlain(packer, "settings/build_config.yaml"));
    packer.Write(sdk::BuildConfig::ASSET, {config});
}

}  // namespace

void PackSettings(Packer& packer) {
    PackClient(packer);
    PackServices(packer);
    PackBuildConfig(packer);
}

}  // namespace pack

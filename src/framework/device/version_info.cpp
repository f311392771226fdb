/*
 * Reads the version resource once, on construction, and derives a comparable number from its first
 * line.
 */
#include "framework/device/version_info.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"

namespace framework {

using namespace engine;

namespace {

int VersionNumber(std::string_view version) {
    const auto parts = Split(version, '.');
    if (parts.size() != 3) return 0;

    int64_t number = 0;
    for (const std::string_view part : parts) {
        const auto value = ParseInt(part);
        if (!value) return 0;
        // Each part shifts the number by one decimal place: "1.10.0" goes 1, then 1 * 10 + 10 =
        // 20, then 200.
        number = number * 10 + *value;
    }
    // A number too large for an int counts as unreadable.
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

}  // namespace

VersionInfo::VersionInfo() {
    if (const auto resource = LoadBuiltIn<DataAsset>(RESOURCE)) _version = Parse(AsText(resource->Data()));
}

VersionInfo::Version VersionInfo::Parse(std::string_view text) {
    const auto lines = Split(text, '\n');
    // Both lines are required; text with only one gives the default version, with number 0.
    if (lines.size() < 2) return {"0.0.0", "0"};
    const std::string_view version = Trim(lines[0]);
    return {std::string(version), std::string(Trim(lines[1])), VersionNumber(version)};
}

}  // namespace framework

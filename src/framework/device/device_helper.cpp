/*
 * Asks the bridge for the identifiers and the brand, and keeps what it answers.
 */
#include "framework/device/device_helper.h"

#include "engine/base/log.h"

namespace framework {

std::string DeviceHelper::GetDeviceId() {
    DeviceHelper& self = Self();
    if (self._deviceId.empty()) self._deviceId = self._bridge->DeviceId();
    return self._deviceId;
}

std::string DeviceHelper::GetDeviceBrand() {
    DeviceHelper& self = Self();
    if (self._brand.empty()) self._brand = self._bridge->Brand();
    // Kept like a real answer, so the bridge is not asked again.
    if (self._brand.empty()) self._brand = "unknown";
    return self._brand;
}

std::string DeviceHelper::GetDeviceIDFAorIMEI() {
    DeviceHelper& self = Self();
    if (self._adfaImei.empty()) {
        // The refusal is kept too: a permission granted later in the run does not change the
        // answer.
        self._adfaImei = self._bridge->TelephonyId().value_or("no permission");
        // The value identifies a person, so it stays out of the log.
        engine::LogError("GetDeviceIDFAorIMEI {}", self._bridge->PlatformName());
    }
    return self._adfaImei;
}

}  // namespace framework

#pragma once

#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "framework/device/device_platform.h"

namespace framework {

// Who and what the device is. Asking the system may be slow, so an answer is kept for the rest of the run once it is
// not empty.
class DeviceHelper : public engine::Service {
public:
    // The same at every start; the saved game is keyed with it.
    static std::string GetDeviceId();
    // "unknown" when the system does not say.
    static std::string GetDeviceBrand();
    // The telephony identifier, or "no permission".
    static std::string GetDeviceIDFAorIMEI();
    static std::string GetDeviceModel() { return Self()._bridge->Model(); }
    static std::string GetSystemVersion() { return Self()._bridge->SystemVersion(); }

    // Takes the place of the local bridge. Answers that are already kept stay.
    static void SetBridge(std::unique_ptr<IDeviceBridge> bridge) { Self()._bridge = std::move(bridge); }

private:
    static DeviceHelper& Self() { return engine::Use<DeviceHelper>(); }

    std::unique_ptr<IDeviceBridge> _bridge = std::make_unique<LocalDeviceBridge>();
    std::string _deviceId;
    std::string _brand;
    std::string _adfaImei;
};

}  // namespace framework

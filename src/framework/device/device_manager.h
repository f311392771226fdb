#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "framework/device/device_helper.h"
#include "framework/manager.h"

namespace framework {

// The device as the analytics records describe it.
struct DeviceInfo {
    std::string brand;
    std::string model;
    std::string platform;
    std::string system_version;
};

// Describes the device to analytics, and gives the game a vibration that cannot turn into a rattle.
class DeviceManager : public engine::Component, public IManager {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void UnInitialize() override;
    void OnAppFocus(bool, float) override {}

    std::string DeviceId() const { return DeviceHelper::GetDeviceId(); }
    std::string DeviceIdfa() const { return DeviceHelper::GetDeviceIDFAorIMEI(); }
    std::string Brand() const { return DeviceHelper::GetDeviceBrand(); }
    std::string Model() const { return DeviceHelper::GetDeviceModel(); }
    // The one platform that the publisher's records know.
    std::string Platform() const { return "Android"; }
    std::string SystemVersion() const { return DeviceHelper::GetSystemVersion(); }
    // Made on first use.
    const DeviceInfo& GetDeviceInfo();

    // One short pulse, after which further calls do nothing for `time` seconds of game time.
    void Vibrate(float time);
    // Takes the place of the local motor; call it before Initialize.
    void SetHaptics(std::unique_ptr<IHaptics> haptics) { _haptics = std::move(haptics); }

private:
    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    std::unique_ptr<IHaptics> _haptics = std::make_unique<LocalHaptics>();
    bool _isInitialized = false;
    bool _isVibrating = false;
    float _vibrateElapseTime = 0;
    float _vibrateTime = 0;
    std::optional<DeviceInfo> _deviceInfo;
};

}  // namespace framework

#pragma once

#include <optional>
#include <string>

namespace framework {

// What only the device's own system can say about it. A phone's build answers through its bridge to that system.
class IDeviceBridge {
public:
    virtual ~IDeviceBridge() = default;

    virtual std::string PlatformName() = 0;
    // The same at every start, because it keys the saved game.
    virtual std::string DeviceId() = 0;
    // Empty when unknown.
    virtual std::string Brand() = 0;
    // Nothing when it may not be read, or there is no telephone.
    virtual std::optional<std::string> TelephonyId() = 0;
    virtual std::string Model() = 0;
    virtual std::string SystemVersion() = 0;
};

// The vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    // Some systems want their feedback generators made ahead of use.
    virtual void Prepare() = 0;
    virtual void Release() = 0;
    virtual void Vibrate(int milliseconds) = 0;
};

// A desktop machine: no brand, no telephone, and the random identifier that the preferences keep.
class LocalDeviceBridge : public IDeviceBridge {
public:
    std::string PlatformName() override;
    std::string DeviceId() override;
    std::string Brand() override { return {}; }
    std::optional<std::string> TelephonyId() override { return std::nullopt; }
    std::string Model() override;
    std::string SystemVersion() override;
};

// A desktop machine has no motor.
class LocalHaptics : public IHaptics {
public:
    void Prepare() override {}
    void Release() override {}
    void Vibrate(int) override {}
};

}  // namespace framework

/*
 * Answers for a desktop machine from the engine's description of its host and from the
 * preferences, giving the processor architecture as the model and system plus release as the
 * version.
 */
#include "framework/device/device_platform.h"

#include "engine/host/machine.h"
#include "engine/storage/preferences.h"

namespace framework {

using namespace engine;

std::string LocalDeviceBridge::PlatformName() {
    return DescribeMachine().system;
}

std::string LocalDeviceBridge::DeviceId() {
    return Use<Preferences>().DeviceId();
}

std::string LocalDeviceBridge::Model() {
    return DescribeMachine().architecture;
}

std::string LocalDeviceBridge::SystemVersion() {
    const Machine machine = DescribeMachine();
    return machine.system + " " + machine.release;
}

}  // namespace framework

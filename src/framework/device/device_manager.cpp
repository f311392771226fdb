/*
 * Collects the device's description once and spaces out vibrations, with Update counting down the
 * pause.
 */
#include "framework/device/device_manager.h"

#include "engine/scene/time.h"

namespace framework {
namespace {

constexpr int PULSE_MILLISECONDS = 20;

}  // namespace

void DeviceManager::Initialize() {
    _haptics->Prepare();
    _isInitialized = true;
}

void DeviceManager::UnInitialize() {
    _isInitialized = false;
    _haptics->Release();
}

const DeviceInfo& DeviceManager::GetDeviceInfo() {
    // A copy from the first call; a bridge set later does not alter it.
    if (!_deviceInfo) _deviceInfo = DeviceInfo{Brand(), Model(), Platform(), SystemVersion()};
    return *_deviceInfo;
}

void DeviceManager::Vibrate(float time) {
    // A call during the pause is dropped and does not extend it: after Vibrate(0.5), one at 0.3 s
    // has no effect.
    if (_isVibrating) return;
    _vibrateElapseTime = 0;
    _vibrateTime = time;
    _isVibrating = true;
    _haptics->Vibrate(PULSE_MILLISECONDS);
}

void DeviceManager::Update() {
    if (!_isVibrating) return;
    _vibrateElapseTime += engine::Time::Delta();
    _isVibrating = _vibrateElapseTime < _vibrateTime;
}

}  // namespace framework

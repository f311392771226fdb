#pragma once

#include "framework/mono_singleton.h"

namespace sdk {

// Asks the player for what the system does not grant by itself. On this platform the game needs nothing of the kind.
class PermissionSdk : public framework::MonoSingleton<PermissionSdk> {
public:
    static constexpr std::string_view NAME = "PermissionSdk";

    void RequestPermissions() {}
};

}  // namespace sdk

#pragma once

#include <memory>

#include "engine/scene/engine.h"

namespace sdk {

class IAdNetwork;
class ICrashReporter;
class IJavaBridge;
class IProtectedStorage;
class IVendorAnalytics;

// What only a phone or a vendor can supply. Each starts as its local stand-in; a port or a test puts its own in place
// before the platform services start.
struct Vendors : engine::Service {
    Vendors();

    std::shared_ptr<IAdNetwork> adNetwork;
    std::shared_ptr<IJavaBridge> java;
    std::shared_ptr<IVendorAnalytics> analytics;
    std::shared_ptr<ICrashReporter> crashReporter;
    std::shared_ptr<IProtectedStorage> protectedStorage;
};

}  // namespace sdk

#include "platform/vendors/vendors.h"

#include "platform/vendors/crash_reporter.h"
#include "platform/vendors/local_ad_network.h"
#include "platform/vendors/local_java_bridge.h"
#include "platform/vendors/protected_storage.h"
#include "platform/vendors/vendor_analytics.h"

namespace sdk {

Vendors::Vendors()
    : adNetwork(std::make_shared<LocalAdNetwork>()),
      java(std::make_shared<LocalJavaBridge>()),
      analytics(std::make_shared<LocalVendorAnalytics>()),
      crashReporter(std::make_shared<LocalCrashReporter>()),
      protectedStorage(std::make_shared<LocalProtectedStorage>(engine::Engine::Current().Settings().dataFolder)) {}

}  // namespace sdk

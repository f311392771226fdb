/*
 * Creates the crash reporting back-end and starts the vendor's reporter. CreateSdk returns an
 * object that is already initialised, so the caller has no second step to take.
 */
#include "platform/bug_report_sdk.h"

#include "config/general/channel_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "framework/settings/setting.h"
#include "platform/vendors/crash_reporter.h"
#include "platform/vendors/vendors.h"

namespace sdk {

using game::Global;

std::unique_ptr<BugReportSdk> BugReportSdk::CreateSdk(BugReportSdkType type, const game::ChannelConfigItem& config,
                                                      const std::string& mark) {
    // None and Max also end here, so callers must expect null.
    if (type != BugReportSdkType::Vendor) return nullptr;
    auto sdk = std::make_unique<VendorBugReportSdk>();
    sdk->Initialize(config, mark);
    return sdk;
}

void VendorBugReportSdk::Initialize(const game::ChannelConfigItem& config, const std::string&) {
    ICrashReporter& reporter = *engine::Use<Vendors>().crashReporter;
    if (framework::Setting::Config().innerTest) reporter.SetDebugMode(true);
    // The details are given before Start, so that they are in place once reporting begins. The
    // user id is read once, here, which needs the game data manager to exist already.
    reporter.Configure({.channel = config.channelMark,
                        .version = Global::GameVersion(),
                        .user = Global::GameDataManager()->UserId(),
                        .delaySeconds = 0});
    reporter.Start(config.crashReportAppId);
    reporter.CatchUncaughtExceptions();
    _isInitialized = true;
}

}  // namespace sdk

/*
 * Picks the analytics back-end for a type and returns it ready for events, and supplies device
 * details and UTC time text that back-ends can put in their records.
 */
#include "platform/analytics/analysis_sdk.h"

#include "framework/device/device_helper.h"
#include "framework/util.h"
#include "platform/analytics/dawnmoth_analysis_sdk.h"
#include "platform/analytics/frostkoi_analysis_sdk.h"
#include "platform/analytics/vendor_analysis_sdk.h"

namespace sdk {

using framework::DeviceHelper;

std::unique_ptr<AnalysisSdk> AnalysisSdk::CreateSdk(AnalysisSdkType type, const game::ChannelConfigItem& config,
                                                    const std::string& mark) {
    std::unique_ptr<AnalysisSdk> sdk;
    // None and Max match none of these lines, so the pointer stays null and Initialize is skipped.
    if (type == AnalysisSdkType::Vendor) sdk = std::make_unique<VendorAnalysisSdk>();
    if (type == AnalysisSdkType::Dawnmoth) sdk = std::make_unique<DawnmothAnalysisSdk>();
    if (type == AnalysisSdkType::Frostkoi) sdk = std::make_unique<FrostkoiAnalysisSdk>();
    if (sdk) sdk->Initialize(config, mark);
    return sdk;
}

EventValues AnalysisSdk::InitDeviceModel() {
    // EventValues is a vector, so the pairs stay in the order written here.
    return {{"brand", DeviceHelper::GetDeviceBrand()},
            {"model", DeviceHelper::GetDeviceModel()},
            {"platform", "Android"},
            {"system_version", DeviceHelper::GetSystemVersion()},
            {"idfa", DeviceHelper::GetDeviceIDFAorIMEI()}};
}

std::string AnalysisSdk::GetISOTimeNow() {
    return framework::Util::DateTimeToIsoTime(framework::DateTime::UtcNow());
}

}  // namespace sdk

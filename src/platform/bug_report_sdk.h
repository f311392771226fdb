#pragma once

#include <memory>
#include <string>

namespace game {
struct ChannelConfigItem;
}

namespace sdk {

enum class BugReportSdkType { None, Vendor, Max };

// Has crashes reported, from its initialisation on.
class BugReportSdk {
public:
    // Initialised; null for a kind that does not exist.
    static std::unique_ptr<BugReportSdk> CreateSdk(BugReportSdkType type, const game::ChannelConfigItem& config,
                                                   const std::string& mark);

    virtual ~BugReportSdk() = default;

    virtual void Initialize(const game::ChannelConfigItem& config, const std::string& mark) = 0;
    virtual void UnInitialize() = 0;
};

// Tells the vendor's crash reporter whose game this is, and starts it.
class VendorBugReportSdk : public BugReportSdk {
public:
    void Initialize(const game::ChannelConfigItem& config, const std::string& mark) override;
    void UnInitialize() override { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace sdk

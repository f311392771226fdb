/*
 * Passes events, payments, bonuses and page visits straight to the vendor's analytics object,
 * which is looked up anew for each call. Initialize starts that object and sets the flag that the
 * other methods test, so whatever is sent earlier is dropped. Pay and bonus types arrive as plain
 * integers and are translated to the vendor's source numbers on the way.
 */
#include "platform/analytics/vendor_analysis_sdk.h"

#include "config/general/channel_config.h"
#include "framework/settings/setting.h"
#include "platform/vendors/vendor_analytics.h"
#include "platform/vendors/vendors.h"

namespace sdk {

namespace {

constexpr int OTHER_PAY_SOURCE = 20;
constexpr int OTHER_BONUS_SOURCE = 10;

constexpr std::pair<PayType, int> PAY_SOURCES[] = {{PayType::AppStore, 1},
                                                   {PayType::AliPay, 2},
                                                   {PayType::Wechat, 10},
                                                   {PayType::Paypal, 12},
                                                   {PayType::GooglePlay, 11}};

// Searches the table for the type: Wechat gives 10, and a type without a row gives
// OTHER_PAY_SOURCE, 20.
int PaySource(PayType payType) {
    for (const auto& [type, source] : PAY_SOURCES) {
        if (type == payType) return source;
    }
    return OTHER_PAY_SOURCE;
}

// Types from PlayerGiven to Match go out under their own enum values, so renumbering that stretch
// changes what the vendor receives. A value outside it becomes 10.
int BonusSource(BonusType type) {
    return type >= BonusType::PlayerGiven && type <= BonusType::Match ? static_cast<int>(type) : OTHER_BONUS_SOURCE;
}

IVendorAnalytics& Vendor() {
    return *engine::Use<Vendors>().analytics;
}

}  // namespace

void VendorAnalysisSdk::Initialize(const game::ChannelConfigItem& config, const std::string& mark) {
    // Channel and mark are joined into one name: "a" and "b" give "a_b".
    Vendor().Start(config.analyticsAppKey, config.channelMark + "_" + mark);
    if (framework::Setting::Config().enableLog) Vendor().EnableLog();
    _isInitialized = true;
}

void VendorAnalysisSdk::SendEvent(std::string_view eventId, std::string_view value) {
    if (!_isInitialized) return;
    if (value.empty()) {
        Vendor().Event(eventId);
    } else {
        Vendor().LabelledEvent(eventId, value);
    }
}

void VendorAnalysisSdk::SendEvent(std::string_view id, const EventValues& values) {
    if (_isInitialized) Vendor().AttributedEvent(id, values);
}

void VendorAnalysisSdk::SendPayEvent(double cash, int payType, double coin) {
    if (_isInitialized) Vendor().Pay(cash, PaySource(static_cast<PayType>(payType)), coin);
}

void VendorAnalysisSdk::SendBonus(double bonus, int bonusType) {
    if (_isInitialized) Vendor().Bonus(bonus, BonusSource(static_cast<BonusType>(bonusType)));
}

void VendorAnalysisSdk::SendPageEvent(std::string_view pageName, int eventId) {
    if (!_isInitialized) return;
    // An id that is neither Begin nor End sends nothing.
    if (eventId == static_cast<int>(PageEvent::Begin)) Vendor().BeginPage(pageName);
    if (eventId == static_cast<int>(PageEvent::End)) Vendor().EndPage(pageName);
}

}  // namespace sdk

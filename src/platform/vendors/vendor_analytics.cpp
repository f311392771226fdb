/*
 * Turns each analytics call into one line of the log and keeps no state, so calls work in any
 * order and pages need not be paired.
 */
#include "platform/vendors/vendor_analytics.h"

#include "engine/base/log.h"
#include "framework/util.h"

namespace sdk {

using engine::LogInfo;

// The application key is left out of the log.
void LocalVendorAnalytics::Start(std::string_view, std::string_view channel) {
    LogInfo("analytics: started for {}", channel);
}

void LocalVendorAnalytics::EnableLog() {
    LogInfo("analytics: log on");
}

void LocalVendorAnalytics::Event(std::string_view eventId) {
    LogInfo("analytics: event {}", eventId);
}

void LocalVendorAnalytics::LabelledEvent(std::string_view eventId, std::string_view label) {
    LogInfo("analytics: event {} = {}", eventId, label);
}

void LocalVendorAnalytics::AttributedEvent(std::string_view eventId, const EventValues& attributes) {
    // The attributes are written as JSON after the event's id.
    LogInfo("analytics: event {} {}", eventId, framework::Util::DictionaryToJson(attributes));
}

void LocalVendorAnalytics::Bonus(double bonus, int source) {
    LogInfo("analytics: bonus {} from source {}", bonus, source);
}

void LocalVendorAnalytics::Pay(double cash, int source, double coin) {
    // For example, Pay(0.5, 2, 7.5) logs "paid 0.5 through source 2 for 7.5".
    LogInfo("analytics: paid {} through source {} for {}", cash, source, coin);
}

void LocalVendorAnalytics::BeginPage(std::string_view pageName) {
    LogInfo("analytics: page {} begins", pageName);
}

void LocalVendorAnalytics::EndPage(std::string_view pageName) {
    LogInfo("analytics: page {} ends", pageName);
}

}  // namespace sdk

#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vendors/vendor_analytics.h"
#include "platform/vendors/vendors.h"

namespace test {

// Takes the place of the vendor's analytics, which hears every event of the game once the platform services are up.
class AnalyticsRecorder : public sdk::LocalVendorAnalytics {
public:
    // For the rest of this run of the engine.
    static std::shared_ptr<AnalyticsRecorder> Install() {
        const auto recorder = std::make_shared<AnalyticsRecorder>();
        engine::Use<sdk::Vendors>().analytics = recorder;
        return recorder;
    }

    // Such as "login", "player_select_scene 3" and "progress progress_step=EnterMain".
    std::vector<std::string> events;

private:
    void Event(std::string_view eventId) override { events.emplace_back(eventId); }

    void LabelledEvent(std::string_view eventId, std::string_view label) override {
        events.push_back(fmt::format("{} {}", eventId, label));
    }

    void AttributedEvent(std::string_view eventId, const sdk::EventValues& attributes) override {
        std::string& line = events.emplace_back(eventId);
        for (const auto& [key, value] : attributes) line += fmt::format(" {}={}", key, value);
    }
};

}  // namespace test

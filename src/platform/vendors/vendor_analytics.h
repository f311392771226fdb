/*
 * Separates callers that report events, payments and pages from the service that receives them,
 * with a logging implementation for local use. No call returns a result, so a caller cannot learn
 * here whether a report arrived. Texts come as views, so an implementation that keeps one beyond
 * the call must copy it.
 */
#pragma once

#include <string_view>

#include "platform/analytics/event_types.h"

namespace sdk {

// A vendor's analytics service. The numbers of the sources are the vendor's.
class IVendorAnalytics {
public:
    virtual ~IVendorAnalytics() = default;

    virtual void Start(std::string_view appKey, std::string_view channel) = 0;
    virtual void EnableLog() = 0;
    virtual void Event(std::string_view eventId) = 0;
    virtual void LabelledEvent(std::string_view eventId, std::string_view label) = 0;
    virtual void AttributedEvent(std::string_view eventId, const EventValues& attributes) = 0;
    virtual void Bonus(double bonus, int source) = 0;
    // Cash and coin are both doubles, so swapping them still compiles; the source stands between
    // them.
    virtual void Pay(double cash, int source, double coin) = 0;
    virtual void BeginPage(std::string_view pageName) = 0;
    virtual void EndPage(std::string_view pageName) = 0;
};

// Sends nothing, and writes a line to the log for each call.
class LocalVendorAnalytics : public IVendorAnalytics {
public:
    void Start(std::string_view appKey, std::string_view channel) override;
    void EnableLog() override;
    void Event(std::string_view eventId) override;
    void LabelledEvent(std::string_view eventId, std::string_view label) override;
    void AttributedEvent(std::string_view eventId, const EventValues& attributes) override;
    void Bonus(double bonus, int source) override;
    void Pay(double cash, int source, double coin) override;
    void BeginPage(std::string_view pageName) override;
    void EndPage(std::string_view pageName) override;
};

}  // namespace sdk

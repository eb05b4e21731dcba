#pragma once

#include <string_view>

#include "app/analytics/QLAnalyticsEventHelper.h"
#include "app/core/QLLogger.h"

namespace TB::QL {

// The base of the classes that group one feature's product events; each is held by QLAnalytics
// and sends through the catalogue's own sender. Main thread only.
class QLAnalyticsSubClass {
public:
    using Parameters = QLAnalyticsEventHelper::Parameters;

    explicit QLAnalyticsSubClass(QLAnalyticsEventHelper& eventHelper) : _eventHelper(eventHelper) {}
    QLAnalyticsSubClass(const QLAnalyticsSubClass&) = delete;
    QLAnalyticsSubClass& operator=(const QLAnalyticsSubClass&) = delete;
    virtual ~QLAnalyticsSubClass() = default;

    // The feature's events have no properties of their own on every event.
    void SetSuperProperties() const {}
    // Appends the source's entries; the two must not share a key.
    static void CombineDictionary(Parameters& target, const Parameters& source);

protected:
    void LogEvent(std::string_view eventName, const Parameters& parameters = {},
                  QLAnalyticsType analyticsType = QLAnalyticsType::Default, QLLogger::Type logType = QLLogger::Type::Log) const;

private:
    QLAnalyticsEventHelper& _eventHelper;
};

}  // namespace TB::QL

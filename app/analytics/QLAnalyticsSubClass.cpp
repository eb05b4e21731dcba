/*
 * Gives the feature classes their way into the shared sender and a plain append for parameter
 * lists.
 */
#include "app/analytics/QLAnalyticsSubClass.h"

namespace TB::QL {

void QLAnalyticsSubClass::CombineDictionary(Parameters& target, const Parameters& source) {
    target.insert(target.end(), source.begin(), source.end());
}

void QLAnalyticsSubClass::LogEvent(std::string_view eventName, const Parameters& parameters, QLAnalyticsType analyticsType,
                                   QLLogger::Type logType) const {
    // An empty list becomes null, so the helper calls the services without values.
    _eventHelper.LogEvent(eventName, parameters.empty() ? nullptr : &parameters, analyticsType, logType);
}

}  // namespace TB::QL

/*
 * Routes the lock's events through two callbacks, one for plain events and one for events with
 * parameters, bound either to the engine analytics or to SensorsData. Binding has to come first:
 * while a callback is empty, Send drops the event. A failure that carries a value goes out with it
 * as a single parameter, and the easy China variant turns its count into a band before that.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockAnalytics.h"

#include <variant>

#include "TBFramework/TBAnalytics/TBAnalytics.h"

namespace TB::Base {

void TBParentsLockAnalyticsBase::Init() {
    LogEvent = [](const std::string& name) { Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(name); };
    LogEventWithParams = [](const std::string& name, const Parameters& parameters) {
        Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(name, parameters);
    };
}

void TBParentsLockAnalyticsBase::BindToSensorsData() {
    LogEvent = [](const std::string& name) { Analytics::TBAnalytics::Instance().SensorsData().LogEvent(name); };
    LogEventWithParams = [](const std::string& name, const Parameters& parameters) {
        Analytics::TBAnalytics::Instance().SensorsData().LogEvent(name, parameters);
    };
}

void TBParentsLockAnalyticsBase::Send(const std::string& eventName) {
    if (LogEvent) LogEvent(eventName);
}

void TBParentsLockAnalyticsBase::Send(const std::string& eventName, const Parameters& parameters) {
    if (LogEventWithParams) LogEventWithParams(eventName, parameters);
}

void TBParentsLockAnalyticsBase::TriggerAnalyticsFailedEvent(const Analytics::TBAnalyticsValue& data) {
    Send(ParentsLockFail(), {{ParentsLockFailedParameterName, data}});
}

const char* TBParentsLockAnalyticsCnEasy::Band(unsigned wrongReleases) {
    // The arrays run in step, each level being the upper bound of the label at its index. For 5,
    // levels 0 and 3 are too small and 6 fits, giving "4-6"; 12 exceeds every level and takes the
    // extra last label, "10+".
    for (size_t i = 0; i < _failedLevel.size(); ++i) {
        if (_failedLevel[i] >= wrongReleases) return _failedLevelData[i];
    }
    return _failedLevelData.back();
}

void TBParentsLockAnalyticsCnEasy::TriggerAnalyticsFailedEvent(const Analytics::TBAnalyticsValue& data) {
    // A value that holds neither integer type counts as 0. Negative numbers are raised to 0 before
    // the cast, which would otherwise wrap them into the top band.
    unsigned count = 0;
    if (const auto* number = std::get_if<int>(&data.value())) count = *number < 0 ? 0u : static_cast<unsigned>(*number);
    if (const auto* number = std::get_if<int64_t>(&data.value())) count = *number < 0 ? 0u : static_cast<unsigned>(*number);
    TBParentsLockAnalyticsBase::TriggerAnalyticsFailedEvent(Analytics::TBAnalyticsValue(Band(count)));
}

void TBParentsLockAnalyticsCnEasy::TriggerAnalyticsAccessEvent(const std::string& accessPoint) {
    if (accessPoint.empty()) return;
    Send(ParentsLockAccessPoint, {{ParentsLockAccessPointParameterName, accessPoint}});
}

}  // namespace TB::Base

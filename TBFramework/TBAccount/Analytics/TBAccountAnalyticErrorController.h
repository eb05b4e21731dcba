#pragma once

#include <string>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Account::Analytics {

// Backend error and logout events, to the engine's analytics service, then to SensorsData. The
// token is never part of them.
class TBAccountAnalyticErrorController {
public:
    static void SendAnalyticsErrorEvent(const std::string& eventName, int errorCode);
    // "Error" by the code; for an unknown code also "UnknownErrorCode".
    static TB::Analytics::TBAnalyticsParameters AnalyticsParametersErrorCode(int errorCode);
    static void SendAnalyticsErrorLogoutEvent(const std::string& logoutFrom);
};

}  // namespace TB::Account::Analytics

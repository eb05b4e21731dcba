/*
 * Turns numeric backend error codes into readable names and sends them, like logout reasons, as
 * analytics events. A code passes through AnalyticsParametersErrorCode, and Send hands the
 * resulting parameters to both services. The code table is constant and nothing else is kept
 * between calls, so they may come in any order.
 */
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticErrorController.h"

#include <map>

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsErrorEvents.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"

namespace TB::Account::Analytics {
namespace {

using TB::Analytics::TBAnalytics;

void Send(const std::string& eventName, const TB::Analytics::TBAnalyticsParameters& parameters) {
    TBAnalytics::Instance().EngineAnalytics().LogEvent(eventName, parameters);
    TBAnalytics::Instance().SensorsData().LogEvent(eventName, parameters);
}

}  // namespace

TB::Analytics::TBAnalyticsParameters TBAccountAnalyticErrorController::AnalyticsParametersErrorCode(int errorCode) {
    // Built once, on the first call. Codes -1 and 500 share one name, so the two cannot be told
    // apart in the sent event.
    static const std::map<int, const char*> errors = {
        {-2, "AccountIsSuspended"},      {-1, "NoInternet_ConnectionProblem"}, {500, "NoInternet_ConnectionProblem"},
        {1003, "SendSMSCodeFailed"},     {1005, "SMSCodeLimitReached"},        {1006, "ExpiredVerificationCode"},
        {1010, "WrongPassword"},         {1012, "WrongVerificationCode"},      {1017, "PasswordsNotMatch"},
        {1041, "UserNotFound"},          {1042, "WrongBundleID"},              {1045, "WrongMobileOrEmailNumber"},
        {1070, "TokenExpired"},          {1080, "TokenInvalid"},               {4032, "TobrikAccountAlreadyBound"},
    };
    // A known code is sent by name alone: 1010 gives Error "WrongPassword" without the number. A
    // code such as 9999 gives "Unknown" and keeps 9999 in the second parameter.
    if (const auto it = errors.find(errorCode); it != errors.end()) return {{TBAccountAnalyticsErrorEvents::Error, it->second}};
    return {{TBAccountAnalyticsErrorEvents::Error, "Unknown"}, {TBAccountAnalyticsErrorEvents::UnknownErrorCode, errorCode}};
}

void TBAccountAnalyticErrorController::SendAnalyticsErrorEvent(const std::string& eventName, int errorCode) {
    Send(eventName, AnalyticsParametersErrorCode(errorCode));
}

void TBAccountAnalyticErrorController::SendAnalyticsErrorLogoutEvent(const std::string& logoutFrom) {
    Send(TBAccountAnalyticsErrorEvents::UserLogout, {{TBAccountAnalyticsErrorEvents::LogoutFrom, logoutFrom}});
}

}  // namespace TB::Account::Analytics

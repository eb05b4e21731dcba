/*
 * Names the error and logout events and the keys and reasons that go with them.
 * TBAccountAnalyticErrorController fills Error, UnknownErrorCode and LogoutFrom; the event name of
 * an error and the logout reason come from its callers.
 */
#pragma once

namespace TB::Account::Analytics {

// Backend error and logout events, their parameters and the logout reasons.
struct TBAccountAnalyticsErrorEvents {
    static constexpr const char* MobileTryToLogInSignUpError = "TBAccount_Mobile_TryToLogInSignUpError";
    static constexpr const char* EmailTryToLogInError = "TBAccount_Email_TryToLogInError";
    static constexpr const char* RefreshUserDataError = "TBAccount_RefreshUserDataError";
    static constexpr const char* UserLogout = "TBAccount_UserLogout";
    // The same text is also the Error value for backend code 1003, so a change here does not reach
    // that table.
    static constexpr const char* SendSMSCodeFailed = "SendSMSCodeFailed";

    static constexpr const char* Error = "Error";
    // Accompanies Error "Unknown" and holds the raw integer.
    static constexpr const char* UnknownErrorCode = "UnknownErrorCode";
    static constexpr const char* LogoutFrom = "LogoutFrom";

    static constexpr const char* LogoutButton = "LogoutButton";
    static constexpr const char* ConnectionScreenDifferentRegion = "ConnectionScreen_DiffrentRegion";
    static constexpr const char* ConnectionScreenTokenInvalid = "ConnectionScreen_TokenInvalid";
    static constexpr const char* ConnectionScreenTokenExpired = "ConnectionScreen_TokenExpired";
    static constexpr const char* ConnectionScreenUnknownError = "ConnectionScreen_UnknownError";
};

}  // namespace TB::Account::Analytics

/*
 * Turns the SDK's named messages into typed events. The constructor registers one handler per
 * answer name; a handler logs the call, reads the JSON payload where there is one to read, and
 * raises the matching event within the same call. Nothing is kept between messages.
 */
#include "TBFramework/TBAccount/UDC/TBUDCListener.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/UDC/Response/TBUDCResponses.h"

namespace TB::Account::UDC {
namespace {

using Core::Response::TBUDCErrorResponse;
using Core::Response::TBUDCLoginResponse;

constexpr const char* LogTag = "TBUDCListener";

void Say(const std::string& text) { Account::Core::TBAccountLogger::Log(LogTag, text); }

// The record starts as false, 0 and an empty text. An unreadable payload is logged and the record
// still returned, so the failure event goes out and the request does not stay unanswered.
TBUDCErrorResponse ReadError(const std::string& payload) {
    TBUDCErrorResponse error;
    if (!engine::Json::FromJson(payload, error)) Account::Core::TBAccountLogger::LogError(LogTag, "The SDK's failure cannot be read.");
    return error;
}

// The log line is a fixed text without the payload, which may hold the login code.
TBUDCLoginResponse ReadLogin(const std::string& payload) {
    TBUDCLoginResponse login;
    if (!engine::Json::FromJson(payload, login)) Account::Core::TBAccountLogger::LogError(LogTag, "The SDK's login answer cannot be read.");
    return login;
}

}  // namespace

// Each name must match a callback value in TBUDCListenerCallbackConfigData, because that is the
// name the SDK is told to call. The handlers capture this and raise the object's own events.
TBUDCListener::TBUDCListener() {
    RegisterMessageHandler("OnFailedToGetValidationCode", [this](const std::string& payload) {
        Say("OnFailedToGetValidationCode :" + payload);
        const auto error = ReadError(payload);
        OnGetValidationCodeFailed.Invoke(error.IsBusinessError, error.ErrorCode, error.ErrorMessage);
    });
    RegisterMessageHandler("OnSucceedToGetValidationCode", [this](const std::string&) {
        Say("OnSucceedToGetValidationCode");
        OnGetValidationCodeSucceed.Invoke();
    });
    RegisterMessageHandler("OnFailedToLoginWithValidationCode", [this](const std::string& payload) {
        Say("OnFailedToLoginWithValidationCode :" + payload);
        const auto error = ReadError(payload);
        OnValidationCodeLoginFailed.Invoke(error.IsBusinessError, error.ErrorCode, error.ErrorMessage);
    });
    RegisterMessageHandler("OnSucceedToLoginWithValidationCode", [this](const std::string& payload) {
        // Logs the name alone, unlike the failure handlers, which add the payload: this one
        // carries LoginCode. The one-click login success below does the same.
        Say("OnSucceedToLoginWithValidationCode :");
        const auto login = ReadLogin(payload);
        OnValidationCodeLoginSucceed.Invoke(login.NoticeMessage, login.NoticeCode, login.LoginCode);
    });
    RegisterMessageHandler("OnFailedToGetMaskPhoneInfo", [this](const std::string& payload) {
        Say("OnFailedToGetMaskPhoneInfo :" + payload);
        const auto error = ReadError(payload);
        OnGetMaskPhoneInfoFailed.Invoke(error.IsBusinessError, error.ErrorCode, error.ErrorMessage);
    });
    RegisterMessageHandler("OnSucceedToGetMaskPhoneInfo", [this](const std::string& payload) {
        Say("OnSucceedToGetMaskPhoneInfo :" + payload);
        // The JSON goes on unread; TBUDC parses it in HandleMaskPhoneInfoSucceed.
        OnGetMaskPhoneInfoSucceed.Invoke(payload);
    });
    RegisterMessageHandler("OnFailedToComAuthLogIn", [this](const std::string& payload) {
        Say("OnFailedToComAuthLogIn :" + payload);
        const auto error = ReadError(payload);
        OnComAuthLogInFailed.Invoke(error.IsBusinessError, error.ErrorCode, error.ErrorMessage);
    });
    RegisterMessageHandler("OnSucceedToComAuthLogIn", [this](const std::string& payload) {
        Say("OnSucceedToComAuthLogIns :");
        const auto login = ReadLogin(payload);
        OnComAuthLogInSucceed.Invoke(login.NoticeMessage, login.NoticeCode, login.LoginCode);
    });
    // This answer carries nothing that is used, so its payload is ignored.
    RegisterMessageHandler("OnInitializedOneClickLogin", [this](const std::string&) {
        Say("OneClickLoginInitializedCallback");
        OnOneClickLoginInitialized.Invoke();
    });
}

}  // namespace TB::Account::UDC

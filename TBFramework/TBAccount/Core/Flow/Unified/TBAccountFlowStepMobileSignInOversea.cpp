/*
 * Logs in an existing account by phone number and SMS code, asking the account service about the
 * number before each request. Both buttons go through IfAccountExists, which runs the real request
 * only when the number is known. The request then goes to the manager, which answers by callback,
 * or to the SDK, which answers through the events subscribed in Start. A login by either route
 * ends in LoginCompleted, apart from a refusal by the SDK, which its own handler reports. The
 * loading popup spans the whole chain, so every end of the chain has to close it.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepMobileSignInOversea.h"

#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
#include "TBFramework/TBAccount/API/TBAccountAPIValidationCodeType.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticErrorController.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"

namespace TB::Account::Core::Flow::Unified {
namespace {

using S = TBAccountStepSupport;
using C = TBAccountAPIResponseCodes;
using M = TBAccountMessages;
using Analytics::TBAccountAnalyticErrorController;
using Analytics::TBAccountAnalyticsHelper;
using Args = UI::TBAccountStandInPanel::Args;
constexpr const char* Page = "LoginOnly";

void Button(const std::string& name) { TBAccountAnalyticsHelper::LogAccountUIButtonClick(name, Page, ""); }

}  // namespace

void TBAccountFlowStepMobileSignInOversea::Start() {
    RaiseOnScreen(true);
    _panel = UI::TBAccountStandInPanel::Make(PanelType);
    // The number and dial code are copied into locals and captured by value, because the account
    // check answers later, when the button's arguments may be gone.
    _panel->On("RequestSMSCode", [this](const Args& a) {
        const std::string number = S::Arg(a, 0), dial = S::Arg(a, 1);
        S::ShowLoading(ClassName);
        IfAccountExists(number, [this, number, dial] {
            // The countdown starts only once the account is confirmed, so an unknown number does
            // not make the user wait before trying another.
            if (_panel) _panel->SetText("RetryCountdown", "started");
            if (!S::UsesBackendPath()) return UDC::TBUDC::Instance().SendValidationCodeRequest(number, dial);
            // CodeRequestFailed receives every answer here, success included; for a success it
            // only logs and closes the loading popup.
            if (auto* manager = S::Manager())
                manager->SendValidationCode(TBAccountHelper::GetConvertedPhoneNumber(dial, number), TBAccountAPIValidationCodeType::Login,
                                            Guarded([this](int code) { CodeRequestFailed("HandleOnSendSMSValidationCodeRequestCompleted", code); }));
        });
        Button("GetSMSCode");
    });
    _panel->On("LoginOnly", [this](const Args& a) {
        const std::string number = S::Arg(a, 0), dial = S::Arg(a, 1), smsCode = S::Arg(a, 2);
        S::ShowLoading(ClassName);
        // Emptied at once, while the captured smsCode goes on to the request; each further try
        // needs the code to be entered again.
        _panel->SetText("SMSCode", "");
        IfAccountExists(number, [this, number, dial, smsCode] {
            if (!S::UsesBackendPath()) return UDC::TBUDC::Instance().SendValidationCodeLoginRequest(number, dial, smsCode);
            if (auto* manager = S::Manager())
                manager->LoginMobileNumber(TBAccountHelper::GetConvertedPhoneNumber(dial, number), smsCode,
                                           Guarded([this](int code) { LoginCompleted(code); }));
        });
        Button("LoginOnly");
    });
    // This exit and the email one leave the panel open; Stop closes it.
    _panel->On("ForgetPassword", [this](const Args&) {
        Button("ForgetPassword");
        RaiseOnComplete(static_cast<int>(Status::ForgotPassword));
    });
    _panel->On("EmailLogin", [this](const Args&) { RaiseOnComplete(static_cast<int>(Status::EmailLogin)); });
    // The SDK events are subscribed whichever route is in use; the route is chosen again at each
    // press.
    const auto sdk = UDC::TBUDC::Shared();
    _subscriptions.Add(sdk, &UDC::TBUDC::OnGetValidationCodeFailed, [this](bool, int code, std::string message) {
        TBAccountLogger::Log(ClassName, "TBUDC_OnGetValidationCodeFailed: " + std::to_string(code) + " - " + message);
        S::CloseLoading(ClassName);
        ShowError(S::Localized(message), std::to_string(code));
        TBAccountAnalyticErrorController::SendAnalyticsErrorEvent("SendSMSCodeFailed", code);
    });
    // A sent code needs no message: the countdown is already running, so only the loading popup
    // has to go.
    _subscriptions.Add(sdk, &UDC::TBUDC::OnGetValidationCodeSucceed, [] {
        TBAccountLogger::Log(ClassName, "TBUDC_OnGetValidationCodeSucceed");
        S::CloseLoading(ClassName);
    });
    _subscriptions.Add(sdk, &UDC::TBUDC::OnValidationCodeLoginFailed, [this](bool, int code, std::string message) {
        TBAccountLogger::Log(ClassName, "TBUDC_OnValidationCodeLoginFailed" + std::to_string(code) + " - " + message);
        S::CloseLoading(ClassName);
        ShowError(S::Localized(message), S::AccB(code));
        TBAccountAnalyticErrorController::SendAnalyticsErrorEvent("TBAccount_Mobile_TryToLogInSignUpError", code);
    });
    // The SDK has confirmed the number; the manager must still exchange the login code for an
    // account login. Loading stays up until LoginCompleted.
    _subscriptions.Add(sdk, &UDC::TBUDC::OnValidationCodeLoginSucceed, [this](std::string, int, std::string loginCode) {
        TBAccountLogger::Log(ClassName, "TBUDC_OnValidationCodeLoginSucceed");
        if (auto* manager = S::Manager()) manager->LoginOrSignupMobilePhoneWithLoginCode(loginCode, "", "", Guarded([this](int code) { LoginCompleted(code); }));
    });
    if (auto* manager = S::Manager()) _subscriptions.Add(manager->OnAccountIsSuspended, [] {
        TBAccountLogger::Log(ClassName, "AccountManager_OnAccountIsSuspended");
        S::CloseLoading(ClassName);
    });
    // Opened last, when all handlers and subscriptions are in place.
    _panel->Open();
    TBAccountAnalyticsHelper::LogAccountFlowPageshow(Page);
}

// Runs "then" only if the check succeeds and the account exists. In that case the loading popup is
// left open for the request that follows; a failed check or an unknown number closes it and shows
// an error. Without a manager nothing runs.
void TBAccountFlowStepMobileSignInOversea::IfAccountExists(const std::string& number, std::function<void()> then) {
    auto* manager = S::Manager();
    if (!manager) return;
    manager->CheckIfAccountExist(number, Guarded([this, then](int code, bool exists) {
        // A failed check says nothing about the account, so it is shown as a request error and not
        // as an unknown number.
        if (code != C::Success) return CodeRequestFailed("PanelMobileSignInOversea_OnFailedToGetAccountExistData", code);
        if (exists) return then();
        TBAccountLogger::Log(ClassName, "PanelMobileSignInOversea_OnAccountNotExist.");
        S::CloseLoading(ClassName);
        // The check itself succeeded, so there is no error code to show beside the message.
        ShowError(S::Localized(M::MobileNumberDoesNotExist), "");
    }));
}

// Ends a code request or an account check. It is also called with Success, which must close the
// loading popup but show no error, hence the early return after the closing.
void TBAccountFlowStepMobileSignInOversea::CodeRequestFailed(const std::string& handler, int code) {
    TBAccountLogger::Log(ClassName, handler + ": " + std::to_string(code));
    S::CloseLoading(ClassName);
    if (code == C::Success) return;
    ShowError(S::Localized(TBAccountMobileLoginError::ForCodeRequest(code)), std::to_string(code));
    TBAccountAnalyticErrorController::SendAnalyticsErrorEvent("SendSMSCodeFailed", code);
}

// Takes the final login answer of both routes: success completes the step, anything else keeps the
// panel open with an error so that the user can try again.
void TBAccountFlowStepMobileSignInOversea::LoginCompleted(int code) {
    TBAccountLogger::Log(ClassName, "HandleOnLoginRequestCompleted: " + std::to_string(code));
    S::CloseLoading(ClassName);
    // 3000: the login-or-register of the SDK path made the account; it is logged in all the same.
    if (code == C::Success || code == C::MobileRegisterSuccess) {
        // The calls after the completion use no member of the step, so they still work if
        // completing has already stopped it.
        RaiseOnComplete(static_cast<int>(Status::SignIn));
        S::SensorsData(Analytics::TBAccountAnalyticEvents::EventLoginSuccess);
        TBAccountAnalyticsHelper::LogAccountLoginSignUpSuccess("Mobile", "login");
        return;
    }
    // Defaults for codes the switch does not name. A named code replaces both values, one for the
    // user and one for analytics: NoInternet gives the no-internet message and "InternetError".
    std::string message = M::SomethingWentWrong;
    std::string status = "Unknown";
    switch (code) {
        case C::AccountIsSuspended: message = M::AccountSuspended; status = "AccountBanned"; break;
        case C::NoInternet: message = M::NoInternet; status = "InternetError"; break;
        case C::AccountDoesNotExist: message = M::MobileNumberDoesNotExist; status = "NummPhoneNumber"; break;
        case C::ValidationCodeIncorrect: message = M::IncorrectValidationCode; status = "WrongCode"; break;
        case C::ValidationCodeExpired: message = M::ValidationCodeExpired; status = "ValidationExpired"; break;
        default: break;
    }
    ShowError(S::Localized(message), S::AccB(code));
    // The event carries the numeric code, the record after it the readable status.
    TBAccountAnalyticErrorController::SendAnalyticsErrorEvent("TBAccount_Mobile_TryToLogInSignUpError", code);
    TBAccountAnalyticsHelper::LogAccountUIError(status, "Mobile");
}

void TBAccountFlowStepMobileSignInOversea::ShowError(const std::string& message, const std::string& codeText) {
    S::ErrorSeen(codeText);
    if (_panel) _panel->ShowError(message, codeText);
}

// Ends the subscriptions before the panel is dropped, so no SDK answer can arrive in between. The
// flow-completed event goes out whether or not a login took place.
void TBAccountFlowStepMobileSignInOversea::Stop() {
    _subscriptions.Clear();
    if (auto* account = S::Account()) account->EventManager().SendOnLoginOrSignupFlowCompletedEvent();
    S::CloseAndDrop(_panel);
}

}  // namespace TB::Account::Core::Flow::Unified

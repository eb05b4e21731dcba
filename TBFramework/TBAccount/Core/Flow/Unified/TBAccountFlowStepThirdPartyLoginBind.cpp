/*
 * Runs the phone binding page from opening to a result. Panel events start requests, which go
 * either straight to the account manager or first through the UDC SDK, and both routes end in the
 * same login handler. On the SDK route the SMS login yields a login code that is then exchanged
 * through the manager, so that route takes two requests. The platform name and binding data are
 * read from the shared step support when the login is sent, so they must be in place by then.
 * Start wires the panel and the subscriptions, and Stop undoes both.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepThirdPartyLoginBind.h"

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
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"

namespace TB::Account::Core::Flow::Unified {
namespace {

using S = TBAccountStepSupport;
using C = TBAccountAPIResponseCodes;
using M = TBAccountMessages;
using Analytics::TBAccountAnalyticErrorController;
using Analytics::TBAccountAnalyticsHelper;
using Args = UI::TBAccountStandInPanel::Args;
constexpr const char* Page = "Binding_Phone_Page";

void Button(const std::string& name) { TBAccountAnalyticsHelper::LogAccountUIButtonClick(name, Page, ""); }

}  // namespace

// Handlers and subscriptions are in place before the panel opens, so its first event already finds
// a handler. Entries from an earlier run are cleared, or accepting the terms could replay an old
// number and code.
void TBAccountFlowStepThirdPartyLoginBind::Start() {
    RaiseOnScreen(true);
    _entries.clear();
    _panel = UI::TBAccountStandInPanel::Make(PanelType);
    S::SensorsData(Analytics::TBAccountAnalyticEvents::EventLoginSignUpOpen);
    // Closing asks first. Only the exit button completes the step; the continue button has no
    // click action, so the page stays open.
    _panel->On("Close", [this](const Args&) {
        Button("HomeButton");
        UI::TBAccountUIGenericPopupConfig config;
        config.Message = S::Localized(M::NotLoggedInContinue);
        config.ButtonOne = UI::TBAccountUIGenericPopupButtonConfig{S::Localized(M::ContinueLogin), {}, true};
        config.ButtonTwo = UI::TBAccountUIGenericPopupButtonConfig{
            S::Localized(M::Exit), [this] { RaiseOnComplete(static_cast<int>(Status::BtnCloseClicked)); }, true, true};
        _popup = UI::TBAccountJourneyPopup::Show(config);
    });
    // The panel's arguments are read by position: 0 and 1 make up the phone number and, in
    // LoginSignUp, 2 is the SMS code. The converter takes 1 before 0 while the SDK takes 0 before
    // 1, so keep each call's order.
    _panel->On("RequestSMSCode", [this](const Args& a) {
        S::ShowLoading(ClassName);
        if (S::UsesBackendPath()) {
            if (auto* manager = S::Manager())
                manager->SendValidationCode(TBAccountHelper::GetConvertedPhoneNumber(S::Arg(a, 1), S::Arg(a, 0)),
                                            TBAccountAPIValidationCodeType::MobileLoginRegisterBind, Guarded([this](int code) {
                                                TBAccountLogger::Log(ClassName, "HandleOnSendSMSCodeRequestCompletedOnEditor: " + std::to_string(code));
                                                S::CloseLoading(ClassName);
                                                if (code == C::Success) return PhoneInput(true);
                                                const std::string message = TBAccountMobileLoginError::ForCodeRequest(code);
                                                Failure(code, message, std::to_string(code), "SendSMSCodeFailed");
                                            }));
        } else {
            UDC::TBUDC::Instance().SendValidationCodeRequest(S::Arg(a, 0), S::Arg(a, 1));
        }
        Button("GetSMSCode");
    });
    _panel->On("LoginSignUp", [this](const Args& a) {
        // Kept before the terms check, because AuthenticationAgreement raises this same event
        // again with these entries. If the user submits without accepting, only the agreement text
        // is set; acceptance then sets the flag, and the second pass sends the login with the same
        // number and code.
        _entries = a;
        if (!_panel->Flag(UI::TBAccountStandInPanel::ToSAccepted)) {
            _panel->SetText("AgreementPopup", S::Localized(M::AcceptTermsAndPrivacy));
            TBAccountAnalyticsHelper::LogAccountUIError("UnCLickPP", Page);
        } else {
            S::ShowLoading(ClassName);
            _panel->SetText("SMSCode", "");
            if (S::UsesBackendPath()) {
                if (auto* manager = S::Manager())
                    manager->LoginOrSignupMobilePhone(TBAccountHelper::GetConvertedPhoneNumber(S::Arg(a, 1), S::Arg(a, 0)), S::Arg(a, 2),
                                                      S::LatestPlatformName(), S::LatestBindingData(),
                                                      Guarded([this](int code) { LoginCompleted(code); }));
            } else {
                UDC::TBUDC::Instance().SendValidationCodeLoginRequest(S::Arg(a, 0), S::Arg(a, 1), S::Arg(a, 2));
            }
        }
        Button("Login_SignUp");
    });
    _panel->On("AuthenticationAgreement", [this](const Args& a) {
        if (S::Arg(a, 0) != "true") return;
        // The flag has to be set before the event is raised again, or the replay would end at the
        // agreement popup once more.
        _panel->SetFlag(UI::TBAccountStandInPanel::ToSAccepted, true);
        _panel->Raise("LoginSignUp", _entries);
    });
    _panel->On(UI::TBAccountStandInPanel::AgreementCheckBox, [](const Args& a) { Button(S::Arg(a, 0) == "true" ? "ClickPPBox" : "UnClickPPBox"); });
    _panel->On("TermsOfService", [](const Args&) { S::OpenUrl(S::Config().urlTermsOfService); });
    _panel->On("PrivacyPolicy", [](const Args&) { S::OpenUrl(Base::TBPrivacyPolicy::GetURL()); });
    const auto sdk = UDC::TBUDC::Shared();
    _subscriptions.Add(sdk, &UDC::TBUDC::OnGetValidationCodeFailed, [this](bool, int code, std::string message) {
        TBAccountLogger::Log(ClassName, "TBUDC_OnGetValidationCodeFailed: " + std::to_string(code) + " - " + message);
        Failure(code, message, std::to_string(code), "SendSMSCodeFailed");
    });
    _subscriptions.Add(sdk, &UDC::TBUDC::OnGetValidationCodeSucceed, [this] {
        TBAccountLogger::Log(ClassName, "TBUDC_OnGetValidationCodeSucceed");
        S::CloseLoading(ClassName);
        PhoneInput(true);
    });
    _subscriptions.Add(sdk, &UDC::TBUDC::OnValidationCodeLoginFailed, [this](bool, int code, std::string message) {
        TBAccountLogger::Log(ClassName, "TBUDC_OnValidationCodeLoginFailed" + std::to_string(code) + " - " + message);
        Failure(code, message, std::to_string(code), "SendSMSCodeFailed");
    });
    // The loading display stays up here, since the login is only half done: the manager still has
    // to exchange the login code. LoginCompleted closes it when that answer comes.
    _subscriptions.Add(sdk, &UDC::TBUDC::OnValidationCodeLoginSucceed, [this](std::string, int, std::string loginCode) {
        TBAccountLogger::Log(ClassName, "TBUDC_OnValidationCodeLoginSucceed");
        if (auto* manager = S::Manager())
            manager->LoginOrSignupMobilePhoneWithLoginCode(loginCode, S::LatestPlatformName(), S::LatestBindingData(),
                                                           Guarded([this](int code) { LoginCompleted(code); }));
    });
    if (auto* manager = S::Manager()) _subscriptions.Add(manager->OnAccountIsSuspended, [] {
        S::CloseLoading(ClassName);
        TBAccountLogger::Log(ClassName, "AccountManager_OnAccountIsSuspended");
    });
    _panel->Open();
}

void TBAccountFlowStepThirdPartyLoginBind::PhoneInput(bool success, const std::string& message) { S::PhoneInputRecord(success, message, ""); }

// Common end of failed code requests and failed SDK logins. The message is recorded as given but
// localized for the panel. Without a panel only the display is skipped; the record and the
// analytics event still go out.
void TBAccountFlowStepThirdPartyLoginBind::Failure(int code, const std::string& message, const std::string& codeText,
                                                   const char* analyticsEvent) {
    S::CloseLoading(ClassName);
    PhoneInput(false, message);
    S::ErrorSeen(codeText);
    if (_panel) _panel->ShowError(S::Localized(message), codeText);
    TBAccountAnalyticErrorController::SendAnalyticsErrorEvent(analyticsEvent, code);
}

// Takes the manager's answer from both routes, success or not. The step completes from here only
// through the two callbacks, the first for a login to an existing account and the second for a new
// one.
void TBAccountFlowStepThirdPartyLoginBind::LoginCompleted(int code) {
    TBAccountLogger::Log(ClassName, "HandleOnLoginOrSignUpRequestCompleted: " + std::to_string(code));
    S::CloseLoading(ClassName);
    S::HandlePhoneLoginAnswer(code,
                              {Page, "", false, [this] { RaiseOnComplete(static_cast<int>(Status::OnAccountLoggedIn)); },
                               [this] { RaiseOnComplete(static_cast<int>(Status::OnNewAccountCreated)); }},
                              _panel.get(), _popup);
}

// Subscriptions go first, so no SDK event reaches the panel while it is being closed. The
// flow-completed event is sent however the step ended, an exit by the user included.
void TBAccountFlowStepThirdPartyLoginBind::Stop() {
    _subscriptions.Clear();
    if (auto* account = S::Account()) account->EventManager().SendOnLoginOrSignupFlowCompletedEvent();
    S::CloseAndDrop(_panel);
    if (_popup) _popup->Close();
    _popup.reset();
}

}  // namespace TB::Account::Core::Flow::Unified

/*
 * Builds the phone login panel, ties its named buttons to handlers and turns the answers into a
 * step status. A code request or a login takes one of two routes: the account manager answers
 * through a callback, the SDK through events subscribed in Start. A login the SDK accepts is then
 * passed to the manager, so both routes meet in LoginCompleted. Each way out is a Status given to
 * RaiseOnComplete. Stop ends the subscriptions and drops the panel and popup, which is why the
 * handlers test those pointers before use.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepMobileAuthentication.h"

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
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBAccount/Utilities/TBAccountLoginGuidance.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"

namespace TB::Account::Core::Flow::Unified {
namespace {

using S = TBAccountStepSupport;
using Analytics::TBAccountAnalyticsHelper;
using Args = UI::TBAccountStandInPanel::Args;
constexpr const char* Page = "Mobile";


}  // namespace

// Handlers are attached before the panel opens, so that the first press already finds them. The
// optional buttons are filled in after Open, each under its own condition.
void TBAccountFlowStepMobileAuthentication::Start() {
    RaiseOnScreen(true);
    // Entries kept from an earlier run must not be sent again by the agreement popup.
    _entries.clear();
    _panel = UI::TBAccountStandInPanel::Make(TBAccountHelper::ShowMicroLoginPage ? MicroPanelType : PanelType);
    // Follows the same flag as the panel type above. It is kept as a member because later
    // analytics records need the layout that was opened, even if the flag changes meanwhile.
    _layout = TBAccountHelper::ShowMicroLoginPage ? "Half" : "Full";
    const auto& config = S::Config();
    const bool udc = TBAccount::IsUdcEnabled();
    auto* manager = S::Manager();
    // The panel passes its fields by position: 0 is the number and 1 the dial code; the login
    // button adds the SMS code as 2.
    _panel->On("RequestSMSCode", [this](const Args& a) {
        RequestCode(S::Arg(a, 0), S::Arg(a, 1));
        Button("GetSMSCode");
    });
    _panel->On("LoginSignUp", [this](const Args& a) {
        // Stored before Login runs, because Login may stop at the terms popup, and the popup's
        // answer carries no entries of its own.
        _entries = a;
        Login(S::Arg(a, 0), S::Arg(a, 1), S::Arg(a, 2));
        Button("Login_SignUp");
    });
    // Finishes a login that was held back by the terms. Example: the login button sends number,
    // dial code and SMS code while the flag is false, so Login only shows the popup; the answer
    // "true" sets the flag and raises the button again with the same three entries, and this time
    // Login sends them. Another answer leaves everything as it was.
    _panel->On("AuthenticationAgreement", [this](const Args& a) {
        if (S::Arg(a, 0) != "true" || !_panel) return;
        _panel->SetFlag(UI::TBAccountStandInPanel::ToSAccepted, true);
        _panel->Raise("LoginSignUp", _entries);  // the login button again, with the entries it holds
    });
    _panel->On(UI::TBAccountStandInPanel::AgreementCheckBox,
               [this](const Args& a) { Button(S::Arg(a, 0) == "true" ? "ClickPPBox" : "UnClickPPBox"); });
    _panel->On("Close", [this](const Args&) {
        S::SensorsData(Analytics::TBAccountAnalyticEvents::EventLoginSignUpClose, {{"Account_Login_Layout", _layout}});
        Button("HomeButton");
        Finish(Status::BtnCloseClicked);
    });
    _panel->On("OverseaLogin", [this](const Args&) {
        Button("OverseaUserLogin");
        Finish(Status::OverseaLogin);
    });
    _panel->On("ThirdParty", [this](const Args& a) { ExternalChoice(S::Arg(a, 0)); });
    // The loading popup stays up until one of the two mask-phone events subscribed below closes
    // it. Those subscriptions and the visible button both depend on the SDK being enabled.
    _panel->On("OneClickLogin", [this](const Args&) {
        S::ShowLoading(ClassName);
        Button("Oneclick_LoginSignUp");
        UDC::TBUDC::Instance().SendGetMaskPhoneInfoRequest();
    });
    _panel->On("TermsOfService", [](const Args&) { S::OpenUrl(S::Config().urlTermsOfService); });
    _panel->On("PrivacyPolicy", [](const Args&) { S::OpenUrl(Base::TBPrivacyPolicy::GetURL()); });
    _panel->On("ChildProtection", [](const Args&) { S::OpenUrl(Base::TBPrivacyPolicy::GetUrlPrivacyChildProtection()); });
    // Acceptance is asked for anew at every start; Login refuses to send while this flag is false.
    _panel->SetFlag(UI::TBAccountStandInPanel::ToSAccepted, false);
    _panel->Open();
    if (config.uiConfig.mobileNumberOverseaButtonEnabled && !config.uiConfig.mobileNumberOverseaButtonText.empty())
        _panel->SetText("OverseaButton", config.uiConfig.mobileNumberOverseaButtonText);
    // The button needs all four: the SDK enabled, the switch in the runtime data, a manager, and a
    // device that the manager found eligible.
    if (udc && Base::TBBase::RuntimeCoreDataIfAny().accountInformationData.enableUDCOneClickLogin && manager &&
        manager->IsOneClickLoginEligible())
        _panel->SetText("OneClickButton", "shown");
    if (auto* account = S::Account(); account && account->ThirdPartyAccountServicesManagerManager()) {
        std::string ids;
        for (const auto& id : account->ThirdPartyAccountServicesManagerManager()->SupportedServiceProviderIds())
            ids += (ids.empty() ? "" : ", ") + id;
        if (!ids.empty()) _panel->SetText("ThirdParty", ids);
    }
    S::SensorsData(Analytics::TBAccountAnalyticEvents::EventLoginSignUpOpen, {{"Account_Login_Layout", _layout}});
    // A suspension takes away the popup and the loading display but leaves the panel open and does
    // not complete the step.
    if (manager) _subscriptions.Add(manager->OnAccountIsSuspended, [this] {
        TBAccountLogger::Log(ClassName, "AccountManager_OnAccountIsSuspended");
        if (_popup) _popup->Close();
        S::CloseLoading(ClassName);
    });
    // The SDK's answers matter only when it is enabled; otherwise no handler is attached to it.
    if (udc) {
        const auto sdk = UDC::TBUDC::Shared();
        _subscriptions.Add(sdk, &UDC::TBUDC::OnGetValidationCodeSucceed, [this] {
            TBAccountLogger::Log(ClassName, "TBUDC_OnGetValidationCodeSucceed");
            S::CloseLoading(ClassName);
            PhoneInput(true);
        });
        _subscriptions.Add(sdk, &UDC::TBUDC::OnGetValidationCodeFailed, [this](bool, int code, std::string message) {
            TBAccountLogger::Log(ClassName, "TBUDC_OnGetValidationCodeFailed: " + std::to_string(code) + " - " + message);
            SdkFailure(code, message);
        });
        _subscriptions.Add(sdk, &UDC::TBUDC::OnValidationCodeLoginFailed, [this](bool, int code, std::string message) {
            TBAccountLogger::Log(ClassName, "TBUDC_OnValidationCodeLoginFailed" + std::to_string(code) + " - " + message);
            SdkFailure(code, message);
        });
        // An SDK login is only half of the way: its login code must still be exchanged for an
        // account login through the manager. The loading popup therefore stays up here and is
        // closed in LoginCompleted.
        _subscriptions.Add(sdk, &UDC::TBUDC::OnValidationCodeLoginSucceed, [this](std::string, int, std::string loginCode) {
            if (auto* m = S::Manager())
                m->LoginOrSignupMobilePhoneWithLoginCode(loginCode, S::LatestPlatformName(), S::LatestBindingData(),
                                                         Guarded([this](int code) { LoginCompleted(code); }));
        });
        // The masked number is now available, so the page gives way to the one-click login step.
        _subscriptions.Add(sdk, &UDC::TBUDC::OnGetMaskPhoneInfoSucceed, [this] {
            S::CloseLoading(ClassName);
            if (_panel) _panel->Close();
            RaiseOnComplete(static_cast<int>(Status::OneClickLogin));
        });
        _subscriptions.Add(sdk, &UDC::TBUDC::OnGetMaskPhoneInfoFailed, [this](bool, int code, std::string message) {
            S::CloseLoading(ClassName);
            // The analytics text joins message and code with a dash, so "timeout" and 7 become
            // "timeout-7".
            TBAccountAnalyticsHelper::LogAccountUIError(message + "-" + std::to_string(code), Page);
            ShowError(message, std::to_string(code));
        });
    }
    TBAccountAnalyticsHelper::LogAccountFlowPageshow(Page);
}

void TBAccountFlowStepMobileAuthentication::Button(const std::string& name) {
    TBAccountAnalyticsHelper::LogAccountUIButtonClick(name, Page, TBAccountHelper::LoginStartPointFrom);
}

// Asks for an SMS code. The manager takes one converted number, made from dial code and number,
// and answers in CodeSent; the SDK takes the two separately and answers through its
// validation-code events. Both kinds of answer close the loading popup opened here.
void TBAccountFlowStepMobileAuthentication::RequestCode(const std::string& number, const std::string& regionCode) {
    S::ShowLoading(ClassName);
    if (S::UsesBackendPath()) {
        if (auto* manager = S::Manager())
            manager->SendValidationCode(TBAccountHelper::GetConvertedPhoneNumber(regionCode, number),
                                        TBAccountAPIValidationCodeType::MobileLoginRegisterBind,
                                        Guarded([this](int code) { CodeSent(code); }));
    } else {
        UDC::TBUDC::Instance().SendValidationCodeRequest(number, regionCode);
    }
}

void TBAccountFlowStepMobileAuthentication::CodeSent(int code) {
    TBAccountLogger::Log(ClassName, "HandleOnSendSMSCodeRequestCompleted: " + std::to_string(code));
    S::CloseLoading(ClassName);
    // Success needs no message on the panel, only the input record.
    if (code == TBAccountAPIResponseCodes::Success) return PhoneInput(true);
    // The code is turned into a message key first. The record keeps the key, while the panel shows
    // its localized text.
    const std::string message = TBAccountMobileLoginError::ForCodeRequest(code);
    PhoneInput(false, message);
    ShowError(S::Localized(message), std::to_string(code));
    Analytics::TBAccountAnalyticErrorController::SendAnalyticsErrorEvent("SendSMSCodeFailed", code);
}

void TBAccountFlowStepMobileAuthentication::PhoneInput(bool success, const std::string& message) { S::PhoneInputRecord(success, message, _layout); }

// Sends the login only once the terms are accepted. Otherwise it shows the agreement popup and
// returns before the loading popup opens, leaving the typed SMS code in place for the second try.
void TBAccountFlowStepMobileAuthentication::Login(const std::string& number, const std::string& regionCode, const std::string& smsCode) {
    if (!_panel) return;
    if (!_panel->Flag(UI::TBAccountStandInPanel::ToSAccepted)) {
        _panel->SetText("AgreementPopup", S::Localized(TBAccountMessages::AcceptTermsAndPrivacy));
        TBAccountAnalyticsHelper::LogAccountUIError("UnCLickPP", Page);
        return;
    }
    S::ShowLoading(ClassName);
    // The field is emptied but the code passed in is still sent; after a failure the user has to
    // enter a code again.
    _panel->SetText("SMSCode", "");
    if (S::UsesBackendPath()) {
        if (auto* manager = S::Manager())
            manager->LoginOrSignupMobilePhone(TBAccountHelper::GetConvertedPhoneNumber(regionCode, number), smsCode,
                                              S::LatestPlatformName(), S::LatestBindingData(),
                                              Guarded([this](int code) { LoginCompleted(code); }));
    } else {
        UDC::TBUDC::Instance().SendValidationCodeLoginRequest(number, regionCode, smsCode);
    }
}

// Common end of both routes, reached from the manager's callback after a direct login or after the
// exchange of an SDK login code.
void TBAccountFlowStepMobileAuthentication::LoginCompleted(int code) {
    TBAccountLogger::Log(ClassName, "HandleOnLoginOrSignUpRequestCompleted: " + std::to_string(code));
    S::CloseLoading(ClassName);
    // The shared helper judges the code and gets two callbacks, one for an existing account and
    // one for a new one, so this step only maps them to its statuses. This class never creates a
    // popup itself; it lends _popup to the helper and closes it in Stop or on a suspension.
    S::HandlePhoneLoginAnswer(code,
                              {Page, _layout, TBAccountHelper::ShowMicroLoginPage,
                               [this] { RaiseOnComplete(static_cast<int>(Status::OnAccountLoggedIn)); },
                               [this] { RaiseOnComplete(static_cast<int>(Status::OnNewAccountCreated)); }},
                              _panel.get(), _popup);
}

// Handles a failed code request and a failed login of the SDK alike. The panel gets the localized
// message, while the input record and the analytics keep the raw one.
void TBAccountFlowStepMobileAuthentication::SdkFailure(int code, const std::string& message) {
    S::CloseLoading(ClassName);
    PhoneInput(false, message);
    ShowError(S::Localized(message), std::to_string(code));
    Analytics::TBAccountAnalyticErrorController::SendAnalyticsErrorEvent("SendSMSCodeFailed", code);
    TBAccountAnalyticsHelper::LogAccountUIError(message + "-" + std::to_string(code), Page);
}

// The error is reported to the support class even when there is no panel left to show it.
void TBAccountFlowStepMobileAuthentication::ShowError(const std::string& message, const std::string& codeText) {
    S::ErrorSeen(codeText);
    if (_panel) _panel->ShowError(message, codeText);
}

// Leads to an outside account's login, behind the parental lock unless it may be skipped. A press
// while input is blocked is ignored, so a second press cannot open a second lock.
void TBAccountFlowStepMobileAuthentication::ExternalChoice(const std::string& providerId) {
    if (!_panel || _panel->IsInputBlocked) return;
    // Holds its own copy of the provider id, because the lock may answer after this method has
    // returned. The chosen provider is announced before the step completes, so listeners know it
    // by the time the flow moves on.
    auto goOn = [this, providerId] {
        Utilities::ParentalGuidance::TBAccountLoginGuidance::StopGuidanceRequiredSFX();
        if (auto* account = S::Account()) account->EventManager().SendOnThirdPartyAccountServiceSelectedForActionEvent(providerId);
        RaiseOnComplete(static_cast<int>(Status::ThirdPartyAccountLogin));
    };
    if (TBAccountHelper::CanSkipParentsLock) return goOn();
    // Blocked until the lock answers. A refusal frees the panel again; after a pass it stays
    // blocked, since the step is completing.
    _panel->IsInputBlocked = true;
    Base::TBParentsLockManager::Show(Base::TBParentsLockManager::PassedCallback(Guarded([this, goOn](bool passed) {
                                         if (passed) return goOn();
                                         if (_panel) _panel->IsInputBlocked = false;
                                     })),
                                     "");
}

void TBAccountFlowStepMobileAuthentication::Finish(Status status) {
    if (_panel) _panel->Close();
    RaiseOnComplete(static_cast<int>(status));
}

// Subscriptions go first, so that no event reaches the step while its panels are being closed. The
// flow-completed event is sent however the step ended, also after a plain close.
void TBAccountFlowStepMobileAuthentication::Stop() {
    _subscriptions.Clear();
    if (auto* account = S::Account()) account->EventManager().SendOnLoginOrSignupFlowCompletedEvent();
    S::CloseAndDrop(_panel);
    if (_popup) _popup->Close();
    _popup.reset();
}

}  // namespace TB::Account::Core::Flow::Unified

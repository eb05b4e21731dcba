/*
 * Holds two steps of the one-click login: one fetches the masked phone number from the SDK without
 * any page, the other shows that number and logs in with it. The login runs from Continue to the
 * SDK, whose login code the manager exchanges for an account login, and ends in LoginCompleted.
 * The page reads the masked number from the shared SDK object, so a fetch has to succeed before
 * the page can show one.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepOneClickLogin.h"

#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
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
using Analytics::TBAccountAnalyticsHelper;
using Args = UI::TBAccountStandInPanel::Args;
constexpr const char* Page = "OneClick";

}  // namespace

// Subscribes before sending, so that even an immediate answer is caught. The error's code and
// message are dropped; the flow only learns Success or Failure.
void TBAccountFlowStepGetOneClickLoginPhoneInfo::Start() {
    const auto sdk = UDC::TBUDC::Shared();
    _subscriptions.Add(sdk, &UDC::TBUDC::OnGetMaskPhoneInfoFailed, [this](bool, int, std::string) { RaiseOnComplete(static_cast<int>(Status::Failure)); });
    _subscriptions.Add(sdk, &UDC::TBUDC::OnGetMaskPhoneInfoSucceed, [this] { RaiseOnComplete(static_cast<int>(Status::Success)); });
    sdk->SendGetMaskPhoneInfoRequest();
}

// Attaches the panel's handlers and the SDK's events, then opens the page with the terms not
// accepted.
void TBAccountFlowStepOneClickLogin::Start() {
    RaiseOnScreen(true);
    const auto sdk = UDC::TBUDC::Shared();
    _panel = UI::TBAccountStandInPanel::Make(TBAccountHelper::ShowOneClickLoginMicroPage ? MicroPanelType : PanelType);
    _panel->On("Continue", [this](const Args&) {
        Continue();
        Button("OneClick_Login");
    });
    _panel->On("DifferentLoginMethod", [this](const Args&) { RaiseOnComplete(static_cast<int>(Status::DifferentLoginMethod)); });
    _panel->On("Close", [this](const Args&) {
        Button("HomeButton");
        RaiseOnComplete(static_cast<int>(Status::Close));
    });
    _panel->On("TermsOfService", [](const Args&) { S::OpenUrl(S::Config().urlTermsOfService); });
    _panel->On("PrivacyPolicy", [](const Args&) { S::OpenUrl(Base::TBPrivacyPolicy::GetURL()); });
    _panel->On("CarrierPrivacy", [](const Args&) {
        // The carrier's privacy link comes with the masked number; without that information the
        // press does nothing.
        if (const auto& info = UDC::TBUDC::Instance().MaskPhoneInfo()) S::OpenUrl(info->PrivacyUrl);
    });
    _panel->On("ChildProtection", [](const Args&) { S::OpenUrl(Base::TBPrivacyPolicy::GetUrlPrivacyChildProtection()); });
    _panel->On(UI::TBAccountStandInPanel::AgreementCheckBox,
               [this](const Args& a) { Button(!a.empty() && a[0] == "true" ? "ClickPPBox" : "UnClickPPBox"); });
    // Accepting the popup sets the flag and repeats Continue, which now passes its check, so the
    // user need not press the button again. An empty or other answer changes nothing.
    _panel->On("AuthenticationAgreement", [this](const Args& a) {
        if (a.empty() || a[0] != "true" || !_panel) return;
        _panel->SetFlag(UI::TBAccountStandInPanel::ToSAccepted, true);
        Continue();
    });
    // The loading popup stays open here, since the login is complete only when the manager has
    // answered.
    _subscriptions.Add(sdk, &UDC::TBUDC::OnComAuthLogInSucceed, [this](std::string, int, std::string loginCode) {
        TBAccountLogger::Log(ClassName, "TBUDC_OnComAuthLogInSucceed");
        if (auto* manager = S::Manager())
            manager->LoginOrSignupMobilePhoneWithLoginCode(loginCode, S::LatestPlatformName(), S::LatestBindingData(),
                                                           Guarded([this](int code) { LoginCompleted(code); }));
    });
    _subscriptions.Add(sdk, &UDC::TBUDC::OnComAuthLogInFailed, [this](bool, int code, std::string message) {
        S::CloseLoading(ClassName);
        ShowError(S::Localized(message), std::to_string(code));
    });
    // A suspension closes the popup and the loading display; the step itself goes on.
    if (auto* manager = S::Manager()) _subscriptions.Add(manager->OnAccountIsSuspended, [this] {
        TBAccountLogger::Log(ClassName, "AccountManager_OnAccountIsSuspended");
        if (_popup) _popup->Close();
        S::CloseLoading(ClassName);
    });
    _panel->SetFlag(UI::TBAccountStandInPanel::ToSAccepted, false);
    Button("UnClickPPBox");  // the panel's toggle, on when it is made, is switched off
    _panel->Open();
    // Number, operator and privacy name are put together as "number (operator, privacy name)".
    // Without masked information the text is left unset.
    if (const auto& info = sdk->MaskPhoneInfo()) _panel->SetText("Number", info->Number + " (" + info->OperatorId + ", " + info->PrivacyName + ")");
    TBAccountAnalyticsHelper::LogAccountFlowPageshow(Page);
}

void TBAccountFlowStepOneClickLogin::Button(const std::string& name) {
    TBAccountAnalyticsHelper::LogAccountUIButtonClick(name, Page, TBAccountHelper::LoginStartPointFrom);
}

// Starts the login only with accepted terms; otherwise it shows the agreement popup and waits for
// its answer, which calls this method again.
void TBAccountFlowStepOneClickLogin::Continue() {
    if (!_panel) return;
    if (_panel->Flag(UI::TBAccountStandInPanel::ToSAccepted)) {
        // Passes a delay for the loading popup. The SDK's failure handler or LoginCompleted closes
        // it.
        S::ShowLoading(ClassName, TimeDelayToShowLoadingPopupUI);
        UDC::TBUDC::Instance().SendComAuthLogInRequest();
        return;
    }
    _panel->SetText("AgreementPopup", S::Localized(TBAccountMessages::AcceptTermsAndPrivacy));
    TBAccountAnalyticsHelper::LogAccountUIError("UnCLickPP", Page);
}

// Leaves the judgement of the code to the helper shared with the SMS login page, which reports
// back through the two callbacks for an existing and a new account.
void TBAccountFlowStepOneClickLogin::LoginCompleted(int code) {
    TBAccountLogger::Log(ClassName, "HandleOnLoginOrSignUpRequestCompleted: " + std::to_string(code));
    S::CloseLoading(ClassName);
    S::HandlePhoneLoginAnswer(code,
                              {Page, TBAccountHelper::ShowMicroLoginPage ? "Half" : "Full", TBAccountHelper::ShowMicroLoginPage,
                               [this] { RaiseOnComplete(static_cast<int>(Status::OnAccountLoggedIn)); },
                               [this] { RaiseOnComplete(static_cast<int>(Status::OnNewAccountCreated)); }},
                              _panel.get(), _popup);
}

// The code is reported even if the panel has already been dropped.
void TBAccountFlowStepOneClickLogin::ShowError(const std::string& message, const std::string& codeText) {
    S::ErrorSeen(codeText);
    if (_panel) _panel->ShowError(message, codeText);
}

// Subscriptions are cleared first, so that no late SDK event meets a dropped panel. The popup is
// closed before its pointer is released, and the reset leaves nothing behind for a next start.
void TBAccountFlowStepOneClickLogin::Stop() {
    _subscriptions.Clear();
    S::CloseAndDrop(_panel);
    if (_popup) _popup->Close();
    _popup.reset();
}

}  // namespace TB::Account::Core::Flow::Unified

/*
 * Runs three e-mail steps: logging in, registering, and asking for a password reset. In each,
 * Start builds the panels, attaches their button handlers and opens the first panel. A handler
 * passes the entries to the account manager, and the resulting code comes back to Completed. A
 * failure leaves the entry panel up for another try, while a success shows a popup whose button
 * ends the step. Steps end through Finish, which closes the panel and reports a Status as a
 * number, and Stop drops the panels. The start points in TBAccountHelper outlive a single step:
 * login and sign-up each write the one that the other reads for analytics.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsEmail.h"

#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticErrorController.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUIInputFieldController.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelCompletePopup.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"

namespace TB::Account::Core::Flow::Unified {
namespace {

using S = TBAccountStepSupport;
using C = TBAccountAPIResponseCodes;
using M = TBAccountMessages;
using Analytics::TBAccountAnalyticsHelper;
using Args = UI::TBAccountStandInPanel::Args;


// The panels enable their buttons only for a valid address and a password.
bool Acceptable(UI::TBAccountStandInPanel& panel, const std::string& email, const std::string& password) {
    // Both conditions must hold. A valid address with an empty password returns false and puts the
    // reason on the button, and the caller then returns before any request or loading screen. Only
    // emptiness is tested for the password here; its length rule comes back from registration as
    // PasswordRequirementsNotMet.
    if (UI::TBAccountUIInputFieldControllerEmail::IsValidAddress(email) && !password.empty()) return true;
    panel.SetText("Button", "disabled: the address or the password is not valid");
    return false;
}

}  // namespace

// Login.

void TBAccountFlowStepLoginWithEmail::Start() {
    constexpr const char* Page = "Login";
    RaiseOnScreen(true);
    _panel = UI::TBAccountStandInPanel::Make(PanelType);
    const auto& ui = S::Config().uiConfig;
    // Handlers copy this small lambda because it is local to Start. The start point is read at the
    // click and not when the lambda is made, so a change in between shows up in the logged event.
    auto button = [](const std::string& name) { TBAccountAnalyticsHelper::LogAccountUIButtonClick(name, "Login", TBAccountHelper::LoginStartPointFrom); };
    _panel->On("Close", [this, button](const Args&) {
        button("HomeButton");
        Finish(Status::BtnCloseClicked);
    });
    _panel->On("Login", [this, button](const Args& a) {
        // Entry 0 is the address and entry 1 the password, the order in which Acceptable and
        // LoginWithEmail take them.
        if (!_panel || !Acceptable(*_panel, S::Arg(a, 0), S::Arg(a, 1))) return;
        if (auto* manager = S::Manager()) manager->LoginWithEmail(S::Arg(a, 0), S::Arg(a, 1), Guarded([this](int code) { Completed(code); }));
        S::ShowLoading(ClassName);
        button("EmailLogin");
    });
    _panel->On("CreateAccount", [this, button](const Args&) {
        button("CreateEmailButton");
        // This has to be set before Finish, because the sign-up step takes its source from it in
        // Start and the completion may lead straight there.
        TBAccountHelper::SignUpStartPointFrom = "LoginPage";
        Finish(Status::BtnCreateAccountClicked);
    });
    _panel->On("ForgotPassword", [this, button](const Args&) {
        button("ForgetPassword");
        Finish(Status::BtnForgotPasswordClicked);
    });
    // The phone button needs both the enabled flag and a text. The same condition guards its label
    // after Open, so a label is never set for a button without a handler.
    if (ui.emailOverseaButtonEnabled && !ui.emailOverseaButtonText.empty())
        _panel->On("PhoneNumberLogin", [this, button](const Args&) {
            button("Phone_LoginSignUp");
            Finish(Status::LoginWithMobileNumber);
        });
    // A suspension during login only takes the loading screen away and is logged. It does not
    // complete the step, so the panel stays for the user.
    if (auto* manager = S::Manager()) _subscriptions.Add(manager->OnAccountIsSuspended, [this] {
        S::CloseLoading(ClassName);
        TBAccountLogger::Log(ClassName, "AccountManager_OnAccountIsSuspended");
    });
    // The handlers are attached before the panel opens, so that no click can come before its
    // handler exists.
    _panel->Open();
    if (ui.emailOverseaButtonEnabled && !ui.emailOverseaButtonText.empty()) _panel->SetText("PhoneNumberLogin", ui.emailOverseaButtonText);
    if (S::FlowType() == Data::TBAccountData::LoginTypes::PhoneNumber) {
        _panel->SetText("CreateAccount", S::Localized(M::CreateEmailAccount));
        if (ui.emailOverseaButtonEnabled) _panel->SetText("HomeButton", "hidden");
    }
    TBAccountAnalyticsHelper::LogAccountFlowPageshow(Page);
}

// Takes the result of LoginWithEmail. Loading is closed before the code is looked at, so that
// every outcome, popup or error, appears without it.
void TBAccountFlowStepLoginWithEmail::Completed(int code) {
    TBAccountLogger::Log(ClassName, "PanelLoginOnRequestCompleted: " + std::to_string(code));
    S::CloseLoading(ClassName);
    if (code == C::Success) {
        S::EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventLoginSuccess, {{"Account_Login_Success", TBAccountHelper::LoginStartPointFrom}});
        TBAccountAnalyticsHelper::LogAccountLoginSignUpSuccess("Login", "login");
        UI::TBAccountUIGenericPopupConfig config;
        config.Title = S::Localized(M::WooHoo);
        config.Message = S::Localized(M::LoggedIn);
        // The step completes from this button and not from the success code itself, so the entry
        // panel stays open under the popup until Finish closes it.
        config.ButtonOne = UI::TBAccountUIGenericPopupButtonConfig{S::Localized(M::OK), [this] { Finish(Status::LoginSuccess); }, true};
        _popup = UI::TBAccountJourneyPopup::Show(config);
        return;
    }
    std::string message;
    std::string status;
    // Each code gives two values: a message key for the user and a status word for analytics. They
    // need not pair one to one: AccountDoesNotExist and InvalidEmailOrMobileFormat both count as
    // "WrongEmail" but show different texts. Codes without a case fall to the general message and
    // "Unknown".
    switch (code) {
        case C::PasswordIncorrect: message = M::PasswordIncorrect; status = "WrongPassword"; break;
        case C::AccountDoesNotExist: message = M::CouldNotVerifyDetails; status = "WrongEmail"; break;
        case C::InvalidEmailOrMobileFormat: message = M::EnterValidEmail; status = "WrongEmail"; break;
        case C::UserIsNotActive: message = M::VerifyEmailToLogIn; status = "EmailNotVerified"; break;
        // A request that never reached the backend is said as such, not passed over in silence.
        case C::NoInternet: message = M::NoInternet; status = "InternetError"; break;
        default: message = M::SomethingWentWrong; status = "Unknown"; break;
    }
    S::ErrorSeen(std::to_string(code));
    if (_panel) _panel->ShowError(S::Localized(message), std::to_string(code));
    Analytics::TBAccountAnalyticErrorController::SendAnalyticsErrorEvent("TBAccount_Email_TryToLogInError", code);
    TBAccountAnalyticsHelper::LogAccountUIError(status, "Login");
}

// The reported number has a meaning only together with the step that raised it: 1 is LoginSuccess
// here, BtnSignIn in the sign-up step and InstructionsSentToEmail in the password step.
// Renumbering a Status changes what the receiver sees.
void TBAccountFlowStepLoginWithEmail::Finish(Status status) {
    if (_panel) _panel->Close();
    RaiseOnComplete(static_cast<int>(status));
}

void TBAccountFlowStepLoginWithEmail::Stop() {
    // The subscription captures this step, so it is dropped before the rest is torn down.
    _subscriptions.Clear();
    // Sent on each stop while an account object exists, so a login closed with the home button
    // announces a completed flow just as a successful one does.
    if (auto* account = S::Account()) account->EventManager().SendOnLoginOrSignupFlowCompletedEvent();
    S::CloseAndDrop(_panel);
    _popup.reset();
}

// Sign-up.

void TBAccountFlowStepSignUpWithEmail::Start() {
    RaiseOnScreen(true);
    const auto& config = S::Config();
    _panel = UI::TBAccountStandInPanel::Make(PanelType);
    // Made now so that its OK handler can be attached below, but opened only by Completed after a
    // success.
    _completePopup = UI::TBAccountStandInPanel::Make(CompletePopupType);
    auto button = [](const std::string& name) { TBAccountAnalyticsHelper::LogAccountUIButtonClick(name, "Create", TBAccountHelper::LoginStartPointFrom); };
    // The Global flow hides the terms box: the terms count as accepted.
    const bool global = S::FlowType() == Data::TBAccountData::LoginTypes::Email;
    // Sets the flag that Continue tests. It is true for the Email flow type and false for other
    // types, where registration is held back until the flag is set. The checkbox handler below
    // only logs the click.
    _panel->SetFlag(UI::TBAccountStandInPanel::ToSAccepted, global);
    _panel->On("Close", [this, button](const Args&) {
        button("HomeButton");
        Finish(Status::BtnCloseClicked);
    });
    _panel->On("Continue", [this, button](const Args& a) {
        if (!_panel || !Acceptable(*_panel, S::Arg(a, 0), S::Arg(a, 1))) return;
        // The entries are kept in fields because the request may go out later: with a notice
        // configured, Register runs from its Agree button, whose handler receives none of them.
        _email = S::Arg(a, 0);
        _password = S::Arg(a, 1);
        // Only the exact text "true" means consent; other text counts as no.
        _registeredForNewsletter = S::Arg(a, 2) == "true";
        Continue();
        button("EmailSignUp");
    });
    _panel->On("SignIn", [this, button](const Args&) {
        // Logged before the start point is overwritten on the next line, since the logging lambda
        // reads that same variable. The other way round, the click would be reported as coming
        // from "SignUpPage".
        button("Create_LoginButton");
        TBAccountHelper::LoginStartPointFrom = "SignUpPage";
        Finish(Status::BtnSignIn);
    });
    _panel->On("TermsOfService", [](const Args&) { S::OpenUrl(S::Config().urlTermsOfService); });
    _panel->On("PrivacyPolicy", [](const Args&) { S::OpenUrl(Base::TBPrivacyPolicy::GetURLGlobal()); });
    _panel->On(UI::TBAccountStandInPanel::AgreementCheckBox,
               [button](const Args& a) { button(S::Arg(a, 0) == "true" ? "ClickPPBox" : "UnClickPPBox"); });
    _completePopup->On("OK", [this](const Args&) {
        if (_completePopup) _completePopup->Close();
        Finish(Status::SignUpSuccess);
    });
    // The notice exists only when the configuration asks for it. Continue uses the pointer itself
    // as the switch, so null means that registration goes ahead without a notice.
    if (config.showDataStorageNotice) {
        _notice = UI::TBAccountStandInPanel::Make(NoticeType);
        _notice->On("PrivacyPolicy", [](const Args&) { S::OpenUrl(Base::TBPrivacyPolicy::GetURLGlobal()); });
        _notice->On("TermsOfService", [](const Args&) { S::OpenUrl(S::Config().urlTermsOfService); });
        _notice->On("ChildProtection", [](const Args&) { S::OpenUrl(Base::TBPrivacyPolicy::GetUrlPrivacyChildProtection()); });
        _notice->On("Agree", [this](const Args&) {
            if (_notice) _notice->Close();
            Register();
        });
    }
    _panel->Open();
    TBAccountAnalyticsHelper::LogAccountFlowPageshow("Create");
    // The source is used once: it is reported, kept for the success event and then cleared, so a
    // later opening with no source of its own does not repeat it. With an empty source no open
    // event is sent.
    if (!TBAccountHelper::SignUpStartPointFrom.empty()) {
        _accessPoint = TBAccountHelper::SignUpStartPointFrom;
        S::EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventSignUpOpen, {{"Source", _accessPoint}});
        TBAccountHelper::SignUpStartPointFrom.clear();
    }
}

void TBAccountFlowStepSignUpWithEmail::Continue() {
    // Two gates stand before the request. Without accepted terms the user gets an error with no
    // code and nothing is sent. With a notice, only its Agree button leads on to Register. The
    // Continue handler has already checked that _panel exists.
    if (!_panel->Flag(UI::TBAccountStandInPanel::ToSAccepted)) {
        ShowError(S::Localized(M::AcceptTermsAndPrivacy), "");
        TBAccountAnalyticsHelper::LogAccountUIError("UnCLickPP", "Create");
        return;
    }
    if (_notice) return _notice->Open();
    Register();
}

// Reached directly from Continue or from the notice's Agree button. It relies on the fields that
// the Continue handler filled, so it must not run before them.
void TBAccountFlowStepSignUpWithEmail::Register() {
    if (auto* manager = S::Manager())
        manager->RegisterNewAccountWithEmail(_email, _password, _registeredForNewsletter, Guarded([this](int code) { Completed(code); }));
    S::ShowLoading(ClassName);
}

void TBAccountFlowStepSignUpWithEmail::Completed(int code) {
    S::CloseLoading(ClassName);
    TBAccountLogger::Log(ClassName, "Registration answered " + std::to_string(code));
    if (code == C::Success) {
        // Consent is reported only once the account exists, so a ticked box on a failed
        // registration leaves no consent event.
        if (_registeredForNewsletter) S::EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventEmailConsentGiven);
        S::EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventSignUpSuccess);
        TBAccountAnalyticsHelper::LogAccountLoginSignUpSuccess("Create", "signup");
        TB::Analytics::TBAnalytics::Instance().Mixpanel().LogEvent(
            Analytics::TBAccountAnalyticEvents::EventSignUpSuccess,
            {{"Source", _accessPoint}, {"Email_Marketing_Optin", std::string(_registeredForNewsletter ? "Yes" : "No")}});
        _completePopup->Open();
        _completePopup->SetText("Message", S::Localized(M::CheckEmailToCompleteRegistration));
        _completePopup->SetText(UI::TBAccountUIPanelCompletePopup::IconType, UI::TBAccountUIPanelCompletePopup::IconText(UI::TBAccountUIPanelCompletePopupIconType::TobrikAndNubo));
        // Hands the current kid to the profile step, which shows and saves whatever
        // CurrentKidForEditing holds.
        if (auto* manager = S::Manager()) TBAccountHelper::CurrentKidForEditing = manager->CurrentKidProfileData();
        return;
    }
    std::string message;
    std::string status;
    switch (code) {
        case C::AccountAlreadyExists: message = M::EmailInUse; status = "ExistEmail"; break;
        case C::PasswordRequirementsNotMet: message = M::PasswordLength; status = "PasswordRequirementNotMet"; break;
        case C::InvalidEmailOrMobileFormat: message = M::EnterValidEmail; status = "WrongEmail"; break;
        case C::NoInternet: message = M::NoInternet; status = "InternetError"; break;
        default: message = M::SomethingWentWrong; status = "Unknown"; break;
    }
    // The panel stays open with the entries still correctable, and a new Continue overwrites the
    // stored ones.
    ShowError(S::Localized(message), std::to_string(code));
    Analytics::TBAccountAnalyticErrorController::SendAnalyticsErrorEvent("TBAccount_Mobile_TryToLogInSignUpError", code);
    TBAccountAnalyticsHelper::LogAccountUIError(status, "Create");
}

// The code shown gets a prefix while ErrorSeen receives it plain: "7" is displayed as "AccB7". The
// terms error passes no code, so only "AccB" is left.
void TBAccountFlowStepSignUpWithEmail::ShowError(const std::string& message, const std::string& codeText) {
    S::ErrorSeen(codeText);
    if (_panel) _panel->ShowError(message, "AccB" + codeText);
}

void TBAccountFlowStepSignUpWithEmail::Finish(Status status) {
    if (_panel) _panel->Close();
    RaiseOnComplete(static_cast<int>(status));
}

void TBAccountFlowStepSignUpWithEmail::Stop() {
    if (auto* account = S::Account()) account->EventManager().SendOnLoginOrSignupFlowCompletedEvent();
    // The loop goes over addresses so that CloseAndDrop works on the members and not on copies of
    // the pointers. _notice is null here when no notice was configured.
    for (auto* panel : {&_panel, &_completePopup, &_notice}) S::CloseAndDrop(*panel);
}

// Forgot password.

void TBAccountFlowStepForgotPassword::Start() {
    RaiseOnScreen(true);
    _panel = UI::TBAccountStandInPanel::Make(PanelType);
    _completePopup = UI::TBAccountStandInPanel::Make(TBAccountFlowStepSignUpWithEmail::CompletePopupType);
    _panel->On("Close", [this](const Args&) { Finish(Status::BtnCloseClicked); });
    _panel->On("Confirm", [this](const Args& a) {
        // An invalid address stops here with the reason on the button, before anything is logged
        // or requested.
        if (!UI::TBAccountUIInputFieldControllerEmail::IsValidAddress(S::Arg(a, 0))) {
            _panel->SetText("Button", "disabled: the address is not valid");
            return;
        }
        TBAccountAnalyticsHelper::LogAccountUIButtonClick("ResetPassword", "", "");
        if (auto* manager = S::Manager()) manager->ForgotPasswordWithEmail(S::Arg(a, 0), Guarded([this](int code) { Completed(code); }));
        S::ShowLoading(ClassName);
    });
    _completePopup->On("OK", [this](const Args&) {
        TBAccountAnalyticsHelper::LogAccountUIButtonClick("ChangePassword", "", "");
        if (_completePopup) _completePopup->Close();
        Finish(Status::InstructionsSentToEmail);
    });
    _panel->Open();
}

void TBAccountFlowStepForgotPassword::Completed(int code) {
    S::CloseLoading(ClassName);
    if (code == C::Success) {
        S::EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventForgotPass);
        // The form goes away before the popup opens, so the request cannot be repeated from it.
        // Finish calls Close on the same panel again after OK, so Close has to accept a second
        // call.
        if (_panel) _panel->Close();
        _completePopup->Open();
        _completePopup->SetText("Message", S::Localized(M::CheckEmailToResetPassword));
        _completePopup->SetText(UI::TBAccountUIPanelCompletePopup::IconType, UI::TBAccountUIPanelCompletePopup::IconText(UI::TBAccountUIPanelCompletePopupIconType::TobrikAndNubo));
        return;
    }
    const char* message = code == C::AccountDoesNotExist           ? M::CouldNotVerifyDetails
                          : code == C::InvalidEmailOrMobileFormat ? M::EnterValidEmail
                                                                  : M::SomethingWentWrong;
    S::ErrorSeen(std::to_string(code));
    UI::TBAccountUIGenericPopupConfig config;
    config.Message = S::Localized(message);
    config.GenericPopupIconType = UI::TBAccountUIGenericPopupIconType::TobrikQuestion;
    config.ButtonOne = UI::TBAccountUIGenericPopupButtonConfig{S::Localized(M::Close), {}, true};
    // The button carries no action of its own; the callback given to Show closes the popup through
    // the member. The step does not complete, so the form underneath can be used again.
    _errorPopup = UI::TBAccountJourneyPopup::Show(config, [this] {
        if (_errorPopup) _errorPopup->Close();
    });
}

void TBAccountFlowStepForgotPassword::Finish(Status status) {
    if (_panel) _panel->Close();
    RaiseOnComplete(static_cast<int>(status));
}

// Unlike the login and sign-up steps, this one sends no flow-completed event when it stops.
void TBAccountFlowStepForgotPassword::Stop() {
    for (auto* panel : {&_panel, &_completePopup}) S::CloseAndDrop(*panel);
}

}  // namespace TB::Account::Core::Flow::Unified

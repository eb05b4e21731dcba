/*
 * Gives the account steps one static front to the module's managers, popups, texts and analytics,
 * and turns the answer to a phone login into what the user sees and what gets recorded. The
 * getters look up the TBAccount instance on each call and fall back to null, None or empty values
 * when it or the manager they need is absent. HandlePhoneLoginAnswer ties the rest together: it
 * sorts a code into login, registration or failure, and for a failure takes text and status from
 * TBAccountMobileLoginError::ForCode, which asks the third-party helper when a provider has to be
 * named.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountStepSupport.h"

#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticErrorController.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopup.h"
#include "engine/core/Application.h"

namespace TB::Account::Core::Flow::Unified {

TBAccount* TBAccountStepSupport::Account() { return TBAccount::Instance(); }

TBAccountManager* TBAccountStepSupport::Manager() {
    auto* account = Account();
    return account ? account->UserAccountManager() : nullptr;
}

const Data::TBAccountData& TBAccountStepSupport::Config() {
    // The function returns a reference, so the fallback must be static: a plain local would be
    // gone before the caller could read it.
    static const Data::TBAccountData none;
    auto* account = Account();
    return account && account->DataManager() ? account->DataManager()->Data() : none;
}

Data::TBAccountData::LoginTypes TBAccountStepSupport::FlowType() {
    auto* account = Account();
    // None doubles as "no account or no data manager", so callers can't tell that apart from a
    // configuration without a login type.
    return account && account->DataManager() ? account->DataManager()->AccountFlowType() : Data::TBAccountData::LoginTypes::None;
}

std::string TBAccountStepSupport::Localized(const std::string& message) { return TBAccountMessages::GetLocalizedMessage(message); }

// No separator and no padding: 4032 becomes "AccB4032".
std::string TBAccountStepSupport::AccB(int code) { return "AccB" + std::to_string(code); }

void TBAccountStepSupport::ShowLoading(const std::string& accessPoint, float delay) { Base::Utilities::TBLoadingPopup::ShowPopup(accessPoint, delay); }

void TBAccountStepSupport::CloseLoading(const std::string& accessPoint) { Base::Utilities::TBLoadingPopup::ClosePopup(accessPoint); }

void TBAccountStepSupport::SensorsData(const std::string& eventName, const TB::Analytics::TBAnalyticsParameters& parameters) {
    TB::Analytics::TBAnalytics::Instance().SensorsData().LogEvent(eventName, parameters);
}

void TBAccountStepSupport::EngineAnalytics(const std::string& eventName, const TB::Analytics::TBAnalyticsParameters& parameters) {
    TB::Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent(eventName, parameters);
}

// Takes the finished text, not the number, so the recorded "ErrorID" can be the very string the
// panel shows.
void TBAccountStepSupport::ErrorSeen(const std::string& codeText) {
    EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventErrorMessageSeen, {{"ErrorID", codeText}});
}

void TBAccountStepSupport::OpenUrl(const std::string& url) {
    if (!url.empty()) engine::Application::OpenURL(url);
}

void TBAccountStepSupport::RequestBindingStatus() { TBAccountBindingManager::Instance().TryRequestAccountBindingStatus(); }

std::string TBAccountStepSupport::LatestPlatformName() {
    auto* account = Account();
    auto* services = account ? account->ThirdPartyAccountServicesManagerManager() : nullptr;
    return services ? services->LatestLoginData().ProviderId : std::string();
}

// Reads the same LatestLoginData as LatestPlatformName, so the two belong together only if no
// other sign-in completes between the calls.
std::string TBAccountStepSupport::LatestBindingData() {
    auto* account = Account();
    auto* services = account ? account->ThirdPartyAccountServicesManagerManager() : nullptr;
    return services ? services->LatestLoginData().ProviderLoginData : std::string();
}

// False only when the SDK is enabled and not simulated; with the SDK disabled the simulator isn't
// asked at all.
bool TBAccountStepSupport::UsesBackendPath() { return !TBAccount::IsUdcEnabled() || UDC::TBUDC::UsesSimulator(); }

// Localises message and buttonText itself, so callers pass message ids and not finished text.
// errorCode goes to the popup as given. The caller receives a share in the popup and can close it
// later through CloseAndDrop.
std::shared_ptr<UI::TBAccountStandInPanel> TBAccountStepSupport::ShowMessage(const std::string& message,
                                                                            UI::TBAccountUIGenericPopupIconType icon,
                                                                            const std::string& buttonText,
                                                                            std::function<void()> onClick,
                                                                            const std::string& errorCode) {
    UI::TBAccountUIGenericPopupConfig config;
    config.Message = Localized(message);
    config.GenericPopupIconType = icon;
    config.ErrorCode = errorCode;
    config.ButtonOne = UI::TBAccountUIGenericPopupButtonConfig{Localized(buttonText), std::move(onClick), true};
    return UI::TBAccountJourneyPopup::Show(config);
}

// The message comes back already localised, ready for a panel, while the status is a fixed word
// for analytics that must not vary with the language. Codes without a case of their own share the
// "Unknown" status.
TBAccountMobileLoginError TBAccountMobileLoginError::ForCode(int code, const std::string& providerId) {
    using C = TBAccountAPIResponseCodes;
    using M = TBAccountMessages;
    switch (code) {
        case C::ValidationCodeExpired: return {M::GetLocalizedMessage(M::ValidationCodeExpired), "ValidationExpired"};
        case C::ValidationCodeIncorrect: return {M::GetLocalizedMessage(M::IncorrectValidationCode), "WrongCode"};
        case C::TBAccountAlreadyBound:
            // Without an outside sign-in there is no provider to name: the plain text, without its mark.
            if (providerId.empty()) return {M::GetLocalizedMessage(M::SomethingWentWrong), "AlreadyBound"};
            return {TBAccountThirdPartyLocalizationHelper::GetLocalizationWithThirdPartyName(M::AlreadyLinkedToThirdParty, providerId),
                    "AlreadyBound"};
        case C::NoInternet:
        case C::UDC_NoInternet: return {M::GetLocalizedMessage(M::NoInternet), "InternetError"};
        // A timeout shows the same text as a lost connection but keeps its own status, so the two
        // stay distinct in analytics.
        case C::UDC_TimeOut: return {M::GetLocalizedMessage(M::NoInternet), "OutOfTime"};
        case C::AccountIsSuspended: return {M::GetLocalizedMessage(M::AccountSuspended), "AccountBanned"};
        default: return {M::GetLocalizedMessage(M::SomethingWentWrong), "Unknown"};
    }
}

// The message is ignored on success, and optional values are left out rather than sent empty: a
// failure without a layout records just "Status" and "ErrorMessage".
void TBAccountStepSupport::PhoneInputRecord(bool success, const std::string& message, const std::string& layout) {
    TB::Analytics::TBAnalyticsParameters parameters{{"Status", success}};
    if (!success) parameters.emplace_back("ErrorMessage", message);
    if (!layout.empty()) parameters.emplace_back("Account_Login_Layout", layout);
    SensorsData(Analytics::TBAccountAnalyticEvents::EventLoginSignUpPhoneInput, parameters);
}

// Both success branches return early, so whatever reaches the end is treated as a failure. The
// outcome must outlive the callbacks, because its page is read after they have run; a callback
// that ends the step must not destroy it. popup is assigned only for a registration that isn't
// micro and is otherwise left as it was.
void TBAccountStepSupport::HandlePhoneLoginAnswer(int code, const PhoneLoginOutcome& outcome, UI::TBAccountStandInPanel* panel,
                                                  std::shared_ptr<UI::TBAccountStandInPanel>& popup) {
    // Built once for both success events; the failure branch doesn't send it.
    TB::Analytics::TBAnalyticsParameters layout;
    if (!outcome.layout.empty()) layout.emplace_back("Account_Login_Layout", outcome.layout);
    if (code == TBAccountAPIResponseCodes::MobileLoginSuccess) {
        RequestBindingStatus();
        if (outcome.loggedIn) outcome.loggedIn();
        SensorsData(Analytics::TBAccountAnalyticEvents::EventLoginSuccess, layout);
        Analytics::TBAccountAnalyticsHelper::LogAccountLoginSignUpSuccess(outcome.page, "login");
        return;
    }
    if (code == TBAccountAPIResponseCodes::MobileRegisterSuccess) {
        RequestBindingStatus();
        // Set before `created` can run, so that profile steps started from it find the new
        // account's kid profile. Without a manager the previous value stays.
        if (auto* manager = Manager()) TBAccountHelper::CurrentKidForEditing = manager->CurrentKidProfileData();
        if (outcome.micro) {
            if (outcome.created) outcome.created();
        } else {
            // Here `created` waits for the popup's button, whereas the micro variant runs it at
            // once. The sign-up events below are sent in both cases without waiting for the press.
            popup = ShowMessage(TBAccountMessages::AccountComplete, UI::TBAccountUIGenericPopupIconType::TobrikWave, TBAccountMessages::Close,
                                outcome.created);
        }
        SensorsData(Analytics::TBAccountAnalyticEvents::EventSignUpSuccess, layout);
        Analytics::TBAccountAnalyticsHelper::LogAccountLoginSignUpSuccess(outcome.page, "signup");
        return;
    }
    // The platform name matters only for the already-bound code; for other codes ForCode ignores
    // it.
    const auto error = TBAccountMobileLoginError::ForCode(code, LatestPlatformName());
    ErrorSeen(AccB(code));
    // A null panel skips only the display; the failure is still recorded. The panel and ErrorSeen
    // get the same "AccB" text, the error controller the bare number, and the last call the status
    // word.
    if (panel) panel->ShowError(error.message, AccB(code));
    Analytics::TBAccountAnalyticErrorController::SendAnalyticsErrorEvent("TBAccount_Mobile_TryToLogInSignUpError", code);
    Analytics::TBAccountAnalyticsHelper::LogAccountUIError(error.status, outcome.page);
}

// Unlike ForCode, this returns the message id without localising it, so the result suits
// ShowMessage, which localises, and PhoneInputRecord, which records the text as passed.
std::string TBAccountMobileLoginError::ForCodeRequest(int code) {
    if (code == TBAccountAPIResponseCodes::NoInternet) return TBAccountMessages::NoInternet;
    if (code == TBAccountAPIResponseCodes::InvalidEmailOrMobileFormat) return TBAccountMessages::EnterValidMobileNumber;
    return TBAccountMessages::SomethingWentWrong;
}

std::string TBAccountThirdPartyLocalizationHelper::GetLocalizationWithThirdPartyName(const std::string& message,
                                                                                   const std::string& providerId) {
    std::string text = TBAccountMessages::GetLocalizedMessage(message);
    std::string name;
    if (providerId == TBAccountMessages::Huawei) {
        name = TBAccountMessages::GetLocalizedMessage(TBAccountMessages::HuaweiAccount);
    } else if (providerId == TBAccountMessages::Xiaomi) {
        name = TBAccountMessages::GetLocalizedMessage(TBAccountMessages::XiaomiAccount);
    } else {
        // An unknown provider doesn't stop the message: its id goes through localisation and fills
        // the placeholder.
        TBAccountLogger::LogError(ClassName, "Can not find related ThirdPartyName : " + providerId);
        name = TBAccountMessages::GetLocalizedMessage(providerId);
    }
    const std::string key = TBAccountMessages::ThirdPartyKey;
    // The search resumes behind the inserted name, so a name that contained the placeholder itself
    // could not be replaced again without end. With the 12-character "[ThirdParty]" at position 0
    // and "Huawei Account" put in, the next search starts at 14.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + name.size())) text.replace(at, key.size(), name);
    return text;
}

}  // namespace TB::Account::Core::Flow::Unified

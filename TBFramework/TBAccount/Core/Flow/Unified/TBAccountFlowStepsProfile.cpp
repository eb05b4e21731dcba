/*
 * Runs the steps of a logged-in user: account settings, a kid's profile, editing the account,
 * changing its e-mail, and deleting it by e-mail or by phone code. Start wires the panel's events,
 * handlers call the account manager, and RaiseOnComplete reports the chosen exit as a number. The
 * settings step puts a kid into TBAccountHelper::CurrentKidForEditing before it completes, and the
 * profile step shows and saves that kid. E-mail change and e-mail deletion share one base step
 * that runs the whole exchange and differ in their constants and their Send. Both deletions log
 * the user out as soon as they succeed, while their final popup is still waiting for OK.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsProfile.h"

#include <algorithm>
#include <cctype>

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
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"
#include "TBFramework/TBAccount/UI/TBAccountPanelModels.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelCompletePopup.h"
#include "TBFramework/TBAccount/UI/TBAccountUIUtils.h"
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "engine/core/Routine.h"
#include "engine/text/Utf.h"

namespace TB::Account::Core::Flow::Unified {
namespace {

using S = TBAccountStepSupport;
using C = TBAccountAPIResponseCodes;
using M = TBAccountMessages;
using Analytics::TBAccountAnalyticsHelper;
using Args = UI::TBAccountStandInPanel::Args;
using Icon = UI::TBAccountUIGenericPopupIconType;


// Both parameters are taken by value because a coroutine keeps its own copies across the
// suspension. A reference to the caller's temporary function would dangle by the time done is
// called.
engine::Routine AfterRealtime(float seconds, std::function<void()> done) {
    co_await engine::WaitForSecondsRealtime(seconds);
    done();
}

// Builds the OK and Cancel popup used for switching profile, logging out and deleting a phone
// account. The action runs only from the OK callback, so a caller puts everything that needs
// consent into ok. Callers keep the returned pointer in _popup, which their Stop closes.
std::shared_ptr<UI::TBAccountStandInPanel> Confirm(const std::string& title, const std::string& message, Icon icon,
                                                   std::function<void()> ok, std::function<void()> cancel) {
    UI::TBAccountUIGenericPopupConfig config;
    config.Title = title;
    config.Message = message;
    config.GenericPopupIconType = icon;
    config.ButtonOne = UI::TBAccountUIGenericPopupButtonConfig{S::Localized(M::OK), std::move(ok), true};
    config.ButtonTwo = UI::TBAccountUIGenericPopupButtonConfig{S::Localized(M::Cancel), std::move(cancel), true, true};
    return UI::TBAccountJourneyPopup::Show(config);
}

// The kid that keeps its profile for a while: the profile step's save waits for the error box.
std::unique_ptr<Base::TBBaseTask>& ErrorBoxWait() {
    // One wait serves the whole program. It is created empty on first use, and storing a new task
    // destroys the one before it. Because it lives outside the step, stopping the step does not
    // end a running wait.
    static std::unique_ptr<Base::TBBaseTask> wait;
    return wait;
}

}  // namespace

// Returns a message key, which the caller still has to localize. The update flag matters for one
// code only: InvalidEmailOrMobileFormat asks for a valid address during an e-mail change and gives
// the general message during a deletion.
std::string TBAccountEmailChangeErrorMessage(int code, bool update) {
    switch (code) {
        case C::PasswordIncorrect: return M::PasswordIncorrect;
        case C::AccountAlreadyExists: return M::EmailInUse;
        case C::AccountDoesNotExist: return M::CouldNotVerifyDetails;
        case C::InvalidEmailOrMobileFormat: return update ? M::EnterValidEmail : M::SomethingWentWrong;
        case C::UserIsNotActive: return M::AccountNotVerified;
        default: return M::SomethingWentWrong;
    }
}

// Account settings.

void TBAccountFlowStepAccountSettings::Start() {
    RaiseOnScreen(true);
    auto* manager = S::Manager();
    if (!manager) return;
    _panel = std::make_shared<UI::TBAccountAccountSettingsModel>();
    S::On(_panel->OnBtnCloseClicked, [this] { RaiseOnComplete(static_cast<int>(Status::BtnCloseClicked)); });
    S::On(_panel->OnBtnProfileEditClicked, [this](int64_t id) {
        auto* m = S::Manager();
        if (!m) return;
        // The kid is copied before the step completes, since the profile step reads the copy in
        // its Start. An id that matches no kid leaves the earlier value in place.
        for (const auto& kid : m->AccountUserData().data.kidProfileDatas)
            if (kid.id == id) TBAccountHelper::CurrentKidForEditing = kid;
        RaiseOnComplete(static_cast<int>(Status::BtnEditProfileClicked));
        S::SensorsData(Analytics::TBAccountAnalyticEvents::EventProfileEdit);
        S::EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventProfileEdit);
    });
    S::On(_panel->OnBtnAddProfileClicked, [this] {
        // An empty record stands for a new kid. It replaces any kid edited earlier, so the profile
        // step does not start from another child's data.
        TBAccountHelper::CurrentKidForEditing = API::KidProfileData{};
        RaiseOnComplete(static_cast<int>(Status::BtnAddProfileClicked));
        Analytics::TBAccountAnalyticEvents::SendAddNewKidInfoTapEvent();
    });
    S::On(_panel->OnProfileSelected, [this](int64_t id) {
        // The choice takes effect only on OK, where the mark on the panel and the manager's active
        // kid change together. Cancel has no action, so both keep the earlier kid. The id is
        // captured by value because the popup's buttons run after this handler has returned.
        _popup = Confirm("", M::GetCustomMessageLocalization(M::ConfirmSwitchProfile, false), Icon::TobrikWave,
                         [this, id] {
                             if (_panel) _panel->SetText("Selected", std::to_string(id));
                             if (auto* m = S::Manager()) m->SetActiveKid(id);
                         },
                         {});
    });
    S::On(_panel->OnBtnEditAccountClicked, [this] {
        TBAccountAnalyticsHelper::LogAccountUIButtonClick("EditAccount", "", "");
        if (S::FlowType() == Data::TBAccountData::LoginTypes::PhoneNumber) S::SensorsData(Analytics::TBAccountAnalyticEvents::EventEditTap);
        RaiseOnComplete(static_cast<int>(Status::BtnEditAccountClicked));
    });
    S::On(_panel->OnBtnLogoutClicked, [this] {
        TBAccountAnalyticsHelper::LogAccountUIButtonClick("LogoutAccount", "", "");
        _popup = Confirm(S::Localized(M::ConfirmLogOut), "", Icon::TobrikQuestion,
                         [this] {
                             TBAccountLogger::Log(ClassName, "Logging out user");
                             auto* m = S::Manager();
                             if (!m) return;
                             // The platform names are gathered and the third-party services logged
                             // out before the account itself, while its data still lists what is
                             // bound. With nothing bound, the services get an empty list.
                             std::vector<std::string> platforms;
                             for (const auto& bound : m->AccountUserData().data.boundPlatformDatas) platforms.push_back(bound.platformName);
                             if (auto* account = S::Account(); account && account->ThirdPartyAccountServicesManagerManager())
                                 account->ThirdPartyAccountServicesManagerManager()->LogOut(platforms);
                             m->LogOut();
                             Analytics::TBAccountAnalyticErrorController::SendAnalyticsErrorLogoutEvent("LogoutButton");
                             if (_panel) _panel->Close();
                             RaiseOnComplete(static_cast<int>(Status::BtnLogoutClicked));
                         },
                         [] { TBAccountLogger::Log(ClassName, "User cancelled Logout"); });
    });
    // Subscribing comes before the check of the current state, so a suspension is noticed whether
    // it has already happened or comes later. If it already holds, the step ends without ever
    // opening the panel.
    _subscriptions.Add(manager->OnAccountIsSuspended, [this] { Suspended(); });
    const auto& profile = manager->AccountUserData().data;
    if (profile.isSuspended) return Suspended();
    _panel->Open();
    const int limit = S::Config().profileLimit;
    // A limit below 1 means no limit. With a limit of 3, two kids show the button and three hide
    // it; with 0 it is shown for any number. The size is cast so that the comparison is between
    // signed numbers.
    _panel->SetText("AddKidButton", limit < 1 || static_cast<int>(profile.kidProfileDatas.size()) < limit ? "shown" : "hidden");
    _panel->SetText("Account", TB::Account::TBAccountUIUtils::MaskAccountInfo(profile.userLoginIdentifier));
    std::string cards;
    // Joins the kids into one text with the separator only between entries: ids 4 and 9 named Ann
    // and Ben give "4 Ann, 9 Ben". No kids give an empty text.
    for (const auto& kid : profile.kidProfileDatas) cards += (cards.empty() ? "" : ", ") + std::to_string(kid.id) + " " + kid.name;
    _panel->SetText("Kids", cards);
    _panel->SetText("Selected", std::to_string(manager->CurrentKidProfileData().id));
}

void TBAccountFlowStepAccountSettings::Suspended() {
    TBAccountLogger::Log(ClassName, "AccountManager_OnAccountIsSuspended");
    // Cleared first so that a further suspension event cannot complete the step twice. This can
    // run from inside the subscribed callback itself, so Clear has to cope with being called
    // there.
    _subscriptions.Clear();
    // Uses the same status as the close button, so the receiver cannot tell a suspension from a
    // normal close by the number.
    RaiseOnComplete(static_cast<int>(Status::BtnCloseClicked));
}

void TBAccountFlowStepAccountSettings::Stop() {
    _subscriptions.Clear();
    S::CloseAndDrop(_panel);
    S::CloseAndDrop(_popup);
}

// Profile.

void TBAccountFlowStepProfile::Start() {
    RaiseOnScreen(true);
    _panel = std::make_shared<UI::TBAccountProfileModel>();
    S::On(_panel->OnBtnCloseClicked, [this] { RaiseOnComplete(static_cast<int>(Status::BtnCloseClicked)); });
    // Continue and Skip both save and differ only in the analytics event. Skip therefore keeps the
    // kid's own values only where the fields were left blank; whatever was entered is still sent.
    S::On(_panel->OnBtnContinueClicked, [this] {
        S::SensorsData(Analytics::TBAccountAnalyticEvents::EventProfileComplete);
        Save();
    });
    S::On(_panel->OnBtnSkipClicked, [this] { Save(); });
    if (auto* manager = S::Manager()) _subscriptions.Add(manager->OnAccountIsSuspended, [this] {
        // A suspension can arrive while a save is under way, so the loading screen is removed
        // before the step ends with its own Suspended status.
        S::CloseLoading(ClassName);
        TBAccountLogger::Log(ClassName, "AccountManager_OnAccountIsSuspended");
        RaiseOnComplete(static_cast<int>(Status::Suspended));
    });
    const auto& kid = TBAccountHelper::CurrentKidForEditing;
    _panel->Open();
    // A kid without a name, aged 6, reads "(no name), age 6, " followed by the gender. A newly
    // added kid shows this way because its record starts without a name.
    _panel->SetText("Kid", (kid.name.empty() ? std::string("(no name)") : kid.name) + ", age " + std::to_string(kid.age) + ", " + kid.gender);
}

void TBAccountFlowStepProfile::Save() {
    if (!_panel) return;
    // A blank name or gender, or no age, keeps the kid's own.
    const auto& kid = TBAccountHelper::CurrentKidForEditing;
    // A name of spaces only counts as blank, so for a kid called Ann it sends "Ann" and not the
    // spaces.
    const std::string name = engine::Utf::IsBlank(_panel->InputName) ? kid.name : _panel->InputName;
    // Only a missing age falls back to the kid's own. An entered 0 is kept as 0, and a negative
    // entry is raised to it, so -2 is sent as 0.
    const int age = _panel->InputAge ? std::max(0, *_panel->InputAge) : kid.age;
    const std::string gender = engine::Utf::IsBlank(_panel->InputGender) ? kid.gender : _panel->InputGender;
    S::ShowLoading(ClassName);
    if (auto* manager = S::Manager()) manager->UpdateKidProfile(kid.id, name, age, gender, Guarded([this](int code) { Saved(code); }));
}

// Takes the result of UpdateKidProfile. Success completes at once, a reached profile limit
// completes after a delay, and any other code leaves the panel open so that the user can save
// again.
void TBAccountFlowStepProfile::Saved(int code) {
    S::CloseLoading(ClassName);
    if (code == C::Success) {
        Analytics::TBAccountAnalyticEvents::SendAccountProfileKidsInfoEvent();
        Analytics::TBAccountAnalyticEvents::SendAddNewKidInfoCompletedEvent();
        return RaiseOnComplete(static_cast<int>(Status::Finished));
    }
    if (code == C::KidProfileLimitReached) {
        if (_panel) _panel->ShowError(S::Localized(M::ProfileLimitReached), S::AccB(code));
        // The step ends only after ErrorBoxSeconds, because completing right away would take the
        // limit message off the screen before it could be read. The callback goes through Guarded
        // because the task is held outside this step and Stop does not cancel it.
        ErrorBoxWait() = std::make_unique<Base::TBBaseTask>(
            AfterRealtime(ErrorBoxSeconds, Guarded([this] { RaiseOnComplete(static_cast<int>(Status::ProfileLimitReached)); })));
        return;
    }
    if (_panel) _panel->ShowError(S::Localized(M::SomethingWentWrong), S::AccB(code));
}

void TBAccountFlowStepProfile::Stop() {
    _subscriptions.Clear();
    S::CloseAndDrop(_panel);
}

// Edit account.

void TBAccountFlowStepEditAccount::Start() {
    RaiseOnScreen(true);
    auto* manager = S::Manager();
    if (!manager) return;
    _panel = std::make_shared<UI::TBAccountEditAccountModel>();
    S::On(_panel->OnBtnCloseClicked, [this] { RaiseOnComplete(static_cast<int>(Status::BtnCloseClicked)); });
    S::On(_panel->OnBtnUpdatePasswordClicked, [this] {
        S::ShowLoading(ClassName);
        // No password is entered in this step. A success brings back an address to open, and the
        // panel stays as it is. On failure an expired link has its own message and the other codes
        // share the general one.
        if (auto* m = S::Manager()) m->UpdatePassword(Guarded([this](int code, std::optional<std::string> address) {
            TBAccountLogger::Log(ClassName, "OnPasswordUpdateResult called");
            S::CloseLoading(ClassName);
            if (code == C::Success) {
                S::EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventUpdatePass);
                return S::OpenUrl(address.value_or(""));
            }
            S::ErrorSeen(std::to_string(code));
            if (_panel) _panel->ShowError(S::Localized(code == C::LinkExpired ? M::PasswordLinkExpired : M::SomethingWentWrong), S::AccB(code));
        }));
    });
    S::On(_panel->OnBtnUpdateEmailClicked, [this] { RaiseOnComplete(static_cast<int>(Status::BtnUpdateEmailClicked)); });
    S::On(_panel->OnBtnDeleteAccountClicked, [this] { DeleteAccount(); });
    S::On(_panel->OnBtnAccountBindingClicked, [this] {
        RaiseOnComplete(static_cast<int>(Status::BtnAccountBindingClicked));
        Analytics::TBAccountAnalyticEvents::SendAccountBindingButtonTapEvent();
    });
    S::On(_panel->OnBtnAccountUnBindingClicked, [this] {
        RaiseOnComplete(static_cast<int>(Status::BtnAccountUnBindingClicked));
        Analytics::TBAccountAnalyticEvents::SendUnbindingButtonTapEvent();
    });
    S::On(_panel->OnBtnThirdPartyBindUnbindClicked, [this](std::string providerId) { ThirdParty(providerId); });
    _panel->Open();
    _panel->SetText("Account", TB::Account::TBAccountUIUtils::MaskAccountInfo(manager->AccountUserData().data.userLoginIdentifier));
    auto& binding = TBAccountBindingManager::Instance();
    // The binding state is written only when binding is enabled; otherwise the panel gets no text
    // for it.
    if (binding.IsAccountBindingEnabled()) _panel->SetText("WeChatBinding", binding.IsBinding() ? "bound" : "not bound");
}

void TBAccountFlowStepEditAccount::DeleteAccount() {
    auto* manager = S::Manager();
    if (!manager) return;
    // The account type picks the route. An e-mail account goes straight on with
    // BtnDeleteAccountClicked, a phone account must confirm in a popup first, and for other types
    // the button does nothing.
    const auto type = manager->GetAccountType();
    auto go = [this] {
        TBAccountAnalyticsHelper::LogAccountUIButtonClick("DeleteAccount", "", "");
        RaiseOnComplete(static_cast<int>(Status::BtnDeleteAccountClicked));
    };
    if (type == Data::TBAccountData::LoginTypes::Email) return go();
    if (type != Data::TBAccountData::LoginTypes::PhoneNumber) return;
    // Counts the tap before the popup is answered, so cancelled deletions are included. The
    // "DeleteAccount" click is logged in go, only after OK.
    S::SensorsData(Analytics::TBAccountAnalyticEvents::EventDeleteTap);
    _popup = Confirm(S::Localized(M::AccountPermanentlyDeleted), S::Localized(M::DeleteAccountWarningMessage), Icon::TobrikQuestion, go,
                     [] { TBAccountLogger::Log(ClassName, "Cancel to Delete account"); });
}

void TBAccountFlowStepEditAccount::ThirdParty(const std::string& providerId) {
    auto* manager = S::Manager();
    if (!manager) return;
    const auto& bound = manager->AccountUserData().data.boundPlatformDatas;
    TBAccountLogger::Log(ClassName, "boundPlatformDatas : " + std::to_string(bound.size()));
    // The status raised at the end says only bind or unbind, so the provider is announced through
    // this event first. Moving it after the completion would let the next step begin without
    // knowing which provider was chosen.
    if (auto* account = S::Account()) account->EventManager().SendOnThirdPartyAccountServiceSelectedForActionEvent(providerId);
    const auto lower = [](std::string text) {
        // The cast to unsigned char is required: std::tolower is undefined for negative values,
        // which a plain char can hold for bytes outside ASCII.
        for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // Letter case is ignored, so a stored "ABC" matches the provider id "abc" and leads to
    // unbinding. With no bound platforms the result is false and the user is sent to bind.
    const bool isBound = std::any_of(bound.begin(), bound.end(), [&](const API::BoundPlatformData& p) { return lower(p.platformName) == lower(providerId); });
    S::SensorsData(isBound ? Analytics::TBAccountAnalyticEvents::EventThirdPartyUnbindButton : Analytics::TBAccountAnalyticEvents::EventThirdPartyBindButton,
                   {{"ThirdParty", providerId}});
    RaiseOnComplete(static_cast<int>(isBound ? Status::BtnUnbindFromThirdPartyClicked : Status::BtnBindToThirdPartyClicked));
}

void TBAccountFlowStepEditAccount::Stop() {
    S::CloseAndDrop(_panel);
    S::CloseAndDrop(_popup);
}

// E-mail update and e-mail account deletion.

void TBAccountFlowStepEmailChange::Start() {
    RaiseOnScreen(true);
    // The texts, event and statuses that differ between the two e-mail steps come from _kind, so
    // this method holds no branch on the concrete step except the popup's icon.
    _panel = UI::TBAccountStandInPanel::Make(_kind.panelType);
    _completePopup = UI::TBAccountStandInPanel::Make("TBAccountUIPanelCompletePopup");
    _panel->On("Close", [this](const Args&) {
        _panel->Close();
        // The close status is the plain number 0 for both derived steps, because the base does not
        // know their Status types. Their close values must therefore stay 0.
        RaiseOnComplete(0);
    });
    _panel->On("Confirm", [this](const Args& a) {
        S::ShowLoading(_kind.className);
        // Send belongs to the derived step, which picks the entries its request needs. The loading
        // screen shown above is closed only in this callback, so an implementation has to pass it
        // on to the request.
        Send(a, Guarded([this](int code) {
            S::CloseLoading(_kind.className);
            if (code == C::Success) {
                S::EngineAnalytics(_kind.successEvent);
                // The form is swapped for the popup before Succeeded runs, so the derived step's
                // follow-up happens with the confirmation already on screen. The step completes
                // later, from the popup's OK.
                if (_panel) _panel->Close();
                _completePopup->Open();
                _completePopup->SetText("Message", S::Localized(_kind.successMessage));
                // The deletion asks the parent to finish it: the questioning mascot.
                _completePopup->SetText(UI::TBAccountUIPanelCompletePopup::IconType,
                                        UI::TBAccountUIPanelCompletePopup::IconText(_kind.update ? UI::TBAccountUIPanelCompletePopupIconType::TobrikAndNubo
                                                                                                 : UI::TBAccountUIPanelCompletePopupIconType::TobrikQuestion));
                return Succeeded();
            }
            S::ErrorSeen(std::to_string(code));
            // The form stays open after an error. The update flag passes through so that only an
            // e-mail change asks for a valid address.
            if (_panel) _panel->ShowError(S::Localized(TBAccountEmailChangeErrorMessage(code, _kind.update)), S::AccB(code));
        }));
    });
    _completePopup->On("OK", [this](const Args&) {
        _completePopup->Close();
        RaiseOnComplete(_kind.finishedStatus);
    });
    _panel->Open();
}

void TBAccountFlowStepEmailChange::Stop() {
    S::CloseAndDrop(_panel);
    S::CloseAndDrop(_completePopup);
}

// The values are matched by position, so their order must follow the fields of the base's kind
// record. The true marks an update, and the status is turned into a number because the base
// reports plain numbers.
TBAccountFlowStepUpdateEmail::TBAccountFlowStepUpdateEmail()
    : TBAccountFlowStepEmailChange({ClassName, PanelType, Analytics::TBAccountAnalyticEvents::EventUpdateEmail, M::CheckEmailToVerifyNewEmail,
                                    true, static_cast<int>(Status::EmailUpdateFinished)}) {}

void TBAccountFlowStepUpdateEmail::Send(const Args& entries, std::function<void(int)> done) {
    // The panel's confirm gives the password, then the new address.
    if (auto* manager = S::Manager()) manager->UpdateAccountEmail(S::Arg(entries, 1), S::Arg(entries, 0), std::move(done));
}

// The false selects the deletion's variants in the base: the questioning icon, and the general
// message for a badly formed address.
TBAccountFlowStepDeleteAccount::TBAccountFlowStepDeleteAccount()
    : TBAccountFlowStepEmailChange({ClassName, PanelType, Analytics::TBAccountAnalyticEvents::EventDeleteAccount, M::CheckEmailToDeleteAccount,
                                    false, static_cast<int>(Status::InfoPage)}) {}

void TBAccountFlowStepDeleteAccount::Send(const Args& entries, std::function<void(int)> done) {
    TBAccountAnalyticsHelper::LogAccountUIButtonClick("ConfirmDeleteAccount", "", "");
    if (auto* manager = S::Manager()) manager->DeleteAccount(S::Arg(entries, 0), std::move(done));
}

// The deletion is finished by the parent through the mail; the app is logged out at once.
void TBAccountFlowStepDeleteAccount::Succeeded() {
    // Runs while the popup is open, so the user is already logged out when OK reports InfoPage.
    if (auto* manager = S::Manager()) manager->LogOut();
}

// Phone account deletion.

void TBAccountFlowStepDeleteAccountMobileNumber::Start() {
    RaiseOnScreen(true);
    auto* manager = S::Manager();
    // The number is copied at the start, so later code requests do not have to read the account
    // data again. It is empty when there is no manager.
    _mobileNumber = manager ? manager->AccountUserData().data.userLoginIdentifier : std::string();
    _panel = UI::TBAccountStandInPanel::Make(PanelType);
    _panel->On("Close", [this](const Args&) {
        _panel->Close();
        RaiseOnComplete(static_cast<int>(Status::BtnCloseClicked));
    });
    _panel->On("SendCode", [this](const Args&) { RequestCode(); });
    _panel->On("CodeEntered", [this](const Args& a) {
        S::ShowLoading(ClassName);
        // The field is emptied as soon as a code is submitted, so after a wrong code the user
        // types a new one instead of editing the old.
        _panel->SetText("Code", "");
        if (auto* m = S::Manager()) m->DeleteAccountMobileNumber(S::Arg(a, 0), Guarded([this](int code) {
            S::CloseLoading(ClassName);
            if (code == C::Success) {
                S::SensorsData(Analytics::TBAccountAnalyticEvents::EventDeleteAccount, {{"Status", std::string("Success")}});
                if (_panel) _panel->Close();
                // Both ways out of the popup lead here: it is the OK button's action and also the
                // callback given to Show. Either one closes the popup and reports InfoPage.
                auto finish = [this] {
                    if (_popup) _popup->Close();
                    RaiseOnComplete(static_cast<int>(Status::InfoPage));
                };
                UI::TBAccountUIGenericPopupConfig config;
                config.Message = S::Localized(M::DeleteMobileNumberSuccessMessage);
                config.ButtonOne = UI::TBAccountUIGenericPopupButtonConfig{S::Localized(M::OK), finish, true};
                _popup = UI::TBAccountJourneyPopup::Show(config, finish);
                // The logout does not wait for OK. The account is already deleted at this point,
                // and the popup only informs the user.
                if (auto* manager = S::Manager()) manager->LogOut();
                return;
            }
            S::SensorsData(Analytics::TBAccountAnalyticEvents::EventDeleteAccount, {{"Status", std::string("Fail")}});
            // An expired code and a wrong one get their own messages, since the first calls for a
            // new code and the second for typing it again. The panel stays open for either.
            const char* message = code == C::ValidationCodeExpired     ? M::ValidationCodeExpired
                                  : code == C::ValidationCodeIncorrect ? M::IncorrectValidationCode
                                                                       : M::SomethingWentWrong;
            if (_panel) _panel->ShowError(S::Localized(message), S::AccB(code));
        }));
    });
    _panel->Open();
    std::string description = S::Localized(M::SMSSent);
    const std::string key = "[MobileNumber]";
    // Puts the masked number in place of the 14 characters of "[MobileNumber]". Only the first
    // occurrence is replaced, and a translation without the placeholder is shown unchanged.
    if (const auto at = description.find(key); at != std::string::npos)
        description.replace(at, key.size(), TB::Account::TBAccountUIUtils::MaskAccountInfo(_mobileNumber));
    _panel->SetText("Description", description);
    // The first code is requested on opening, without a click. The SendCode button goes through
    // the same method to ask for another.
    RequestCode();
}

void TBAccountFlowStepDeleteAccountMobileNumber::RequestCode() {
    TBAccountAnalyticsHelper::LogAccountUIButtonClick("ConfirmDeleteAccount", "", "");
    // The type ties the code to deleting a phone account. The last argument is empty, so this step
    // does not react to the outcome of the sending.
    if (auto* manager = S::Manager()) manager->SendValidationCode(_mobileNumber, TBAccountAPIValidationCodeType::DeleteAccountByPhoneNumber, {});
}

void TBAccountFlowStepDeleteAccountMobileNumber::Stop() {
    S::CloseAndDrop(_panel);
    _popup.reset();
}

}  // namespace TB::Account::Core::Flow::Unified

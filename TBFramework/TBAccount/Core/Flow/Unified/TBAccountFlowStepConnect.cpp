/*
 * Brings the account module to an online or offline verdict at start-up, then serves the landing
 * wait, the welcome page and the login check of the non-skippable flow. The connect step passes
 * through backend data, an optional one-click check and the refresh of a stored login, and its
 * verdicts all go through Complete, which accepts only the first. The landing step writes the
 * options of an opening request into TBAccountHelper, where the welcome step picks up the access
 * point and the parents' lock setting. The steps only report a status, and several can do so from
 * within their own Start.
 */
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepConnect.h"

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticErrorController.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"
#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"
#include "TBFramework/TBAccount/Core/TBAccountConnectionInterface.h"
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBAccount/Utilities/TBAccountLoginGuidance.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/Routine.h"

namespace TB::Account::Core::Flow::Unified {
namespace {

using S = TBAccountStepSupport;
using Base::EventAggregator::TBBaseEventAggregator;
using DataStatus = Data::TBAccountDataManager::DataStatusType;

void Say(const char* tag, const std::string& text) { TBAccountLogger::Log(tag, text); }

bool OneClickSwitch() { return Base::TBBase::RuntimeCoreDataIfAny().accountInformationData.enableUDCOneClickLogin; }

// The callback is taken by value: the coroutine frame keeps its own copy across the wait, when the
// caller's argument is long gone.
engine::Routine WaitRealtime(float seconds, std::function<void()> done) {
    Say(TBAccountFlowStepConnect::ClassName, "UDC Start OneClickLoginEligibilityCoroutine");
    co_await engine::WaitForSecondsRealtime(seconds);
    Say(TBAccountFlowStepConnect::ClassName, "UDC End OneClickLoginEligibilityCoroutine");
    done();
}

}  // namespace

TBAccountFlowStepConnect::TBAccountFlowStepConnect() = default;
TBAccountFlowStepConnect::~TBAccountFlowStepConnect() = default;

void TBAccountFlowStepConnect::Start() {
    Say(ClassName, "TBAccountFlowStepConnect.Start is called");
    // Without this reset a second visit would ignore each data status and Complete would refuse
    // each verdict.
    _completed = false;
    auto* account = S::Account();
    if (!account || !account->DataManager()) return;
    // Only a started connection manager takes the module's verdict.
    auto* connection = Base::TBBaseConnectionManager::Current();
    // Kept for the later stages: GoOffline, ReadyToGoOnline and RefreshComplete send their
    // connection events only when this is true. Otherwise only the flow hears the verdict.
    _registered = connection && connection->IsInitialized();
    if (_registered) connection->RegisterConnectionInterface(&TBAccountConnectionInterface::Instance());
    _dataStatus.Add(account->DataManager()->OnDataStatusChanged, [this](DataStatus status) { HandleDataStatus(static_cast<int>(status)); });
    // The current status is handled by hand because data that arrived before Start raises no
    // further change for this step. The subscription above comes first, so that HandleDataReceived
    // or Complete can drop it again from within this call.
    HandleDataStatus(static_cast<int>(account->DataManager()->DataStatus()));
    // The call above may already have reached a verdict, for example on corrupted data. Going on
    // would add fetch subscriptions after Complete has done its clearing. When the data is there
    // but the eligibility check or the refresh is still running, the step does go on, and a failed
    // fetch can still end it as Offline.
    if (_completed) return;
    if (!Base::TBBase::Current() && account->DataManager()->DataStatus() == DataStatus::Pending) {
        // Without the framework's start-up no backend configuration is fetched: nothing to wait for.
        Say(ClassName, "No backend configuration is fetched in this run; going on without accounts.");
        return ReadyToGoOnline(Status::Online);
    }
    auto fetchFailed = engine::Delegate<void()>([this] {
        _fetch.Clear();
        // Unlike GoOffline, this sends no request to go offline: the failure was raised by the
        // connection manager itself.
        Complete(Status::Offline);
    });
    if (connection) connection->OnBackendDataFetchingFailed.Add(fetchFailed);
    _fetch.AddUndo([fetchFailed] {
        // The manager is looked up again when the undo runs, since a captured pointer could
        // outlive it.
        if (auto* connection = Base::TBBaseConnectionManager::Current()) connection->OnBackendDataFetchingFailed.Remove(fetchFailed);
    });
    // A fetch that brought no account configuration would leave the step waiting for ever.
    auto allData = engine::Delegate<void()>([this] {
        auto* current = S::Account();
        // Any status other than Pending has been dealt with by HandleDataStatus, so only a fetch
        // that left the account data untouched counts as missing.
        if (current && current->DataManager() && current->DataManager()->DataStatus() == DataStatus::Pending)
            GoOffline("NoAccountData");
    });
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllDataReceivedEvent>().Subscribe(allData);
    _fetch.AddUndo([allData] { TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllDataReceivedEvent>().Unsubscribe(allData); });
}

void TBAccountFlowStepConnect::HandleDataStatus(int status) {
    if (_completed) return;
    switch (static_cast<DataStatus>(status)) {
        case DataStatus::Pending: Say(ClassName, "Connecting to Tobrik..."); break;
        case DataStatus::Received: HandleDataReceived(); break;
        case DataStatus::Corrupted: {
            const TB::Analytics::TBAnalyticsParameters parameters{{"ErrorMessage", TBAccountMessages::CorruptedAccountData}};
            S::SensorsData(Analytics::TBAccountAnalyticEvents::EventTBBackendError, parameters);
            S::EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventTBBackendError, parameters);
            GoOffline("CorruptedData");
            break;
        }
        default: break;
    }
}

// Complete runs first, so the flow has its result before the request to go offline is sent. If
// another verdict came earlier, Complete returns false and no request goes out.
void TBAccountFlowStepConnect::GoOffline(const std::string& reason) {
    _fetch.Clear();
    if (!Complete(Status::Offline) || !_registered) return;
    TBAccountConnectionInterface::Instance().SendOnRequestToGoOfflineEvent(reason);
}

void TBAccountFlowStepConnect::HandleDataReceived() {
    // From here on the data counts as settled: a later status change must not start the
    // eligibility check or the refresh a second time.
    _dataStatus.Clear();
    if (!OneClickSwitch()) return HandleAccountData();
    Say(ClassName, "UDC HandleDataReceived | enableUDCOneClickLogin = True");
    // The wait has to be opened before the check is made. If the answer came back within the call
    // while _eligibilityOpen was still false, EligibilitySettled would drop it and the step would
    // sit out the whole time-out.
    StartEligibilityWait();
    if (auto* manager = S::Manager()) manager->CheckOneClickLoginEligibility(Guarded([this] { EligibilitySettled(); }));
}

void TBAccountFlowStepConnect::StartEligibilityWait() {
    Say(ClassName, "UDC StartOneClickLoginEligibilityTask");
    if (_eligibilityWait) _eligibilityWait->Stop();
    _eligibilityOpen = true;
    // The time-out leads to the same place as an answer, so a silent SDK delays the start by at
    // most OneClickLoginEligibilityTimeOut seconds and never blocks it.
    _eligibilityWait = std::make_unique<Base::TBBaseTask>(WaitRealtime(OneClickLoginEligibilityTimeOut, Guarded([this] {
        Analytics::TBAccountAnalyticsHelper::LogAccountGetOneClickInfoTimeoutResult("Appstart");
        EligibilitySettled();
    })));
}

void TBAccountFlowStepConnect::EligibilitySettled() {
    if (!_eligibilityOpen) return;  // the SDK's answer or the time-out came first
    _eligibilityOpen = false;
    Say(ClassName, "UDC HandleOneClickLoginEligibilityChecked");
    if (_eligibilityWait && _eligibilityWait->Running()) {
        Say(ClassName, "UDC StopOneClickLoginEligibilityTask");
        _eligibilityWait->Stop();
    }
    HandleAccountData();
}

// Picks one of three ways on: no login type ends the step as Offline, a stored login with an
// account type is refreshed first, and everything else ends as Online, after a logout if a user
// was still logged in.
void TBAccountFlowStepConnect::HandleAccountData() {
    Say(ClassName, "Handling TBAccountData Received From Backend");
    auto* manager = S::Manager();
    if (S::FlowType() == Data::TBAccountData::LoginTypes::None) {
        Say(ClassName, "No LoginType is set.");
        // Offline here concerns accounts only. ReadyToGoOnline sends its event whatever the
        // status, so the connection still goes online while the flow completes with false.
        return ReadyToGoOnline(Status::Offline);
    }
    if (manager && manager->IsUserLoggedIn() && manager->GetAccountType() != Data::TBAccountData::LoginTypes::None) {
        // Both results are subscribed before the refresh is requested, so one raised within the
        // call is not missed.
        _refresh.Add(manager->OnAccountDataRefreshSucceeded, [this](bool) { RefreshComplete(); });
        _refresh.Add(manager->OnAccountDataRefreshFailed, [this](int code) { RefreshFailed(code); });
        manager->RefreshAccountData();
        return;
    }
    // Only a login whose account type is None gets this far, as the branch above returns for the
    // others.
    if (manager && manager->IsUserLoggedIn()) {
        Say(ClassName, "Logging out user because they don't have details for the current LoginType.");
        manager->LogOut();
        Analytics::TBAccountAnalyticErrorController::SendAnalyticsErrorLogoutEvent("ConnectionScreen_DiffrentRegion");
    }
    ReadyToGoOnline(Status::Online);
}

// A failed refresh does not take the module offline: both branches end in RefreshComplete and so
// in Online. With TokenExpired, for example, the logout event is sent, the local user data is
// cleared and the step completes as Online without a user.
void TBAccountFlowStepConnect::RefreshFailed(int code) {
    Say(ClassName, "AccountManager_OnAccountDataRefreshFailed :" + std::to_string(code));
    const bool tokenRefused = code == TBAccountAPIResponseCodes::TokenInvalid || code == TBAccountAPIResponseCodes::TokenExpired;
    if (tokenRefused) {
        Analytics::TBAccountAnalyticErrorController::SendAnalyticsErrorLogoutEvent(
            code == TBAccountAPIResponseCodes::TokenInvalid ? "ConnectionScreen_TokenInvalid" : "ConnectionScreen_TokenExpired");
        if (auto* manager = S::Manager()) manager->ClearLocalAccountUserData();
    } else {
        // No connection or a fault of the service says nothing against the token: the login stays.
        Say(ClassName, "The stored login is kept: the refresh failed without the token being refused.");
    }
    RefreshComplete();
}

void TBAccountFlowStepConnect::RefreshComplete() {
    Say(ClassName, "HandleOnAccountDataRefreshComplete");
    if (_registered)
        TBAccountConnectionInterface::Instance().SendOnConnectionDurationAfterBackendDataEventRequested(
            Analytics::TBAccountAnalyticEvents::EventInitialAccountDataRefreshDuration);
    // Unsubscribe leaves _refresh alone, so it is dropped here. Otherwise a later refresh
    // elsewhere in the module would run these handlers again and send the duration event a second
    // time.
    _refresh.Clear();
    ReadyToGoOnline(Status::Online);
}

void TBAccountFlowStepConnect::ReadyToGoOnline(Status status) {
    _fetch.Clear();
    if (!Complete(status) || !_registered) return;
    TBAccountConnectionInterface::Instance().SendOnReadyToGoOnlineEvent();
}

// The one gate for verdicts. The flag is set and the subscriptions are dropped before the event is
// raised, because listeners run inside that call and may stop this step or cause another verdict.
// The return value tells the caller whether its verdict counted and its connection event may
// follow.
bool TBAccountFlowStepConnect::Complete(Status status) {
    if (_completed) return false;
    _completed = true;
    Unsubscribe();
    RaiseOnComplete(static_cast<int>(status));
    return true;
}

void TBAccountFlowStepConnect::Unsubscribe() {
    _dataStatus.Clear();
    _fetch.Clear();
}

// Landing.

void TBAccountFlowStepLandingPage::Start() {
    auto* account = S::Account();
    // While the suspended popup is showing, the camera is left as it is and the off-screen report
    // is held back; the OnCloseSuspendedPopup handler below then does both.
    if (account && !account->IsAccountSuspendedPopupVisible()) {
        if (auto* ui = account->UIManager()) ui->ToggleCamera(false);
        RaiseOnScreen(false);
    }
    if (!account) return;
    account->EventManager().SendOnInitialAccountModuleIsOutOffScreenEvent();
    _subscriptions.Add(account->EventManager().OnOpenAccountModule,
                       [this](std::string accessPoint, TBAccountOpenConfig config) { HandleOpen(accessPoint, config); });
    _subscriptions.Add(account->EventManager().OnCloseSuspendedPopup, [this] {
        if (auto* current = S::Account(); current && current->UIManager()) current->UIManager()->ToggleCamera(false);
        RaiseOnScreen(false);
    });
    // Both are put back so that a parents' lock waived for one opening does not stay waived after
    // the return to this page. The other options are overwritten by the next accepted opening.
    TBAccountHelper::IsOpenFromMyCenter = false;
    TBAccountHelper::CanSkipParentsLock = false;
    // Sent last, when OnOpenAccountModule already has its handler, so a listener that answers by
    // opening the module is heard.
    if (auto* proxy = TBBaseAccountProxy::Instance()) proxy->SendOnAccountLandingPageShownEvent();
}

void TBAccountFlowStepLandingPage::HandleOpen(const std::string& accessPoint, const TBAccountOpenConfig& config) {
    auto* account = S::Account();
    const bool online = account && account->FlowManager() && account->FlowManager()->IsOnline();
    const auto flowType = S::FlowType();
    // A refused request is only logged. The step stays subscribed and can accept a later one.
    if (!online || flowType == Data::TBAccountData::LoginTypes::None) {
        Say(ClassName, "OpenAccountModule with access point(" + accessPoint + ") failed, TBAccount.Instance.FlowManager.IsOnline:" +
                           (online ? "True" : "False") + ", TBAccount.Instance.DataManager.AccountFlowType:" + Data::ToString(flowType) +
                           ".");
        return;
    }
    // The access point is stored three times because the copies are used up separately: the
    // welcome page clears WelcomePagePointFrom once it has reported it, which leaves the sign-up
    // and login copies intact.
    TBAccountHelper::SignUpStartPointFrom = accessPoint;
    TBAccountHelper::LoginStartPointFrom = accessPoint;
    TBAccountHelper::WelcomePagePointFrom = accessPoint;
    TBAccountHelper::IsOpenFromMyCenter = accessPoint == "TBMyCenter";
    TBAccountHelper::ForceSkipProfile = config.ForceSkipProfile;
    TBAccountHelper::ForceSkipWelcomePageChina = config.ForceSkipWelcomePageChina;
    TBAccountHelper::ForceSkipWelcomePageGlobal = config.ForceSkipWelcomePageGlobal;
    TBAccountHelper::ShowMicroLoginPage = config.ShowMicroLoginPage;
    TBAccountHelper::ShowOneClickLoginMicroPage = config.ShowOneClickLoginMicroPage;
    // The option is inverted: ShowParentsLock false gives CanSkipParentsLock true, and the welcome
    // buttons then complete without asking.
    TBAccountHelper::CanSkipParentsLock = !config.ShowParentsLock;
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleScreenRequestEvent>().Publish(TBAccount::AccountObjectName);
    RaiseOnScreen(true);
    // Each accepted opening reports this same status, whatever the access point. The helper fields
    // must be filled by now, because the flow can start the next step inside this call.
    RaiseOnComplete(static_cast<int>(Status::BtnAccountSettingsClicked));
}

void TBAccountFlowStepLandingPage::Stop() {
    if (auto* account = S::Account(); account && account->UIManager()) account->UIManager()->ToggleCamera(true);
    _subscriptions.Clear();
}

// Welcome.

void TBAccountFlowStepWelcome::Start() {
    RaiseOnScreen(true);
    _panel = std::make_shared<UI::TBAccountWelcomeModel>();
    _panel->IsInputBlocked = false;
    S::On(_panel->OnBtnLoginSignUpClicked, [this] { Pressed(Status::BtnLogInSignUpClicked); });
    S::On(_panel->OnBtnSignUpClicked, [this] { Pressed(Status::BtnSignUpClicked); });
    S::On(_panel->OnBtnLoginClicked, [this] { Pressed(Status::BtnLogInClicked); });
    S::On(_panel->OnBtnThirdPartyClicked, [this](std::string providerId) {
        // Checked before the id is stored, so a tap on a second provider while the lock is up
        // cannot replace the one being confirmed.
        if (_panel && _panel->IsInputBlocked) return;
        _thirdPartyProviderIdSelected = providerId;
        Pressed(Status::BtnThirdPartyAccountClicked);
    });
    S::On(_panel->OnBtnSkipClicked, [this] { Skip(); });
    _panel->Open();
    const bool email = S::FlowType() == Data::TBAccountData::LoginTypes::Email;
    // E-mail accounts get separate sign-up and login buttons; the other login types get one button
    // for both.
    _panel->SetText("Buttons", email ? "SignUp, LogIn" : "LogInSignUp");
    if (auto* account = S::Account(); account && account->ThirdPartyAccountServicesManagerManager()) {
        std::string ids;
        for (const auto& id : account->ThirdPartyAccountServicesManagerManager()->SupportedServiceProviderIds())
            ids += (ids.empty() ? "" : ", ") + id;
        // The ids are joined in order, so "a" and "b" give "a, b". With no provider the text is
        // not set at all.
        if (!ids.empty()) _panel->SetText("ThirdParty", ids);
    }
    // The source is reported once per opening: it is cleared after sending, so coming back to this
    // page from a later step is not counted as another display.
    if (!TBAccountHelper::WelcomePagePointFrom.empty()) {
        S::SensorsData(Analytics::TBAccountAnalyticEvents::EventWeclomeScreenDisplay, {{"Source", TBAccountHelper::WelcomePagePointFrom}});
        TBAccountHelper::WelcomePagePointFrom.clear();
    }
}

void TBAccountFlowStepWelcome::Pressed(Status status) {
    if (!_panel || _panel->IsInputBlocked) return;
    if (TBAccountHelper::CanSkipParentsLock) return Complete(status);
    // Blocks the page while the lock is up, so further taps cannot ask for a second lock or report
    // a second status.
    _panel->IsInputBlocked = true;
    Base::TBParentsLockManager::Show(
        Base::TBParentsLockManager::PassedCallback(Guarded([this, status](bool passed) {
            if (passed) return Complete(status);
            // A failed lock hands the page back for another try. After a passed one the input
            // stays blocked, because Complete sets the flag again.
            if (_panel) _panel->IsInputBlocked = false;
        })),
        "");
}

// Skipping goes straight to Complete and asks for no parents' lock, even when CanSkipParentsLock
// is false.
void TBAccountFlowStepWelcome::Skip() {
    if (!_panel || _panel->IsInputBlocked) return;
    _panel->IsInputBlocked = true;
    S::SensorsData(Analytics::TBAccountAnalyticEvents::EventWelcomeScreenSkipped);
    S::EngineAnalytics(Analytics::TBAccountAnalyticEvents::EventWelcomeScreenSkipped);
    Complete(Status::BtnSkipClicked);
}

void TBAccountFlowStepWelcome::Complete(Status status) {
    if (_panel) _panel->IsInputBlocked = true;
    Utilities::ParentalGuidance::TBAccountLoginGuidance::StopGuidanceRequiredSFX();
    // The provider has to be announced before the status is raised: a handler that moves on stops
    // this step, and Stop clears the id.
    if (status == Status::BtnThirdPartyAccountClicked)
        if (auto* account = S::Account())
            account->EventManager().SendOnThirdPartyAccountServiceSelectedForActionEvent(_thirdPartyProviderIdSelected);
    RaiseOnComplete(static_cast<int>(status));
}

void TBAccountFlowStepWelcome::Stop() {
    _thirdPartyProviderIdSelected.clear();
    S::CloseAndDrop(_panel);
}

// Non-skippable.

void TBAccountFlowStepNonSkippable::Start() {
    RaiseOnScreen(true);
    auto* manager = S::Manager();
    // Completes from within Start and shows no popup, which is why Stop has to cope with an empty
    // _popup.
    if (manager && manager->IsUserLoggedIn()) return RaiseOnComplete(static_cast<int>(Status::UserLoggedIn));
    // Without a login the step waits here until OK is tapped. The popup is kept so that Stop can
    // close it if the flow leaves earlier.
    _popup = S::ShowMessage(TBAccountMessages::CheckNetworkConnection, UI::TBAccountUIGenericPopupIconType::TobrikQuestion,
                            TBAccountMessages::OK, [this] { RaiseOnComplete(static_cast<int>(Status::UserNotLoggedIn)); });
}

void TBAccountFlowStepNonSkippable::Stop() {
    if (_popup) _popup->Close();
    _popup.reset();
}

}  // namespace TB::Account::Core::Flow::Unified

/*
 * Combines the outcome of the data fetch with one verdict per registered module into a single
 * final connection state. The start of the fetch starts the stopwatch, the overlay and the timed
 * checks; after that, fetch and module events arrive in any order. Once the fetch is done and no
 * registered module lacks a verdict, EvaluateConnectionStatus goes online, asks the player to
 * accept partial service, or announces that the app must close. A failed fetch skips the verdicts
 * and leads to offline play or closing. The handlers that can change the outcome do nothing once
 * the state has left Pending.
 */
#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"

#include <algorithm>

#include "TBFramework/TBBase/Connection/TBBaseConnectionAnalyticsEvents.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionAnalyticsLogger.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionLoadingOverlay.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionLogger.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionPopupHandler.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionTime.h"
#include "TBFramework/TBBase/Connection/TBBaseDataFetchingConnectionInterface.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcher.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Base {
namespace {

using CheckType = TBBaseConnectionStateChecker::CheckType;

void Log(const std::string& message) { TBBaseConnectionLogger::Log(TBBaseConnectionManager::ClassName, message); }

}  // namespace

TBBaseConnectionManager& TBBaseConnectionManager::Instance() { return TBBaseSingleton<TBBaseConnectionManager>::Instance(); }

TBBaseConnectionManager* TBBaseConnectionManager::Current() { return TBBaseSingleton<TBBaseConnectionManager>::Current(); }

// Defined here and not in the header because the unique_ptr members point to types that are only
// forward-declared there; creating and destroying them needs the full types.
TBBaseConnectionManager::TBBaseConnectionManager() = default;

// The check's callback captures this, so it must not fire once the members are being destroyed.
TBBaseConnectionManager::~TBBaseConnectionManager() { _connectionStateChecker.StopChecking(); }

void TBBaseConnectionManager::Initialize() {
    // A second run would replace the stopwatch, the popup handler and the overlay in the middle of
    // a connection and lose what they hold.
    if (_isInitialized) return;
    using Self = TBBaseConnectionManager;
    const auto& base = TBBase::RuntimeCoreDataIfAny().baseInformationData;
    const bool showConnectionScreen = base.showConnectionScreen;
    _canGamePlayOffline = base.canPlayOffline;
    // The handlers bound below use the stopwatch, the popup handler and the overlay without null
    // checks, so all three must exist before the first event is raised.
    _connectionTime = std::make_unique<TBBaseConnectionTime>();
    _connectionTime->Initialize();

    _dataFetchingConnectionInterface = std::make_unique<TBBaseDataFetchingConnectionInterface>(showConnectionScreen);
    auto& fetching = *_dataFetchingConnectionInterface;
    fetching.OnDataFetchingStarted.Add(engine::Bind(this, &Self::HandleOnDataFetchingStarted));
    fetching.OnReadyToGoOnline().Add(engine::Bind(this, &Self::HandleOnDataFetchSucceeded));
    fetching.OnAllDataReceived.Add(engine::Bind(this, &Self::HandleOnAllDataReceived));
    fetching.OnTryAgainPopupRequested().Add(engine::Bind(this, &Self::HandleOnTryAgainPopupRequested));
    fetching.OnFailedToConnectOnline().Add(engine::Bind(this, &Self::HandleOnDataFetchFailed));

    _popupHandler = std::make_unique<TBBaseConnectionPopupHandler>();
    _popupHandler->Initialize(showConnectionScreen, _canGamePlayOffline);
    _loadingOverlay = std::make_unique<TBBaseConnectionLoadingOverlay>();
    _loadingOverlay->Initialize(showConnectionScreen);
    _isInitialized = true;
}

void TBBaseConnectionManager::RegisterConnectionInterface(IConnectionInterface* connectionInterface) {
    // After the state is settled a new interface could no longer influence it, so it isn't even
    // subscribed to.
    if (!connectionInterface || _connectionState != TBBaseConnectionState::Pending) return;
    using Self = TBBaseConnectionManager;
    connectionInterface->OnReadyToGoOnline().Add(engine::Bind(this, &Self::HandleOnModuleReadyToGoOnline));
    connectionInterface->OnConnectionErrorOccurred().Add(engine::Bind(this, &Self::HandleOnModuleConnectionError));
    connectionInterface->OnTryAgainPopupRequested().Add(engine::Bind(this, &Self::HandleOnTryAgainPopupRequested));
    connectionInterface->OnFailedToConnectOnline().Add(engine::Bind(this, &Self::HandleOnModuleFailedToConnectOnline));
    connectionInterface->OnConnectionDurationAfterBackendDataEventRequested().Add(
        engine::Bind(this, &Self::HandleOnDurationEventRequested));
    // From here on the evaluation waits for this interface: it has to report either ready or
    // failed before the verdicts count as complete.
    _activeModuleConnectionInterfaces.push_back(connectionInterface);
}

void TBBaseConnectionManager::HandleOnDataFetchingStarted() {
    _connectionTime->StartTrackingConnection();
    _loadingOverlay->ShowConnectionLoadingOverlay();
    _connectionStateChecker.StartChecking([this](CheckType checkType) { CheckConnectionState(checkType); });
}

// Fixes the fetch duration first, because the log line and all later "time since backend data"
// values are based on it. Modules may have reported before the fetch ended; if they all have, the
// evaluation happens here, otherwise the last verdict triggers it through EvaluateWhenComplete.
void TBBaseConnectionManager::HandleOnDataFetchSucceeded(IConnectionInterface*) {
    if (_connectionState != TBBaseConnectionState::Pending) return;
    _connectionTime->HandleOnBackendDataFetched();
    Log("Data Fetching Succeeded after " + std::to_string(_connectionTime->BackendDataFetchingDuration()) + " seconds.");
    if (_activeModuleConnectionInterfaces.empty()) {
        GoOnline(TBBaseConnectionState::AllServicesOnline);
    } else if (EveryInterfaceHasVerdict()) {
        EvaluateConnectionStatus();
    }
}

// Has no Pending check, so the fetch duration is reported even if the state was settled in the
// meantime.
void TBBaseConnectionManager::HandleOnAllDataReceived() {
    TBBaseConnectionAnalyticsLogger::LogConnectToTBBackendDurationEvent(_connectionTime->BackendDataFetchingDuration());
}

void TBBaseConnectionManager::HandleOnDataFetchFailed(IConnectionInterface*, std::string reason) {
    if (_connectionState != TBBaseConnectionState::Pending) return;
    Log("Data Fetching Failed - " + reason);
    // Listeners run while the state is still Pending; the offline state is set only after they
    // return.
    OnBackendDataFetchingFailed.Invoke();
    if (_canGamePlayOffline) {
        GoOffline();
    } else {
        PrepareToCloseApp();
    }
}

void TBBaseConnectionManager::HandleOnModuleReadyToGoOnline(IConnectionInterface* source) {
    if (_connectionState != TBBaseConnectionState::Pending) return;
    const std::string key = source->TargetModuleKey();
    // With the fetch done at 3 s and the module ready at 8 s this gives 5. Before the fetch has
    // succeeded the subtracted duration is still 0, so the result is the whole tracked time.
    const int seconds = _connectionTime->TimeSinceBackendDataReceived();
    Log("Connection Interface for " + key + " connected online after: " + std::to_string(seconds) + " seconds.");
    TBBaseConnectionAnalyticsLogger::LogConnectionInterfaceOnline(key, seconds);
    // The first verdict stands: a module that has reported failure can't turn itself online later,
    // and the reverse.
    if (!RecordVerdict(source, true)) return;
    // The module's try-again popups have no purpose after its verdict. They go before the
    // evaluation, which may put up a popup of its own.
    _popupHandler->ClearPendingPopups(key);
    EvaluateWhenComplete();
}

void TBBaseConnectionManager::HandleOnModuleFailedToConnectOnline(IConnectionInterface* source, std::string reason) {
    if (_connectionState != TBBaseConnectionState::Pending) return;
    const std::string key = source->TargetModuleKey();
    Log("Connection interface for " + key + " failed to connect online after: " +
        std::to_string(_connectionTime->TimeSinceBackendDataReceived()) + " seconds.");
    if (!RecordVerdict(source, false)) return;
    _popupHandler->ClearPendingPopups(key);
    TBBaseConnectionAnalyticsLogger::LogOnModuleFailedToLaunchOnline(reason);
    EvaluateWhenComplete();
}

// An error is only reported to analytics and is no verdict; the evaluation keeps waiting until the
// module reports ready or failed.
void TBBaseConnectionManager::HandleOnModuleConnectionError(std::string error) {
    if (_connectionState == TBBaseConnectionState::Pending) TBBaseConnectionAnalyticsLogger::LogConnectionErrorEvent(error);
}

void TBBaseConnectionManager::HandleOnDurationEventRequested(std::string eventName) {
    TBBaseConnectionAnalyticsLogger::LogConnectionDurationAfterBackendDataEvent(
        eventName, _connectionTime->TimeSinceBackendDataReceived());
}

void TBBaseConnectionManager::HandleOnTryAgainPopupRequested(IConnectionInterface* source,
                                                             TryAgainConnectionPopupConfig config) {
    if (_connectionState != TBBaseConnectionState::Pending) return;
    // The module key groups the popups, so the module's later verdict can clear them under the
    // same key.
    _popupHandler->TryShowTryAgainPopup(source->TargetModuleKey(), config);
}

bool TBBaseConnectionManager::HasVerdict(const IConnectionInterface* source) const {
    return std::any_of(_moduleConnectionInterfaceOnlineState.begin(), _moduleConnectionInterfaceOnlineState.end(),
                       [source](const auto& verdict) { return verdict.first == source; });
}

bool TBBaseConnectionManager::RecordVerdict(IConnectionInterface* source, bool online) {
    if (HasVerdict(source)) return false;
    _moduleConnectionInterfaceOnlineState.emplace_back(source, online);
    return true;
}

// True for an empty list, as all_of is; HandleOnDataFetchSucceeded handles the case without
// modules before asking.
bool TBBaseConnectionManager::EveryInterfaceHasVerdict() const {
    return std::all_of(_activeModuleConnectionInterfaces.begin(), _activeModuleConnectionInterfaces.end(),
                       [this](const IConnectionInterface* i) { return HasVerdict(i); });
}

// Does nothing while the fetch is unfinished or there is no fetcher; HandleOnDataFetchSucceeded
// then picks up the verdicts recorded so far.
void TBBaseConnectionManager::EvaluateWhenComplete() {
    auto* fetcher = TBBaseDataFetcher::Instance();
    if (fetcher && fetcher->IsCompleted() && EveryInterfaceHasVerdict()) EvaluateConnectionStatus();
}

void TBBaseConnectionManager::EvaluateConnectionStatus() {
    // Stopped before any popup appears, so the time the player takes to close the partially-online
    // popup isn't counted as connection time.
    _connectionTime->StopTrackingConnection();
    const bool allOnline = std::all_of(_moduleConnectionInterfaceOnlineState.begin(),
                                       _moduleConnectionInterfaceOnlineState.end(),
                                       [](const auto& verdict) { return verdict.second; });
    if (allOnline) {
        GoOnline(TBBaseConnectionState::AllServicesOnline);
    } else if (!_canGamePlayOffline) {
        PrepareToCloseApp();
    } else {
        // The state stays Pending while this popup is open and becomes PartiallyOnline when it
        // closes. Example: verdicts {A online, B failed} with offline play allowed end up here;
        // without offline play they lead to closing the app.
        _popupHandler->ShowPartiallyOnlinePopup([this] { GoOnline(TBBaseConnectionState::PartiallyOnline); });
    }
}

void TBBaseConnectionManager::CheckConnectionState(CheckType checkType) {
    // Works on a copy, so that modules without a verdict can be listed as not online without
    // recording a verdict for them. Example: with A online, B failed and C silent, the report
    // names the types of B and C, joined by a comma.
    Verdicts verdicts = _moduleConnectionInterfaceOnlineState;
    for (auto* registered : _activeModuleConnectionInterfaces) {
        const bool known = std::any_of(verdicts.begin(), verdicts.end(),
                                       [registered](const auto& verdict) { return verdict.first == registered; });
        if (!known) verdicts.emplace_back(registered, false);
    }
    std::string unfinished;
    for (const auto& [connectionInterface, online] : verdicts) {
        if (online) continue;
        if (!unfinished.empty()) unfinished += ", ";
        unfinished += connectionInterface->TypeName();
    }
    TBBaseConnectionStateChecker::ReportConnectionState(
        checkType, unfinished.empty() ? TBBaseConnectionAnalyticsEvents::ConnectionStateAllDoneValue : unfinished);
}

void TBBaseConnectionManager::GoOnline(TBBaseConnectionState state) {
    if (_connectionState != TBBaseConnectionState::Pending) return;  // a second close of the partial popup
    Log("Total Connection Duration: " + std::to_string(_connectionTime->ConnectionDuration()) + " seconds.");
    // Set before the event is raised, so listeners that read ConnectionState see the final value,
    // and a nested call to GoOnline returns at once.
    SetConnectionState(state);
    _loadingOverlay->CloseConnectionLoadingOverlay();
    OnConnectionStatusUpdated.Invoke(state);
    LogFinalAnalytics();
    TBBaseConnectionAnalyticsLogger::LogConnectionDurationEvent(_connectionTime->ConnectionDuration());
    _connectionStateChecker.StopChecking();
    // The closing report reads the verdicts, so they may be cleared only after it.
    CheckConnectionState(CheckType::Online);
    _moduleConnectionInterfaceOnlineState.clear();
}

// Relies on its caller having checked for Pending. The order matches GoOnline: state, overlay,
// listeners, then the closing report before the verdicts are cleared.
void TBBaseConnectionManager::GoOffline() {
    SetConnectionState(TBBaseConnectionState::Offline);
    _loadingOverlay->CloseConnectionLoadingOverlay();
    OnConnectionStatusUpdated.Invoke(TBBaseConnectionState::Offline);
    LogFinalAnalytics();
    _connectionStateChecker.StopChecking();
    CheckConnectionState(CheckType::Offline);
    _moduleConnectionInterfaceOnlineState.clear();
}

// Leaves the state Pending on purpose of the flow: whatever waits for it to settle stays waiting
// behind the popup, and closing the popup quits the app.
void TBBaseConnectionManager::PrepareToCloseApp() {
    LogFinalAnalytics();
    _popupHandler->ShowAppMustClosePopup();
}

// Doesn't notify anyone; the callers raise OnConnectionStatusUpdated themselves once the overlay
// is closed.
void TBBaseConnectionManager::SetConnectionState(TBBaseConnectionState state) {
    Log(std::string("Setting Global Connection State To: ") + ToString(state));
    _connectionState = state;
}

// Counts the try-again popups of the data fetch alone, not those of the modules. Runs in each
// final outcome: online, offline and closing.
void TBBaseConnectionManager::LogFinalAnalytics() {
    TBBaseConnectionAnalyticsLogger::LogConnectToTBBackendTimeOutPopupShownPerSessionEvent(
        _dataFetchingConnectionInterface->TryAgainPopupShowCount());
}

}  // namespace TB::Base

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/Connection/IConnectionInterface.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionState.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionStateChecker.h"
#include "engine/core/Event.h"

namespace TB::Base {

class ITBBaseConnectionTime;
class TBBaseConnectionLoadingOverlay;
class TBBaseConnectionPopupHandler;
class TBBaseDataFetchingConnectionInterface;

// Settles once per process how well the app got online at start: whether the backend
// configuration could be fetched and whether the module services that registered a connection
// interface came online. The state then stays fixed; start-up waits for it to leave Pending.
// It also times the connection, shows the connection overlay and popups and reports the
// connection analytics. Main thread only; handlers run inside the raising call.
class TBBaseConnectionManager {
public:
    static constexpr const char* ClassName = "TBBaseConnectionManager";

    // Raised once, when the state is settled.
    engine::Event<TBBaseConnectionState> OnConnectionStatusUpdated;
    // Raised when the data fetch has finally failed.
    engine::Event<> OnBackendDataFetchingFailed;

    static TBBaseConnectionManager& Instance();
    static TBBaseConnectionManager* Current();

    TBBaseConnectionManager();
    ~TBBaseConnectionManager();

    TBBaseConnectionState ConnectionState() const { return _connectionState; }
    bool IsInitialized() const { return _isInitialized; }

    // Once; reads showConnectionScreen and canPlayOffline from the framework root's runtime data.
    void Initialize();
    // Ignored unless the state is Pending. The interface must outlive the manager's use of it.
    void RegisterConnectionInterface(IConnectionInterface* connectionInterface);

    // For diagnostics and tests.
    TBBaseDataFetchingConnectionInterface* DataFetchingConnectionInterface() const { return _dataFetchingConnectionInterface.get(); }
    TBBaseConnectionPopupHandler* PopupHandler() const { return _popupHandler.get(); }
    const ITBBaseConnectionTime* ConnectionTime() const { return _connectionTime.get(); }
    bool IsCheckingState() const { return _connectionStateChecker.IsChecking(); }

private:
    using Verdicts = std::vector<std::pair<IConnectionInterface*, bool>>;

    void HandleOnDataFetchingStarted();
    void HandleOnDataFetchSucceeded(IConnectionInterface* source);
    void HandleOnAllDataReceived();
    void HandleOnDataFetchFailed(IConnectionInterface* source, std::string reason);
    void HandleOnModuleReadyToGoOnline(IConnectionInterface* source);
    void HandleOnModuleFailedToConnectOnline(IConnectionInterface* source, std::string reason);
    void HandleOnModuleConnectionError(std::string error);
    void HandleOnDurationEventRequested(std::string eventName);
    void HandleOnTryAgainPopupRequested(IConnectionInterface* source, TryAgainConnectionPopupConfig config);

    // False when the interface already had a verdict.
    bool RecordVerdict(IConnectionInterface* source, bool online);
    bool HasVerdict(const IConnectionInterface* source) const;
    bool EveryInterfaceHasVerdict() const;
    void EvaluateWhenComplete();
    void EvaluateConnectionStatus();
    void CheckConnectionState(TBBaseConnectionStateChecker::CheckType checkType);
    void GoOnline(TBBaseConnectionState state);
    void GoOffline();
    void PrepareToCloseApp();
    void SetConnectionState(TBBaseConnectionState state);
    void LogFinalAnalytics();

    TBBaseConnectionState _connectionState = TBBaseConnectionState::Pending;
    std::unique_ptr<TBBaseDataFetchingConnectionInterface> _dataFetchingConnectionInterface;
    std::unique_ptr<TBBaseConnectionPopupHandler> _popupHandler;
    std::unique_ptr<TBBaseConnectionLoadingOverlay> _loadingOverlay;
    std::vector<IConnectionInterface*> _activeModuleConnectionInterfaces;
    // In the order the verdicts came; gone once the state is settled.
    Verdicts _moduleConnectionInterfaceOnlineState;
    bool _canGamePlayOffline = false;
    bool _isInitialized = false;
    std::unique_ptr<ITBBaseConnectionTime> _connectionTime;
    TBBaseConnectionStateChecker _connectionStateChecker;
};

}  // namespace TB::Base

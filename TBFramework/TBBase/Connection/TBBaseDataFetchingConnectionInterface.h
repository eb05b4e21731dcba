#pragma once

#include <cstdint>
#include <string>

#include "TBFramework/TBBase/Connection/IConnectionInterface.h"
#include "engine/core/Event.h"

namespace TB::Base {

// The backend configuration fetch as a connection interface, with its re-fetch policy: with
// the connection screen on, each failed fetch asks for a try-again popup; without it, the fetch
// is retried at once in the background up to MaxDataFetchingAttempts times before giving up.
// Follows the fetch on the bus from construction until it gives up or all module data has been
// dispatched. Main thread only.
class TBBaseDataFetchingConnectionInterface : public IConnectionInterface {
public:
    static constexpr const char* ClassName = "TBBaseDataFetchingConnectionInterface";
    static constexpr int32_t MaxDataFetchingAttempts = 6;

    engine::Event<> OnDataFetchingStarted;  // the first fetch start only
    engine::Event<> OnAllDataReceived;

    // showScreenEnabled: the runtime data's showConnectionScreen.
    explicit TBBaseDataFetchingConnectionInterface(bool showScreenEnabled);
    ~TBBaseDataFetchingConnectionInterface() override;
    TBBaseDataFetchingConnectionInterface(const TBBaseDataFetchingConnectionInterface&) = delete;
    TBBaseDataFetchingConnectionInterface& operator=(const TBBaseDataFetchingConnectionInterface&) = delete;

    engine::Event<IConnectionInterface*>& OnReadyToGoOnline() override { return _onReadyToGoOnline; }
    engine::Event<std::string>& OnConnectionErrorOccurred() override { return _onConnectionErrorOccurred; }
    engine::Event<IConnectionInterface*, TryAgainConnectionPopupConfig>& OnTryAgainPopupRequested() override {
        return _onTryAgainPopupRequested;
    }
    engine::Event<IConnectionInterface*, std::string>& OnFailedToConnectOnline() override {
        return _onFailedToConnectOnline;
    }
    engine::Event<std::string>& OnConnectionDurationAfterBackendDataEventRequested() override {
        return _onConnectionDurationAfterBackendDataEventRequested;
    }
    std::string TargetModuleKey() const override { return "TBBase"; }
    std::string TypeName() const override { return "TB.Base.TBBaseDataFetchingConnectionInterface"; }

    int32_t TryAgainPopupShowCount() const { return _tryAgainPopupShowCount; }
    // True once all module data has been dispatched.
    bool ReceivedData() const { return _receivedData; }
    // Background re-fetches made so far.
    int32_t DataFetchingAttempts() const { return _dataFetchingAttempts; }

private:
    void HandleOnDataFetchStarted();
    void HandleOnDataFetched();
    void HandleOnAllDataReceived();
    void HandleOnDataFetchNotAllowed();
    void HandleOnDataFetchFailure(int code);
    void RequestTryAgainPopup(int code);
    void SendOnFailedToConnectOnlineEvent(const std::string& reason);
    void UnsubscribeFromFetchEvents();

    engine::Event<IConnectionInterface*> _onReadyToGoOnline;
    engine::Event<IConnectionInterface*, TryAgainConnectionPopupConfig> _onTryAgainPopupRequested;
    engine::Event<IConnectionInterface*, std::string> _onFailedToConnectOnline;
    engine::Event<std::string> _onConnectionDurationAfterBackendDataEventRequested;  // never raised here
    engine::Event<std::string> _onConnectionErrorOccurred;                           // never raised here

    int32_t _tryAgainPopupShowCount = 0;
    bool _receivedData = false;
    bool _showScreenEnabled = false;
    bool _isDataFetchingBeingTracked = false;
    int32_t _dataFetchingAttempts = 0;
};

}  // namespace TB::Base

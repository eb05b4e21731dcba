#pragma once

#include <string>

#include "TBFramework/TBBase/Connection/IConnectionInterface.h"
#include "engine/core/Event.h"

namespace TB::Account::Core {

// The account module's entry in the framework's connection manager: the connect step registers
// it and tells through it whether the module is ready to go online or gives up, and asks for a
// connection-duration event. It never reports errors or asks for try-again popups. One for the
// process, made on first use. Main thread only.
class TBAccountConnectionInterface : public Base::IConnectionInterface {
public:
    static constexpr const char* ModuleKey = "TBAccount";

    static TBAccountConnectionInterface& Instance();

    engine::Event<IConnectionInterface*>& OnReadyToGoOnline() override { return _onReadyToGoOnline; }
    engine::Event<std::string>& OnConnectionErrorOccurred() override { return _onConnectionErrorOccurred; }
    engine::Event<IConnectionInterface*, Base::TryAgainConnectionPopupConfig>& OnTryAgainPopupRequested() override {
        return _onTryAgainPopupRequested;
    }
    engine::Event<IConnectionInterface*, std::string>& OnFailedToConnectOnline() override { return _onFailedToConnectOnline; }
    engine::Event<std::string>& OnConnectionDurationAfterBackendDataEventRequested() override {
        return _onConnectionDurationAfterBackendDataEventRequested;
    }
    std::string TargetModuleKey() const override { return ModuleKey; }
    std::string TypeName() const override { return "TB.Account.TBAccountConnectionInterface"; }

    void SendOnReadyToGoOnlineEvent() { _onReadyToGoOnline.Invoke(this); }
    void SendOnRequestToGoOfflineEvent(const std::string& reason) { _onFailedToConnectOnline.Invoke(this, reason); }
    void SendOnConnectionDurationAfterBackendDataEventRequested(const std::string& eventName) {
        _onConnectionDurationAfterBackendDataEventRequested.Invoke(eventName);
    }

private:
    engine::Event<IConnectionInterface*> _onReadyToGoOnline;
    engine::Event<std::string> _onConnectionErrorOccurred;  // never raised
    engine::Event<IConnectionInterface*, Base::TryAgainConnectionPopupConfig> _onTryAgainPopupRequested;  // never raised
    engine::Event<IConnectionInterface*, std::string> _onFailedToConnectOnline;
    engine::Event<std::string> _onConnectionDurationAfterBackendDataEventRequested;
};

}  // namespace TB::Account::Core

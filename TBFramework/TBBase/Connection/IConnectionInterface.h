#pragma once

#include <string>

#include "TBFramework/TBBase/Connection/ConnectionPopupConfig.h"
#include "engine/core/Event.h"

namespace TB::Base {

// A service that takes part in settling the start-up connection state: it says when it is
// online, when it gives up, and may ask for try-again popups. Registered with the connection
// manager while the state is still pending. Main thread only.
class IConnectionInterface {
public:
    virtual ~IConnectionInterface() = default;

    // The service is online.
    virtual engine::Event<IConnectionInterface*>& OnReadyToGoOnline() = 0;
    // A non-final error worth reporting.
    virtual engine::Event<std::string>& OnConnectionErrorOccurred() = 0;
    virtual engine::Event<IConnectionInterface*, TryAgainConnectionPopupConfig>& OnTryAgainPopupRequested() = 0;
    // The service gives up, with the reason.
    virtual engine::Event<IConnectionInterface*, std::string>& OnFailedToConnectOnline() = 0;
    // Asks for an analytics event (by name) carrying the seconds since the backend data arrived.
    virtual engine::Event<std::string>& OnConnectionDurationAfterBackendDataEventRequested() = 0;
    // The module key: the requester id of its popups, and its name in log and analytics texts.
    virtual std::string TargetModuleKey() const = 0;
    // The full type name ("TB.Account.TBAccountConnectionInterface"), named by the state checks.
    virtual std::string TypeName() const = 0;
};

}  // namespace TB::Base

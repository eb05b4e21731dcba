#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/Facades/ITBBaseXiaomiProxy.h"

namespace TB::Xiaomi {

// The Xiaomi module's account bridge behind the framework's Xiaomi facade: it starts the Xiaomi
// account SDK of sdk::Backends with the app id and key of the build's settings
// (xiaomiInformationData) and passes the SDK's answers on as its events. Main thread only.
class TBBaseXiaomiProxy : public Base::ITBBaseXiaomiProxy {
public:
    TBBaseXiaomiProxy();
    ~TBBaseXiaomiProxy() override;

    engine::Event<>& OnStartSDKInitialize() override { return _onStartSDKInitialize; }
    engine::Event<bool, std::string>& OnSDKInitialized() override { return _onSDKInitialized; }
    engine::Event<std::string, bool>& OnAccountSignIn() override { return _onAccountSignIn; }

    void Initialize() override;
    void AccountSignIn() override;

private:
    engine::Event<> _onStartSDKInitialize;
    engine::Event<bool, std::string> _onSDKInitialized;
    engine::Event<std::string, bool> _onAccountSignIn;
    // Answers that arrive after this bridge is gone are dropped.
    std::shared_ptr<TBBaseXiaomiProxy*> _alive;
};

}  // namespace TB::Xiaomi

#pragma once

#include <string>

#include "TBFramework/TBBase/Facades/ITBBaseXiaomiProxy.h"

namespace TB::Xiaomi {

// The Xiaomi module behind the framework's Xiaomi facade: sign-in goes to the module, which
// raises the SDK's answers through Instance(). Main thread only.
class TBBaseXiaomiProxy : public Base::ITBBaseXiaomiProxy {
public:
    ~TBBaseXiaomiProxy() override;

    // The first proxy whose Initialize ran and that still exists; null before.
    static TBBaseXiaomiProxy* Instance();

    engine::Event<>& OnStartSDKInitialize() override { return _onStartSDKInitialize; }
    engine::Event<bool, std::string>& OnSDKInitialized() override { return _onSDKInitialized; }
    engine::Event<std::string, bool>& OnAccountSignIn() override { return _onAccountSignIn; }

    void Initialize() override;
    void AccountSignIn() override;

    void SendOnStartSDKInitializeEvent() { _onStartSDKInitialize.Invoke(); }
    void SendOnSDKInitializedEvent(bool isSuccess, const std::string& result) { _onSDKInitialized.Invoke(isSuccess, result); }
    void SendOnAccountSignInEvent(const std::string& data, bool isSuccess) { _onAccountSignIn.Invoke(data, isSuccess); }

private:
    engine::Event<> _onStartSDKInitialize;
    engine::Event<bool, std::string> _onSDKInitialized;
    engine::Event<std::string, bool> _onAccountSignIn;
};

}  // namespace TB::Xiaomi

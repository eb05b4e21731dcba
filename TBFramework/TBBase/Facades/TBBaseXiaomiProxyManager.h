#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/Facades/ITBBaseXiaomiProxy.h"
#include "engine/core/Event.h"

namespace TB::Base {

// The facade to the Xiaomi account bridge. Sign-in goes through only once the SDK has
// reported a successful start; without the module it never does and no event fires.
// Main thread only.
class TBBaseXiaomiProxyManager {
public:
    static constexpr const char* ClassName = "TBBaseXiaomiProxyManager";

    engine::Event<> OnStartSDKInitialize;
    engine::Event<bool, std::string> OnSDKInitialized;  // isSuccess, the SDK's answer
    engine::Event<std::string, bool> OnAccountSignIn;   // the SDK's answer, isSuccessful

    // True once the SDK reported a successful start; each report replaces it.
    static bool IsInitialized() { return _sdkInitialized; }

    static TBBaseXiaomiProxyManager& Instance();

    void Initialize();
    bool HasProxy() const { return _xiaomiProxy != nullptr; }

    void AccountSignIn();

private:
    void HandleOnStartSDKInitialize() { OnStartSDKInitialize.Invoke(); }
    void HandleOnSDKInitialized(bool isSuccess, std::string result) {
        _sdkInitialized = isSuccess;
        OnSDKInitialized.Invoke(isSuccess, result);
    }
    void HandleOnAccountSignIn(std::string result, bool isSuccessful) { OnAccountSignIn.Invoke(result, isSuccessful); }

    static bool _sdkInitialized;

    std::unique_ptr<ITBBaseXiaomiProxy> _xiaomiProxy;
    bool _isInitialized = false;
};

}  // namespace TB::Base

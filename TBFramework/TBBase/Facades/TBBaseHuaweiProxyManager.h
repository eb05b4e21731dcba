#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/Facades/ITBBaseHuaweiProxy.h"
#include "engine/core/Event.h"

namespace TB::Base {

// The facade to the Huawei account bridge. Its account commands go through only once the SDK
// has reported a successful start; without the module they never do and no event fires.
// Main thread only.
class TBBaseHuaweiProxyManager {
public:
    static constexpr const char* ClassName = "TBBaseHuaweiProxyManager";

    engine::Event<std::string, bool> OnAccountSignIn;   // the SDK's answer, isSuccessful
    engine::Event<std::string, bool> OnAccountSignOut;  // the SDK's answer, isSuccessful

    // True once the SDK reported a successful start; each report replaces it.
    static bool IsInitialized() { return _sdkInitialized; }

    static TBBaseHuaweiProxyManager& Instance();

    void Initialize();
    bool HasProxy() const { return _huaweiProxy != nullptr; }

    void AccountSignIn();
    void AccountSignOut();
    void AccountCancelSignIn();
    void RevokeAccountAccess();

private:
    bool CanForward() const { return _sdkInitialized && _huaweiProxy; }
    void HandleOnInitialized(bool isSuccessful) { _sdkInitialized = isSuccessful; }
    void HandleOnAccountSignIn(std::string result, bool isSuccessful) { OnAccountSignIn.Invoke(result, isSuccessful); }
    void HandleOnAccountSignOut(std::string result, bool isSuccessful) { OnAccountSignOut.Invoke(result, isSuccessful); }

    static bool _sdkInitialized;

    std::unique_ptr<ITBBaseHuaweiProxy> _huaweiProxy;
    bool _isInitialized = false;
};

}  // namespace TB::Base

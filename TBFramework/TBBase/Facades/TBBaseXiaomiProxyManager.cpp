#include "TBFramework/TBBase/Facades/TBBaseXiaomiProxyManager.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

bool TBBaseXiaomiProxyManager::_sdkInitialized = false;

TBBaseXiaomiProxyManager& TBBaseXiaomiProxyManager::Instance() {
    static const engine::StaticStateReset reset("TBBaseXiaomiProxyManager.IsInitialized", [] { _sdkInitialized = false; });
    return TBBaseSingleton<TBBaseXiaomiProxyManager>::Instance();
}

void TBBaseXiaomiProxyManager::Initialize() {
    if (_isInitialized) return;
    auto implementations = TBBaseReflectionHelper::CreateNamedInstances<ITBBaseXiaomiProxy>();
    if (!implementations.empty()) {
        _xiaomiProxy = std::move(implementations.front().instance);
        // Subscribed before the SDK starts, so a start that completes at once is seen.
        _xiaomiProxy->OnStartSDKInitialize().Add(engine::Bind(this, &TBBaseXiaomiProxyManager::HandleOnStartSDKInitialize));
        _xiaomiProxy->OnSDKInitialized().Add(engine::Bind(this, &TBBaseXiaomiProxyManager::HandleOnSDKInitialized));
        _xiaomiProxy->OnAccountSignIn().Add(engine::Bind(this, &TBBaseXiaomiProxyManager::HandleOnAccountSignIn));
        _xiaomiProxy->Initialize();
        TBLogger::Log(ClassName, "Selected Xiaomi Proxy: " + implementations.front().className);
    }
    _isInitialized = true;
}

void TBBaseXiaomiProxyManager::AccountSignIn() {
    if (_sdkInitialized && _xiaomiProxy) _xiaomiProxy->AccountSignIn();
}

}  // namespace TB::Base

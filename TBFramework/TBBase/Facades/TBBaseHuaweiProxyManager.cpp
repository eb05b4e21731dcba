#include "TBFramework/TBBase/Facades/TBBaseHuaweiProxyManager.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

bool TBBaseHuaweiProxyManager::_sdkInitialized = false;

TBBaseHuaweiProxyManager& TBBaseHuaweiProxyManager::Instance() {
    static const engine::StaticStateReset reset("TBBaseHuaweiProxyManager.IsInitialized", [] { _sdkInitialized = false; });
    return TBBaseSingleton<TBBaseHuaweiProxyManager>::Instance();
}

void TBBaseHuaweiProxyManager::Initialize() {
    if (_isInitialized) return;
    auto implementations = TBBaseReflectionHelper::CreateNamedInstances<ITBBaseHuaweiProxy>();
    if (!implementations.empty()) {
        _huaweiProxy = std::move(implementations.front().instance);
        // Subscribed before the SDK starts, so a start that completes at once is seen.
        _huaweiProxy->OnInitialized().Add(engine::Bind(this, &TBBaseHuaweiProxyManager::HandleOnInitialized));
        _huaweiProxy->OnAccountSignIn().Add(engine::Bind(this, &TBBaseHuaweiProxyManager::HandleOnAccountSignIn));
        _huaweiProxy->OnAccountSignOut().Add(engine::Bind(this, &TBBaseHuaweiProxyManager::HandleOnAccountSignOut));
        _huaweiProxy->Initialize();
        TBLogger::Log(ClassName, "Selected Huawei Proxy: " + implementations.front().className);
    }
    _isInitialized = true;
}

void TBBaseHuaweiProxyManager::AccountSignIn() {
    if (CanForward()) _huaweiProxy->AccountSignIn();
}
void TBBaseHuaweiProxyManager::AccountSignOut() {
    if (CanForward()) _huaweiProxy->AccountSignOut();
}
void TBBaseHuaweiProxyManager::AccountCancelSignIn() {
    if (CanForward()) _huaweiProxy->AccountCancelSignIn();
}
void TBBaseHuaweiProxyManager::RevokeAccountAccess() {
    if (CanForward()) _huaweiProxy->RevokeAccountAccess();
}

}  // namespace TB::Base

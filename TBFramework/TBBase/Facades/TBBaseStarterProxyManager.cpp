#include "TBFramework/TBBase/Facades/TBBaseStarterProxyManager.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Base {

TBBaseStarterProxyManager& TBBaseStarterProxyManager::Instance() { return TBBaseSingleton<TBBaseStarterProxyManager>::Instance(); }

void TBBaseStarterProxyManager::Initialize() {
    if (_isInitialized) return;
    auto implementations = TBBaseReflectionHelper::CreateNamedInstances<IStarterProxy>();
    if (!implementations.empty()) {
        _starterProxy = std::move(implementations.front().instance);
        TBLogger::Log(ClassName, "Selected Starter Proxy: " + implementations.front().className);
        _starterProxy->OnIntroComplete().Add(engine::Bind(this, &TBBaseStarterProxyManager::HandleOnIntroComplete));
        _starterProxy->OnReleaseStart().Add(engine::Bind(this, &TBBaseStarterProxyManager::HandleOnReleaseStart));
        _starterProxy->Initialize();
    }
    _isInitialized = true;
}

bool TBBaseStarterProxyManager::IsShowingIntro() { return _starterProxy && _starterProxy->IsShowingIntro(); }

}  // namespace TB::Base

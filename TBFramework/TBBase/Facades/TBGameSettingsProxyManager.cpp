#include "TBFramework/TBBase/Facades/TBGameSettingsProxyManager.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Base {

TBGameSettingsProxyManager& TBGameSettingsProxyManager::Instance() { return TBBaseSingleton<TBGameSettingsProxyManager>::Instance(); }

void TBGameSettingsProxyManager::Initialize() {
    if (_isInitialized) return;
    auto implementations = TBBaseReflectionHelper::CreateNamedInstances<ITBGameSettingsProxy>();
    if (!implementations.empty()) {
        _proxy = std::move(implementations.front().instance);
        _proxy->OnSettingChanged().Add(engine::Bind(this, &TBGameSettingsProxyManager::HandleOnSettingChanged));
        TBLogger::Log(ClassName, "Selected settings proxy: " + implementations.front().className);
    }
    if (implementations.size() > 1) {
        TBLogger::LogError(ClassName, "More than 1 ITBGameSettingsProxy exists.");
        for (size_t i = 1; i < implementations.size(); ++i) implementations[i].instance->Dispose();
    }
    _isInitialized = true;
}

bool TBGameSettingsProxyManager::GetSettingState(TBGameSettingsProxySetting setting) {
    return _proxy && _proxy->GetSettingState(setting);
}

}  // namespace TB::Base

#include "TBFramework/TBBase/Modules/TBBaseModuleAutoInitializationConfig.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Resources.h"

namespace TB::Base {

TBBaseModuleAutoInitializationConfig TBBaseModuleAutoInitializationConfig::Load() {
    TBBaseModuleAutoInitializationConfig config;
    auto asset = engine::Resources::LoadText(DataPathInResources);
    if (!asset) return config;
    std::string error;
    if (!engine::Json::FromJson(asset->text(), config, &error)) {
        TBLogger::LogError("TBBaseModuleAutoInitializationConfig",
                           std::string(DataPathInResources) + " is unreadable (" + error + "); using the default scenes.");
        return TBBaseModuleAutoInitializationConfig{};
    }
    return config;
}

}  // namespace TB::Base

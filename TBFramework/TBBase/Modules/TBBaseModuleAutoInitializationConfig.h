#pragma once

#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::Base {

// The scenes in which modules may initialise; read from the resource folder "TBBase".
struct TBBaseModuleAutoInitializationConfig {
    static constexpr const char* DataPathInResources = "TBBase/TBBaseModuleAutoInitializationConfig";
    std::vector<std::string> scenesForInitializingModules{"TBStarter", "OBBloader"};

    // The configuration from the resources, or the default when it is missing or unreadable.
    static TBBaseModuleAutoInitializationConfig Load();
};
ENGINE_JSON_RECORD(TBBaseModuleAutoInitializationConfig, scenesForInitializingModules)

}  // namespace TB::Base

#pragma once

#include <string>

#include "engine/core/AsyncOperation.h"

namespace TBCommon {

// Scene loads by name for the touch kit's scene loader.
class EngineLoader {
public:
    // In place of the loaded scenes.
    static void LoadLevel(const std::string& sceneName);
    // Beside them.
    static void LoadLevelAdditive(const std::string& sceneName);
    static engine::AsyncOperation LoadLevelAsync(const std::string& sceneName);
    static engine::AsyncOperation LoadLevelAdditiveAsync(const std::string& sceneName);
};

}  // namespace TBCommon

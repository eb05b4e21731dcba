#pragma once

#include <string>

#include "engine/core/AsyncOperation.h"

namespace TBCommon {

// The kit's scene-load wrapper over the engine's scene manager.
class EngineLoader {
public:
    // In place of all scenes, completing between frames.
    static void LoadLevel(const std::string& sceneName);
    static engine::AsyncOperation LoadLevelAsync(const std::string& sceneName);
    // On top of the current scenes.
    static void LoadLevelAdditive(const std::string& sceneName);
    static engine::AsyncOperation LoadLevelAdditiveAsync(const std::string& sceneName);
};

}  // namespace TBCommon

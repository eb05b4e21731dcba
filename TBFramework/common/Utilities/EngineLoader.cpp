/*
 * Passes the scene name straight to the engine's scene manager, choosing Single or Additive mode
 * and the plain or asynchronous call. No state is kept, and the asynchronous pair hand the
 * engine's operation back to the caller.
 */
#include "TBFramework/common/Utilities/EngineLoader.h"

#include "engine/core/SceneManager.h"

namespace TBCommon {

void EngineLoader::LoadLevel(const std::string& sceneName) {
    engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Single);
}

void EngineLoader::LoadLevelAdditive(const std::string& sceneName) {
    engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Additive);
}

engine::AsyncOperation EngineLoader::LoadLevelAsync(const std::string& sceneName) {
    return engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
}

engine::AsyncOperation EngineLoader::LoadLevelAdditiveAsync(const std::string& sceneName) {
    return engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
}

}  // namespace TBCommon

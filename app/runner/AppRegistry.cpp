#include "app/runner/AppRegistry.h"

#include "engine/SceneManager.h"

namespace TB::QL {

void AppRegistry::RegisterScenes() {
    // The first scene of every build; it stays empty until the start module fills it.
    engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
}

void AppRegistry::RegisterStartupHooks() {}

}  // namespace TB::QL

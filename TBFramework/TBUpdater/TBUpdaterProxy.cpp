/*
 * Puts a TBUpdater on an object that outlives scene changes, unless one is already initialized,
 * then runs the base proxy's Initialize.
 */
#include "TBFramework/TBUpdater/TBUpdaterProxy.h"

#include "TBFramework/TBUpdater/TBUpdater.h"
#include "engine/core/GameObject.h"

namespace TB::Updater {

TBUpdaterProxy::TBUpdaterProxy() : TBBaseImmediateModuleProxy(ModuleKey) {}

void TBUpdaterProxy::Initialize() {
    if (!TBUpdater::IsInitialized()) {
        // The native alert sends its answer to this object name, so the two must agree.
        auto* go = engine::GameObject::Create("TBUpdater");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<TBUpdater>()->Initialize();
    }
    TBBaseImmediateModuleProxy::Initialize();
}

}  // namespace TB::Updater

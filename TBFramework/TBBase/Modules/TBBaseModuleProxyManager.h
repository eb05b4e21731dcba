#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "TBFramework/TBBase/Modules/TBBaseModuleAutoInitializationConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace TB::Base {

struct TBBaseRuntimeCoreData;

enum class ModuleProxyManagerState {
    PendingModuleInitialization = 0,
    ModulesInitializationInProgress = 1,
    ModulesInitialized = 2,
};

// Decides which modules exist in this run and in which order, initialises them once a
// configured start scene is active, launches them when the app hands over, and arbitrates
// which module may cover the screen.
class TBBaseModuleProxyManager {
public:
    static constexpr const char* ClassName = "<color=orange>TBBaseModuleProxyManager</color>";
    static const std::vector<std::string>& ModulePriorityList();

    engine::Event<> OnAllModulesInitialized;
    engine::Event<> OnAllModulesLaunched;
    engine::Event<std::string, bool> OnModuleOnScreen;

    explicit TBBaseModuleProxyManager(const TBBaseRuntimeCoreData& runtimeCoreData);
    ~TBBaseModuleProxyManager();
    TBBaseModuleProxyManager(const TBBaseModuleProxyManager&) = delete;
    TBBaseModuleProxyManager& operator=(const TBBaseModuleProxyManager&) = delete;

    void TryInitializeModules();
    void LaunchEnabledModules();
    void ExcludeModulesByName(const std::vector<std::string>& keys);

    bool IsAnyModuleOnScreen();
    bool GetModuleOnScreen(ITBBaseModuleProxy*& proxy);
    bool GetModuleByKey(const std::string& key, ITBBaseModuleProxy*& proxy);
    bool LogCurrentModuleOnScreen();
    void Dispose();

    ModuleProxyManagerState State() const { return _moduleProxyManagerState; }
    std::vector<std::string> ModuleKeys() const;

private:
    void InstantiateEnabledModuleAndGameProxies(const TBBaseRuntimeCoreData& runtimeCoreData);
    bool TryInitializeModulesInScene(const std::string& sceneName);
    void HandleOnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void InitializeEnabledModules();
    void HandleOnModuleInitialized(const std::string& key);
    void HandleOnAllModulesInitialized();
    void HandleOnModuleLaunched(const std::string& key);
    void RemoveModuleFromPendingList(const std::string& key, const std::function<void()>& completion);
    void HandleOnModuleScreenRequest(const std::string& key);
    void HandleOnModuleOnScreenEvent(const std::string& key, bool isOnScreen);
    void ListenToSceneLoads(bool listen);

    std::vector<std::unique_ptr<ITBBaseModuleProxy>> _moduleProxies;
    std::vector<ITBBaseModuleProxy*> _moduleProxiesInBackground;
    std::vector<std::string> _pendingModulesKeys;
    TBBaseModuleAutoInitializationConfig _moduleAutoInitializationConfig;
    ModuleProxyManagerState _moduleProxyManagerState = ModuleProxyManagerState::PendingModuleInitialization;
    bool _isLaunchModulesPending = false;
    engine::Delegate<void(engine::Scene, engine::LoadSceneMode)> _sceneLoadedHandler;
    bool _listeningToSceneLoads = false;
    bool _disposed = false;
};

}  // namespace TB::Base

#include "TBFramework/TBBase/Modules/TBBaseModuleProxyManager.h"

#include <algorithm>
#include <climits>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Modules/TBBaseGameProxy.h"
#include "TBFramework/TBBase/Modules/TBBaseModuleProxyTracker.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace TB::Base {

using namespace EventAggregator;

namespace {
bool IsGameProxy(ITBBaseModuleProxy* proxy) { return dynamic_cast<TBBaseGameProxy*>(proxy) != nullptr; }
}  // namespace

const std::vector<std::string>& TBBaseModuleProxyManager::ModulePriorityList() {
    static const std::vector<std::string> list{"TBMyCenter", "TBAnalytics"};
    return list;
}

TBBaseModuleProxyManager::TBBaseModuleProxyManager(const TBBaseRuntimeCoreData& runtimeCoreData) {
    _moduleAutoInitializationConfig = TBBaseModuleAutoInitializationConfig::Load();
    TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
        engine::Bind(this, &TBBaseModuleProxyManager::HandleOnModuleInitialized));
    TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Subscribe(
        engine::Bind(this, &TBBaseModuleProxyManager::HandleOnModuleLaunched));
    TBBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().Subscribe(
        engine::Bind(this, &TBBaseModuleProxyManager::HandleOnModuleScreenRequest));
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Subscribe(
        engine::Bind(this, &TBBaseModuleProxyManager::HandleOnModuleOnScreenEvent));
    _sceneLoadedHandler = engine::Bind(this, &TBBaseModuleProxyManager::HandleOnSceneLoaded);
    InstantiateEnabledModuleAndGameProxies(runtimeCoreData);
}

TBBaseModuleProxyManager::~TBBaseModuleProxyManager() { Dispose(); }

void TBBaseModuleProxyManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    ListenToSceneLoads(false);
    TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Unsubscribe(
        engine::Bind(this, &TBBaseModuleProxyManager::HandleOnModuleInitialized));
    TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Unsubscribe(
        engine::Bind(this, &TBBaseModuleProxyManager::HandleOnModuleLaunched));
    TBBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().Unsubscribe(
        engine::Bind(this, &TBBaseModuleProxyManager::HandleOnModuleScreenRequest));
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Unsubscribe(
        engine::Bind(this, &TBBaseModuleProxyManager::HandleOnModuleOnScreenEvent));
}

void TBBaseModuleProxyManager::ListenToSceneLoads(bool listen) {
    if (listen == _listeningToSceneLoads || !engine::Runtime::Current()) return;
    _listeningToSceneLoads = listen;
    if (listen) {
        engine::SceneManager::sceneLoaded().Add(_sceneLoadedHandler);
    } else {
        engine::SceneManager::sceneLoaded().Remove(_sceneLoadedHandler);
    }
}

void TBBaseModuleProxyManager::InstantiateEnabledModuleAndGameProxies(const TBBaseRuntimeCoreData& runtimeCoreData) {
    std::vector<std::string> enabledKeys;
    for (const auto* record : runtimeCoreData.GetModuleInformationData()) {
        if (!record->enabled) continue;
        const std::string key = record->ModuleKey();
        if (std::find(enabledKeys.begin(), enabledKeys.end(), key) == enabledKeys.end()) enabledKeys.push_back(key);
    }

    auto instances = TBBaseReflectionHelper::CreateInstance<ITBBaseModuleProxy>();
    // Backwards, so that of two proxies with one key the later in registry order stays.
    std::vector<bool> keep(instances.size(), false);
    for (size_t i = instances.size(); i-- > 0;) {
        auto* proxy = instances[i].get();
        const std::string key = proxy->GetModuleKey();
        auto enabled = std::find(enabledKeys.begin(), enabledKeys.end(), key);
        if (enabled != enabledKeys.end()) {
            enabledKeys.erase(enabled);
            keep[i] = true;
            TBLogger::Log(ClassName, "Module proxy " + key + " instantiated properly.");
        } else if (IsGameProxy(proxy)) {
            keep[i] = true;
            TBLogger::Log(ClassName, "Instantiated game proxy " + key);
        } else {
            TBLogger::Log(ClassName, "Removing module proxy for " + key + ". Module is disabled or its key is duplicated.");
        }
    }
    for (size_t i = 0; i < instances.size(); ++i)
        if (keep[i]) _moduleProxies.push_back(std::move(instances[i]));

    auto priority = [](ITBBaseModuleProxy* proxy) {
        const auto& list = ModulePriorityList();
        auto it = std::find(list.begin(), list.end(), proxy->GetModuleKey());
        return it == list.end() ? INT_MAX : static_cast<int>(it - list.begin());
    };
    std::stable_sort(_moduleProxies.begin(), _moduleProxies.end(),
                     [&](const auto& a, const auto& b) { return priority(a.get()) < priority(b.get()); });
    std::stable_sort(_moduleProxies.begin(), _moduleProxies.end(),
                     [](const auto& a, const auto& b) { return !IsGameProxy(a.get()) && IsGameProxy(b.get()); });
}

std::vector<std::string> TBBaseModuleProxyManager::ModuleKeys() const {
    std::vector<std::string> keys;
    for (const auto& proxy : _moduleProxies) keys.push_back(proxy->GetModuleKey());
    return keys;
}

void TBBaseModuleProxyManager::ExcludeModulesByName(const std::vector<std::string>& keys) {
    std::erase_if(_moduleProxies, [&keys](const std::unique_ptr<ITBBaseModuleProxy>& proxy) {
        return std::find(keys.begin(), keys.end(), proxy->GetModuleKey()) != keys.end();
    });
}

// --- Initialisation ----------------------------------------------------------------------------

void TBBaseModuleProxyManager::TryInitializeModules() {
    if (_moduleProxyManagerState != ModuleProxyManagerState::PendingModuleInitialization) return;
    const std::string active = engine::SceneManager::GetActiveScene().name();
    if (TryInitializeModulesInScene(active)) return;
    TBLogger::Log(ClassName, "Won't initialize modules in scene: " + active +
                                 ". Will wait for scene to change or for Launch modules to be called.");
    ListenToSceneLoads(true);
}

bool TBBaseModuleProxyManager::TryInitializeModulesInScene(const std::string& sceneName) {
    const auto& scenes = _moduleAutoInitializationConfig.scenesForInitializingModules;
    if (std::find(scenes.begin(), scenes.end(), sceneName) == scenes.end()) {
        TBLogger::Log(ClassName, "Can't modules in scene: " + sceneName);
        return false;
    }
    TBLogger::Log(ClassName, "Initializing modules in scene: " + sceneName);
    InitializeEnabledModules();
    return true;
}

void TBBaseModuleProxyManager::HandleOnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    if (_moduleProxyManagerState != ModuleProxyManagerState::PendingModuleInitialization) return;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        if (TryInitializeModulesInScene(engine::SceneManager::GetSceneAt(i).name())) return;
    }
}

void TBBaseModuleProxyManager::InitializeEnabledModules() {
    ListenToSceneLoads(false);
    _moduleProxyManagerState = ModuleProxyManagerState::ModulesInitializationInProgress;
    std::vector<ITBBaseModuleProxy*> modules;
    for (const auto& proxy : _moduleProxies) modules.push_back(proxy.get());
    TBBaseModuleProxyTracker::Instance()->TryStartTrackingModuleInitialization(modules);
    if (modules.empty()) {
        HandleOnAllModulesInitialized();
        return;
    }
    _pendingModulesKeys.clear();
    for (auto* proxy : modules) _pendingModulesKeys.push_back(proxy->GetModuleKey());
    for (auto* proxy : modules) {
        TBLogger::Log(ClassName, "Initializing module with key " + proxy->GetModuleKey());
        proxy->Initialize();
    }
}

void TBBaseModuleProxyManager::HandleOnModuleInitialized(const std::string& key) {
    TBLogger::Log(ClassName, "Initialized module with key " + key);
    RemoveModuleFromPendingList(key, [this] { HandleOnAllModulesInitialized(); });
}

void TBBaseModuleProxyManager::HandleOnAllModulesInitialized() {
    TBLogger::Log(ClassName, "Initialized all modules.");
    _moduleProxyManagerState = ModuleProxyManagerState::ModulesInitialized;
    OnAllModulesInitialized.Invoke();
    if (_isLaunchModulesPending) {
        _isLaunchModulesPending = false;
        LaunchEnabledModules();
    }
}

void TBBaseModuleProxyManager::RemoveModuleFromPendingList(const std::string& key,
                                                           const std::function<void()>& completion) {
    auto it = std::find(_pendingModulesKeys.begin(), _pendingModulesKeys.end(), key);
    if (it != _pendingModulesKeys.end()) _pendingModulesKeys.erase(it);
    if (!_pendingModulesKeys.empty()) {
        if (TBLogger::IsEnabled()) {
            std::string text = "Waiting for following modules.\n";
            for (const auto& pending : _pendingModulesKeys) text += "\t-> " + pending + "\n";
            TBLogger::Log(ClassName, text);
        }
        return;
    }
    TBLogger::Log(ClassName, "There are no more pending modules.");
    completion();
}

// --- Launch ------------------------------------------------------------------------------------

void TBBaseModuleProxyManager::LaunchEnabledModules() {
    switch (_moduleProxyManagerState) {
        case ModuleProxyManagerState::PendingModuleInitialization:
            TBLogger::Log(ClassName, "Will Initialize modules then launch. ");
            _isLaunchModulesPending = true;
            InitializeEnabledModules();
            return;
        case ModuleProxyManagerState::ModulesInitializationInProgress:
            _isLaunchModulesPending = true;
            return;
        case ModuleProxyManagerState::ModulesInitialized:
            break;
    }
    if (_moduleProxies.empty()) {
        TBLogger::Log(ClassName, "Could not find any enabled modules to initialize. Skipping the step. ");
        OnAllModulesLaunched.Invoke();
        return;
    }
    std::vector<ITBBaseModuleProxy*> modules;
    for (const auto& proxy : _moduleProxies) modules.push_back(proxy.get());
    _pendingModulesKeys.clear();
    for (auto* proxy : modules) _pendingModulesKeys.push_back(proxy->GetModuleKey());
    for (auto* proxy : modules) {
        TBLogger::Log(ClassName, "Loading module with key " + proxy->GetModuleKey());
        proxy->Launch();
    }
}

void TBBaseModuleProxyManager::HandleOnModuleLaunched(const std::string& key) {
    TBLogger::Log(ClassName, "Launched module with key " + key);
    RemoveModuleFromPendingList(key, [this] { OnAllModulesLaunched.Invoke(); });
}

// --- Screen arbitration --------------------------------------------------------------------------

bool TBBaseModuleProxyManager::IsAnyModuleOnScreen() {
    ITBBaseModuleProxy* proxy = nullptr;
    return GetModuleOnScreen(proxy);
}

bool TBBaseModuleProxyManager::GetModuleOnScreen(ITBBaseModuleProxy*& proxy) {
    proxy = nullptr;
    for (auto it = _moduleProxies.rbegin(); it != _moduleProxies.rend(); ++it) {
        if ((*it)->IsModuleOnScreen()) {
            proxy = it->get();
            return true;
        }
    }
    return false;
}

bool TBBaseModuleProxyManager::GetModuleByKey(const std::string& key, ITBBaseModuleProxy*& proxy) {
    proxy = nullptr;
    for (auto it = _moduleProxies.rbegin(); it != _moduleProxies.rend(); ++it) {
        if ((*it)->GetModuleKey() == key) {
            proxy = it->get();
            return true;
        }
    }
    return false;
}

bool TBBaseModuleProxyManager::LogCurrentModuleOnScreen() {
    ITBBaseModuleProxy* proxy = nullptr;
    if (!GetModuleOnScreen(proxy)) return false;
    TBLogger::Log(ClassName, "Module with key " + proxy->GetModuleKey() + " is on screen.");
    return true;
}

void TBBaseModuleProxyManager::HandleOnModuleScreenRequest(const std::string& key) {
    ITBBaseModuleProxy* onScreen = nullptr;
    if (GetModuleOnScreen(onScreen)) {
        if (!onScreen->TryMoveModuleToBackground()) {
            TBBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>().Publish(key);
            return;
        }
        _moduleProxiesInBackground.push_back(onScreen);
    }
    TBBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Publish(key);
}

void TBBaseModuleProxyManager::HandleOnModuleOnScreenEvent(const std::string& key, bool isOnScreen) {
    if (isOnScreen) {
        OnModuleOnScreen.Invoke(key, true);
        return;
    }
    ITBBaseModuleProxy* proxy = nullptr;
    if (GetModuleByKey(key, proxy) && proxy->IsModuleInTheBackground()) return;  // only pushed behind
    if (!_moduleProxiesInBackground.empty()) {
        while (!_moduleProxiesInBackground.empty()) {
            ITBBaseModuleProxy* next = _moduleProxiesInBackground.back();
            _moduleProxiesInBackground.pop_back();
            if (next->TryMoveModuleToScreen()) break;
        }
        return;
    }
    OnModuleOnScreen.Invoke(key, false);
}

}  // namespace TB::Base

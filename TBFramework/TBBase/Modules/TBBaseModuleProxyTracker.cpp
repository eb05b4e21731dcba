#include "TBFramework/TBBase/Modules/TBBaseModuleProxyTracker.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Modules/TBBaseGameProxy.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/text/Format.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

using namespace EventAggregator;

TBBaseModuleProxyTracker* TBBaseModuleProxyTracker::_instance = nullptr;

TBBaseModuleProxyTracker* TBBaseModuleProxyTracker::Instance() {
    static const engine::StaticStateReset reset("TBBaseModuleProxyTracker", [] { _instance = nullptr; });
    if (!_instance) {
        auto* go = engine::GameObject::Create(ClassName);
        _instance = go->AddComponent<TBBaseModuleProxyTracker>();
        engine::DontDestroyOnLoad(go);
    }
    return _instance;
}

void TBBaseModuleProxyTracker::TryStartTrackingModuleInitialization(const std::vector<ITBBaseModuleProxy*>& modules) {
    if (modules.empty()) {
        TBLogger::Log(ClassName, "No modules to track.");
        DestroyTracker();
        return;
    }
    for (auto* proxy : modules) {
        const std::string key = proxy->GetModuleKey();
        bool known = false;
        for (const auto& entry : _pendingModuleProxies) known = known || entry.first == key;
        if (!known) _pendingModuleProxies.emplace_back(key, proxy);
    }
    if (!_subscribed) {
        _subscribed = true;
        TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
            engine::Bind(this, &TBBaseModuleProxyTracker::HandleOnModuleInitialized));
    }
    TBLogger::Log(ClassName, engine::Format("Will start tracking modules initialization for {0} modules over {1} seconds.",
                                            static_cast<int>(_pendingModuleProxies.size()),
                                            ModuleProxyInitializationMaxTime));
    if (!_routine.IsRunning()) _routine = StartCoroutine(WaitForModules());
}

engine::Routine TBBaseModuleProxyTracker::WaitForModules() {
    co_await engine::WaitForSeconds(static_cast<float>(ModuleProxyInitializationMaxTime));
    ReportMissingModules();
}

void TBBaseModuleProxyTracker::HandleOnModuleInitialized(const std::string& key) {
    std::erase_if(_pendingModuleProxies, [&key](const auto& entry) { return entry.first == key; });
    if (_pendingModuleProxies.empty()) {
        TBLogger::Log(ClassName, "All modules initialized.");
        DestroyTracker();
    }
}

void TBBaseModuleProxyTracker::ReportMissingModules() {
    if (_pendingModuleProxies.empty()) return;
    std::string text = engine::Format("{0} failed to initialize within {1} seconds:\n",
                                      static_cast<int>(_pendingModuleProxies.size()), ModuleProxyInitializationMaxTime);
    bool framework = false;
    bool game = false;
    for (const auto& [key, proxy] : _pendingModuleProxies) {
        text += key + "\n";
        if (dynamic_cast<TBBaseGameProxy*>(proxy)) {
            game = true;
        } else {
            framework = true;
        }
    }
    TBLogger::Log(ClassName, text);
    const std::string proxyType = framework && game ? "FrameworkAndGame" : framework ? "Framework" : "Game";
    TB::Analytics::TBAnalytics::Instance().EngineAnalytics().LogEvent("TBBase_ModuleProxyInitializationFailed",
                                                                      {{"ProxyType", proxyType}});
    DestroyTracker();
}

void TBBaseModuleProxyTracker::DestroyTracker() {
    if (_destroying) return;
    _destroying = true;
    TBLogger::Log(ClassName, "Destroying.");
    if (_subscribed) {
        _subscribed = false;
        TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Unsubscribe(
            engine::Bind(this, &TBBaseModuleProxyTracker::HandleOnModuleInitialized));
    }
    StopAllCoroutines();
    if (_instance == this) _instance = nullptr;
    engine::Destroy(gameObject());
}

void TBBaseModuleProxyTracker::OnDestroy() {
    if (_subscribed) {
        _subscribed = false;
        TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Unsubscribe(
            engine::Bind(this, &TBBaseModuleProxyTracker::HandleOnModuleInitialized));
    }
    if (_instance == this) _instance = nullptr;
}

}  // namespace TB::Base

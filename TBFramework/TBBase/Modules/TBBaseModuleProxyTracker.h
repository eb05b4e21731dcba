#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "engine/core/GameObject.h"

namespace TB::Base {

// Watchdog of module initialisation: reports the modules that have not finished 5 s of game
// time after initialisation began. It only reports; start-up keeps waiting.
class TBBaseModuleProxyTracker : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBBaseModuleProxyTracker";
    static constexpr int ModuleProxyInitializationMaxTime = 5;

    static TBBaseModuleProxyTracker* Instance();
    static TBBaseModuleProxyTracker* Current() { return _instance; }
    void TryStartTrackingModuleInitialization(const std::vector<ITBBaseModuleProxy*>& modules);

protected:
    void OnDestroy() override;

private:
    engine::Routine WaitForModules();
    void HandleOnModuleInitialized(const std::string& key);
    void ReportMissingModules();
    void DestroyTracker();

    static TBBaseModuleProxyTracker* _instance;
    std::vector<std::pair<std::string, ITBBaseModuleProxy*>> _pendingModuleProxies;
    engine::Coroutine _routine;
    bool _subscribed = false;
    bool _destroying = false;
};

}  // namespace TB::Base

#pragma once

#include <functional>

#include "app/core/MainHubMenuType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace TB::QL::MainHub {

// A screen the hub hosts. The hub runs every module's Setup once while it initialises, then
// starts and stops them as the child moves between them; at most one is active at a time.
class MainHubModule : public engine::Behaviour {
public:
    virtual MainHubMenuType ModuleType() const = 0;
    // Run to its end while the hub initialises; `onRequireToClose` asks the hub to leave the module.
    virtual engine::Routine Setup(std::function<void()> onRequireToClose) = 0;
    // Called when the learner's game state changes.
    virtual void DoProgressUpdateLogic() {}

    // Tells the bus the menu opened before the module's own start runs.
    void StartModule(std::function<void(bool)> callback);
    // Tells the bus the menu closed before the module's own stop runs; the hub goes on only when
    // `finishCallback` comes.
    void StopModule(std::function<void()> finishCallback);

protected:
    virtual void DoStartLogic(std::function<void(bool)> callback) = 0;
    virtual void DoStopLogic(std::function<void()> finishCallback) = 0;
};

// The menu's name, as logs and the runner show it ("Main", "CharacterLibrary", …).
const char* ToString(MainHubMenuType type);

}  // namespace TB::QL::MainHub

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::WeChat {

// The WeChat module's hold on the frame loop: a hidden object kept across scene loads. Once the
// framework has launched, an update alert that comes pending while a WeChat session is active is
// shown at once. Coming back to the app (the end of a pause, as after a trip to WeChat) raises
// HandleOnApplicationPause, so the module can look for what WeChat left behind. Main thread only.
class TBWeChatRuntimeHelper : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "TBWeChatRuntimeHelper";

    // Makes the object and its helper.
    static TBWeChatRuntimeHelper* Create();

    // Waits for the framework's launch; without a framework root there is nothing to wait for.
    void Initialize();

    engine::Event<> HandleOnApplicationPause;

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void HandleOnUtilitiesAndModulesLaunched();
    void HandleOnAlertPending();
    void Unsubscribe();

    bool _waitsForLaunch = false;
    bool _listensToUpdater = false;
};

}  // namespace TB::WeChat

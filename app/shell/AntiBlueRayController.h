#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Core {

// The eye-shield filter: a yellow overlay above everything, on while the setting
// "QL_AntiBlueRayEnable" is on and the channel offers eye protection. Made from the resource
// "AntiBlueRayController" on first use and kept for the process. Main thread only.
class AntiBlueRayController : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "AntiBlueRayController";

    // Set on the template.
    engine::Ref<engine::GameObject> _yellowOverlay;

    static AntiBlueRayController* Instance();

    void ToggleEyeShieldSwitch(bool on);
    bool IsShieldOn() const;

    ~AntiBlueRayController() override;

protected:
    void OnDestroy() override;
};

}  // namespace TB::QL::Core

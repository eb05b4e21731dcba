#pragma once

#include "TBFramework/common/Input/TBRaycastHit.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Camera;
}

namespace TBCommon {

// Makes its object's camera one the raycaster looks through for touches (highest depth first).
// Registered when it starts and forgotten when it is destroyed; while disabled it is skipped.
class TBRaycastCamera : public engine::Behaviour {
public:
    float rayDistance = 1000.0f;
    int mask = -1;
    // Touches over UI do not go through this camera.
    bool blockedByUI = true;
    // Drawn in development tools only; the headless engine draws nothing.
    bool debugRay = true;
    engine::Color debugColor = engine::Color::white();
    TBRaycastMode raycastMode = TBRaycastMode::Raycast3D;

    engine::Camera* camera() const;

    ~TBRaycastCamera() override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace TBCommon

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace TBCommon {

// An editing aid that places content across the screen width while a scene is edited. The app
// always plays, so it switches itself off when it starts and changes nothing.
class ScreenAlign : public engine::Behaviour {
public:
    enum class Mode { RelativeToScreenSizeBased = 0, DistanceToEdgeBased = 1 };

    engine::Ref<engine::Camera> cameraToAlignTo;
    Mode mode = Mode::DistanceToEdgeBased;
    float oldScreenWidth = 1024.0f;
    float oldScreenHeight = 768.0f;
    float distanceFromLeftEdge = 0.5f;

protected:
    void Start() override { SetEnabled(false); }
};

}  // namespace TBCommon

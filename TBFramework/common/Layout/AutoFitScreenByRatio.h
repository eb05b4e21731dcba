#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace TBCommon {

// Puts a world object at the screen point (_widthRatio × W, _heightRatio × H) on start, keeping
// its own depth.
class AutoFitScreenByRatio : public engine::Behaviour {
public:
    float _widthRatio = 0.5f;
    float _heightRatio = 0.5f;
    engine::Ref<engine::Camera> targetCamera;

protected:
    void Start() override;
};

}  // namespace TBCommon

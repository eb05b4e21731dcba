#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace TBCommon {

// Stretches a unit quad over the camera view (ResetQuad) and grows one side of it so that a
// picture of a given size covers it without distortion (ScaleToFill), as camera previews and
// photos need.
class RenderQuadScaler : public engine::Behaviour {
public:
    // The quad covers the main camera's view from its left edge to x = rightBorderX, full height.
    void ResetQuad(float rightBorderX);
    // Keeps one side of the current scale and grows the other to the picture's aspect ratio.
    void ScaleToFill(float width, float height, bool verticallyMirrored);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace TBCommon

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Camera;
}

namespace TBCommon {

// Pins a world object to a viewport position (fractions of the screen) kept inside the safe
// area, whatever the aspect ratio; on very wide screens positions are pulled toward the centre as
// if the screen were only MaxWidthRatio times as wide as high. Repositions when created and at
// every change of the screen's size.
class AutoFitScreen : public engine::Behaviour {
public:
    static constexpr float MaxWidthRatio = 2.165f;

    engine::Vector2 viewPosition{0.5f, 0.5f};
    engine::Ref<engine::Camera> overrideCamera;
    bool _ignoreSafeArea = false;
    engine::ui::UIEvent<> _onUpdatePositionFinish;
    // Follows the camera's moves since the object was created.
    bool keepInOriginalPosition = false;

    void UpdatePosition();
    // Makes the camera the override camera, finds the camera again and repositions.
    void UpdatePosition(engine::Camera* camera);

    // The viewport point a view position lands on, for a W x H screen with this safe area.
    static engine::Vector2 FittedViewportPoint(engine::Vector2 viewPosition, const engine::Rect& region, int width,
                                               int height);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindCamera();
    void HandleOnScreenSizeChanged() { UpdatePosition(); }

    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _cameraOriginalPosition;
};

}  // namespace TBCommon

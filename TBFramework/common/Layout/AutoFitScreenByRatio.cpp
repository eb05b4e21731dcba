/*
 * Converts a fraction of the screen into a world position once, in Start, and moves the object
 * there in x and y.
 */
#include "TBFramework/common/Layout/AutoFitScreenByRatio.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace TBCommon {

void AutoFitScreenByRatio::Start() {
    engine::Camera* camera = targetCamera ? targetCamera.get() : engine::Camera::main();
    if (!camera) return;
    // Ratios of 0.25 and 0.5 on a 1920 x 1080 screen give the pixel (480, 540).
    const engine::Vector3 screenPoint(_widthRatio * static_cast<float>(engine::Screen::width()),
                                      _heightRatio * static_cast<float>(engine::Screen::height()), 0.0f);
    const engine::Vector3 point = camera->ScreenToWorldPoint(screenPoint);
    transform()->SetPosition(engine::Vector3(point.x, point.y, transform()->position().z));
}

}  // namespace TBCommon

/*
 * Sizes a quad in two steps: ResetQuad fits it to the view up to a right border, and ScaleToFill
 * then enlarges one side to match a picture's shape. The second step starts from whatever scale
 * the quad has, so the order matters and repeated calls build on each other.
 */
#include "TBFramework/common/Layout/RenderQuadScaler.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Renderer.h"

namespace TBCommon {

void RenderQuadScaler::Awake() { _renderer = GetComponent<engine::Renderer>(); }

void RenderQuadScaler::ResetQuad(float rightBorderX) {
    _mainCamera = engine::Camera::main();
    engine::Camera* camera = _mainCamera.get();
    if (!camera) {
        engine::Debug::LogError("RenderQuadScaler: there is no main camera; the quad stays as it is.");
        return;
    }
    const engine::Vector3 lowerLeft = camera->ScreenToWorldPoint(engine::Vector3::zero());
    const float topY = camera
                           ->ScreenToWorldPoint(engine::Vector3(static_cast<float>(engine::Screen::width()),
                                                                static_cast<float>(engine::Screen::height()), 0.0f))
                           .y;
    // A unit quad grows evenly about its centre, so the midpoint becomes the position and the
    // extent the scale: from x = -4 to 2 the centre is -1 and the width 6.
    transform()->SetPosition(engine::Vector3((lowerLeft.x + rightBorderX) / 2.0f, (lowerLeft.y + topY) / 2.0f, 0.0f));
    transform()->SetLocalScale(engine::Vector3(rightBorderX - lowerLeft.x, topY - lowerLeft.y, 1.0f));
    transform()->SetRotation(engine::Quaternion::identity());
}

void RenderQuadScaler::ScaleToFill(float width, float height, bool verticallyMirrored) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative sizes.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        engine::Debug::LogError("RenderQuadScaler: a picture of " + std::to_string(width) + " x " +
                                std::to_string(height) + " has no shape to fill; the quad stays as it is.");
        return;
    }
    const engine::Vector3 scale = transform()->localScale();
    const float sx = scale.x;
    const float sy = scale.y < 0.0f ? -scale.y : scale.y;  // a mirrored quad keeps its size
    // Neither side shrinks. For a 4 x 3 quad, a 1920 x 1080 picture keeps the height and widens to
    // 5.33, while a 1080 x 1920 one keeps the width and grows to 7.11 high.
    engine::Vector3 filled = width / height > sx / sy ? engine::Vector3(sy * width / height, sy, 1.0f)
                                                      : engine::Vector3(sx, sx * height / width, 1.0f);
    // A negative y scale flips the picture; the size taken above is positive, so repeated mirrored
    // calls do not toggle it.
    if (verticallyMirrored) filled.y = -filled.y;
    transform()->SetLocalScale(filled);
}

}  // namespace TBCommon

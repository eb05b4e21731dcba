/*
 * Places an object at a viewport point that is first limited to the allowed screen region and then
 * narrowed on very wide screens. Awake finds the camera, positions the object and subscribes to
 * the screen event, whose handler repeats the positioning; OnDestroy unsubscribes. The camera and
 * its position at the time it was found are shared by these steps.
 */
#include "TBFramework/common/Layout/AutoFitScreen.h"

#include <algorithm>

#include "TBFramework/common/Events/MonoEventHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace TBCommon {

using TB::QL::Utils::MonoEventHelper;

engine::Vector2 AutoFitScreen::FittedViewportPoint(engine::Vector2 viewPosition, const engine::Rect& region, int width,
                                                   int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Without a real screen size the divisions below have no meaning, so the point comes back
    // unchanged.
    if (w <= 0.0f || h <= 0.0f) return viewPosition;
    // std::clamp needs lo <= hi; a degenerate region pins the point to its lower edge.
    auto clamp = [](float value, float low, float high) { return std::max(low, std::min(value, high)); };
    float vx = clamp(viewPosition.x, region.x / w, region.xMax() / w);
    const float vy = clamp(viewPosition.y, region.y / h, region.yMax() / h);
    const float ratio = w / h;
    // Scales the distance from the centre after the clamp. On a 2600 x 1000 screen the ratio is
    // 2.6, so x = 0.9 becomes 0.4 * 2.165 / 2.6 + 0.5, about 0.833.
    if (w > h && ratio > MaxWidthRatio) vx = (vx - 0.5f) * MaxWidthRatio / ratio + 0.5f;
    return {vx, vy};
}

void AutoFitScreen::Awake() {
    // Must come before UpdatePosition, which uses the stored camera and does not search for one.
    FindCamera();
    UpdatePosition();
    MonoEventHelper::OnScreenOrientationChanged.Add(engine::Bind(this, &AutoFitScreen::HandleOnScreenSizeChanged));
}

void AutoFitScreen::OnDestroy() {
    // Binds the same object and method as Awake, so that the removal names the handler added
    // there.
    MonoEventHelper::OnScreenOrientationChanged.Remove(engine::Bind(this, &AutoFitScreen::HandleOnScreenSizeChanged));
}

void AutoFitScreen::FindCamera() {
    _camera = overrideCamera ? overrideCamera.get() : engine::Camera::main();
    // Each search also renews the reference position, so camera movement is counted from the
    // latest search.
    if (_camera) _cameraOriginalPosition = _camera->transform()->position();
}

void AutoFitScreen::UpdatePosition(engine::Camera* camera) {
    // Passing null clears the override, and FindCamera then falls back to the main camera.
    overrideCamera = camera;
    FindCamera();
    UpdatePosition();
}

void AutoFitScreen::UpdatePosition() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const engine::Rect region = _ignoreSafeArea ? engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height))
                                                : engine::Screen::safeArea();
    const engine::Vector2 viewport = FittedViewportPoint(viewPosition, region, width, height);
    if (engine::Camera* camera = _camera.get()) {
        const auto* cameraTransform = camera->transform();
        // The object's z in camera space is its present depth, which the conversion back to world
        // space keeps.
        const float depth = cameraTransform->InverseTransformPoint(transform()->position()).z;
        engine::Vector3 point = camera->ViewportToWorldPoint(engine::Vector3(viewport.x, viewport.y, depth));
        // Takes the camera's own displacement out: if it moved 2 to the right, a point at x = 7
        // becomes 5.
        if (keepInOriginalPosition) point -= cameraTransform->position() - _cameraOriginalPosition;
        transform()->SetPosition(point);
    }
    // Fires even when there was no camera and the object did not move.
    _onUpdatePositionFinish.Invoke();
}

}  // namespace TBCommon

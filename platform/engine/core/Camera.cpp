/*
 * Tracks the enabled cameras and converts points between world, viewport and screen space.
 * World-to-screen conversions and their reverse are chained through viewport space, and both
 * directions take the aspect ratio from the clamped pixel rectangle. Drawing is left to one hook
 * shared by all cameras.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::function<void(Camera&)>& RenderHook() {
    static std::function<void(Camera&)> hook;
    return hook;
}

// Cameras unregister themselves as they go; this only matters for a world torn down mid-test.
const StaticStateReset reset("engine::Camera", [] {
    EnabledCameras().clear();
    RenderHook() = nullptr;
});

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return EnabledCameras(); }

void Camera::Render() {
    if (RenderHook()) RenderHook()(*this);
}

void Camera::SetRenderHook(std::function<void(Camera&)> hook) { RenderHook() = std::move(hook); }

// Repeats OnDisable's removal, so the list keeps no dangling pointer if the camera dies without
// that callback.
Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    // The check prevents duplicates. A camera that is disabled and enabled again moves to the end,
    // which can change what main returns.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Clamps the edges, not the size: x 0.5 with width 1 ends at 1, so an 800-pixel screen gives
    // pixels 400 to 800.
    const float xMin = std::clamp(_rect.xMin(), 0.0f, 1.0f), xMax = std::clamp(_rect.xMax(), 0.0f, 1.0f);
    const float yMin = std::clamp(_rect.yMin(), 0.0f, 1.0f), yMax = std::clamp(_rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(xMin * w, yMin * h, xMax * w, yMax * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // An empty viewport reports 1, avoiding a division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Vector3 Camera::ViewportToCameraSpace(const Vector3& position) const {
    // Perspective views widen with distance: at 60 degrees and z 10 the half height is about 5.77.
    // Orthographic views ignore z.
    const float halfHeight =
        _orthographic ? _orthographicSize : position.z * std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * aspect();
    // Fractions 0 to 1 become -1 to 1 around the view's centre, so 0.5 lands on the axis.
    return {(position.x * 2.0f - 1.0f) * halfWidth, (position.y * 2.0f - 1.0f) * halfHeight, position.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraSpace(position));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 local = worldToCameraMatrix().MultiplyPoint3x4(position);
    float halfHeight = _orthographicSize;
    if (!_orthographic) {
        // Behind or on the camera there is no projection; report the point as if just in front.
        const float depth = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
        halfHeight = depth * std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    const float halfWidth = halfHeight * aspect();
    const float x = halfWidth != 0.0f ? local.x / halfWidth : 0.0f;
    const float y = halfHeight != 0.0f ? local.y / halfHeight : 0.0f;
    // Undoes that mapping: -1 gives 0 and 1 gives 1. Nothing is clamped, so points outside the
    // view fall outside 0 to 1, and a negative z marks a point behind the camera.
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    // Measured from the viewport's own corner: with pixels 400 to 800, screen x 600 gives 0.5.
    const float x = pixels.width > 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height > 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    if (_orthographic) {
        // Orthographic rays are parallel, so the point shifts the origin and the direction stays
        // forward. The incoming z is ignored in both modes.
        const Vector3 origin = ViewportToCameraSpace(Vector3(position.x, position.y, _nearClipPlane));
        return Ray(toWorld.MultiplyPoint3x4(origin), toWorld.MultiplyVector(Vector3::forward()));
    }
    // Any positive distance gives the same line; at 1 the viewport centre yields (0, 0, 1),
    // straight ahead.
    const Vector3 through = ViewportToCameraSpace(Vector3(position.x, position.y, 1.0f));
    // The camera-space origin maps to the camera's position, while MultiplyVector leaves
    // translation out of the direction.
    return Ray(toWorld.MultiplyPoint3x4(Vector3::zero()), toWorld.MultiplyVector(through));
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace engine

/*
 * Converts between screen points and a rect's plane. The screen point becomes a world ray,
 * RayToLocalPlane carries that ray into the rect's local space and cuts it with z = 0, and the
 * world point and containment queries build on that local hit. A null camera is a valid input
 * throughout and selects screen space.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Camera.h"

namespace engine::ui {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    if (!rect) return false;
    float distance = 0.0f;
    // Without a camera, hits behind the ray's start count too, since that start at z = -100 is no
    // viewpoint and a rect may lie before it.
    return RayToLocalPlane(rect->worldToLocalMatrix(), ScreenPointToRay(camera, screenPoint), camera != nullptr,
                           localPoint, distance);
}

bool RectTransformUtility::RayToLocalPlane(const Matrix4x4& worldToLocal, const Ray& ray, bool inFrontOnly,
                                           Vector2& localPoint, float& distance) {
    // Both outputs stay untouched on failure. The local direction is not normalized, so `t`
    // remains a multiple of the world ray's direction.
    const Vector3 origin = worldToLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = worldToLocal.MultiplyVector(ray.direction);
    // Measured against the direction's length, so the rect's overall scale doesn't sway the test;
    // it also keeps the division below away from zero.
    if (std::fabs(direction.z) < 1e-6f * direction.magnitude()) return false;
    // A local origin at z = -100 with direction z = 1 gives t = 100.
    const float t = -origin.z / direction.z;
    if (inFrontOnly && t < 0.0f) return false;
    localPoint = Vector2(origin.x + direction.x * t, origin.y + direction.y * t);
    distance = t;
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Vector2 local;
    worldPoint = Vector3::zero();
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    worldPoint = rect->TransformPoint(Vector3(local));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // A failed conversion leaves `local` at zero, the pivot, which may well lie inside the rect,
    // so the result has to be checked before Contains.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

}  // namespace engine::ui

#pragma once

#include "engine/core/RectTransform.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// Screen points against rect transforms. `camera` is the camera the rect is seen through
// (an event's press or enter camera); none means screen space, where world units are pixels.
class RectTransformUtility {
public:
    // Where the view ray through the point meets the rect's plane, in the rect's local space
    // (the pivot is the origin); false when the ray runs along the plane or meets it behind
    // the camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // Inside the rect (minimum edges in, maximum edges out).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // Where a world ray meets the z = 0 plane of a space (given by its world-to-local matrix),
    // in that space, and how far along the ray; false when it runs along the plane, or, with
    // `inFrontOnly`, meets it behind its origin.
    static bool RayToLocalPlane(const Matrix4x4& worldToLocal, const Ray& ray, bool inFrontOnly, Vector2& localPoint,
                                float& distance);
};

}  // namespace engine::ui

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"

// A width × height rectangle centred on its object in the object's local x-y plane, facing
// along the object's forward axis: the drag areas ray-cast against it. It is rebuilt whenever
// the object moves or turns or its size changes. Main thread only.
class TBPlane : public engine::Behaviour {
public:
    bool alwaysDrawGizmos = false;
    engine::Color gizmosColor = engine::Color::magenta();
    float width = 20.0f;
    float height = 20.0f;

    const engine::Plane& Plane();
    // Where the ray meets the plane (behind its origin too; a ray along the plane gives its
    // origin), clamped into the rectangle.
    engine::Vector3 Raycast(const engine::Ray& ray);
    // The point clamped into the rectangle in the plane's own x and y; its distance from the
    // plane is kept.
    engine::Vector3 ClampToPlane(const engine::Vector3& point);

private:
    void Refresh();

    engine::Plane plane;
    bool built = false;
    engine::Vector3 lastCenterPosition;
    engine::Quaternion lastCenterRotation;
    float lastWidth = 0.0f;
    float lastHeight = 0.0f;

    ENGINE_FIELDS(alwaysDrawGizmos, gizmosColor, width, height)
};

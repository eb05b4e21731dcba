#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// The small 3D layer: ray queries against box and sphere colliders, bodies moved by their
// velocities, and trigger and collision notices, stepped in every fixed step (FramePhase::FixedUpdate,
// after the behaviours' FixedUpdate). Queries see colliders where their transforms are now; a
// ray that starts inside a collider does not find it. Layer masks hold one bit per object layer.
// Main thread only.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether rays find triggers (true unless set).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The nearest collider along the ray within maxDistance; false (and a cleared hit) when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    // Every collider along the ray, nearest first, into `results` (cleared first).
    static int RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance = Mathf::Infinity,
                          int layerMask = DefaultRaycastLayers);

    static void SyncTransforms();
    // One step now, with its notices (the fixed step does this).
    static void Simulate(float seconds);
};

}  // namespace engine

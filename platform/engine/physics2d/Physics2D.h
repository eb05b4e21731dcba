#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The 2D physics world (on Box2D): its settings and its queries. The world steps in every fixed
// step (FramePhase::FixedUpdate, after the behaviours' FixedUpdate), then tells colliders of their
// contacts (Collision2DHandler). Queries see every active, enabled collider where its transform
// is now. Layer masks hold one bit per object layer. Main thread only.
class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    // Whether queries find triggers (true unless set).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    // Whether a cast that starts inside a collider finds it, at distance 0 (true unless set).
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);

    // The nearest collider along the cast; a zero direction (or distance) asks what lies under
    // the origin. Of hits at one distance, the one with the smallest z comes first (nearest a
    // camera looking along +z), then the one that joined the world first.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    // Every collider along the cast, nearest first, into `results` (cleared first); answers the count.
    static int RaycastAll(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results,
                          float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    // The same into a fixed array: at most `capacity` hits, the nearest ones.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, RaycastHit2D* results, int capacity,
                               float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static int OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    static int OverlapCircleAll(Vector2 center, float radius, std::vector<Collider2D*>& results,
                                int layerMask = DefaultRaycastLayers);
    // A box of this size turned by `angle` degrees about its centre.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    static int OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::vector<Collider2D*>& results,
                             int layerMask = DefaultRaycastLayers);

    // Brings every collider and body to where its transform is now (queries and steps do this
    // themselves when any transform changed).
    static void SyncTransforms();
    // One step of the world now, with its notifications (the fixed step does this).
    static void Simulate(float seconds);
};

}  // namespace engine

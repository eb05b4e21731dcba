/*
 * Answers static physics calls by forwarding them to the one World2D. Queries for a single result
 * fill a shared scratch list and take its front, so they depend on the order in which the world
 * fills it. Queries for many results write into the caller's list and return its size. The circle
 * and box queries first build a Box2D shape and a transform to place it.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics2d/World2D.h"

namespace engine {

using detail::World2D;

namespace {

// Kept between calls so that their capacity is reused. Each query that uses one overwrites the
// last result, so such queries must not overlap.
std::vector<RaycastHit2D> scratchHits;
std::vector<Collider2D*> scratchColliders;

// Box2D takes radians: 90 degrees is passed as about 1.571.
b2Transform At(Vector2 center, float degrees) {
    b2Transform xf;
    xf.Set({center.x, center.y}, degrees * Mathf::Deg2Rad);
    return xf;
}

}  // namespace

Vector2 Physics2D::gravity() { return World2D::Instance().gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { World2D::Instance().SetGravity(gravity); }
bool Physics2D::queriesHitTriggers() { return World2D::Instance().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { World2D::Instance().queriesHitTriggers = value; }
bool Physics2D::queriesStartInColliders() { return World2D::Instance().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool value) { World2D::Instance().queriesStartInColliders = value; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    World2D::Instance().Raycast(origin, direction, distance, layerMask, scratchHits);
    return scratchHits.empty() ? RaycastHit2D{} : scratchHits.front();
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results, float distance,
                          int layerMask) {
    World2D::Instance().Raycast(origin, direction, distance, layerMask, results);
    return static_cast<int>(results.size());
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, RaycastHit2D* results, int capacity, float distance,
                               int layerMask) {
    World2D::Instance().Raycast(origin, direction, distance, layerMask, scratchHits);
    // The smaller of room and hits wins: a capacity of 4 with 7 hits copies the first 4. The max
    // below makes a negative capacity copy nothing and return 0 rather than a negative count.
    const int count = std::min(capacity, static_cast<int>(scratchHits.size()));
    std::copy_n(scratchHits.begin(), std::max(count, 0), results);
    return std::max(count, 0);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    World2D::Instance().OverlapPoint(point, layerMask, scratchColliders);
    return scratchColliders.empty() ? nullptr : scratchColliders.front();
}

int Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, int layerMask) {
    World2D::Instance().OverlapPoint(point, layerMask, results);
    return static_cast<int>(results.size());
}

int Physics2D::OverlapCircleAll(Vector2 center, float radius, std::vector<Collider2D*>& results, int layerMask) {
    b2CircleShape shape;
    // A zero or negative radius is raised to a tiny one, so the query acts almost like a point
    // test.
    shape.m_radius = std::max(radius, 1e-6f);
    World2D::Instance().OverlapShape(shape, At(center, 0.0f), layerMask, results);
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    OverlapCircleAll(center, radius, scratchColliders, layerMask);
    return scratchColliders.empty() ? nullptr : scratchColliders.front();
}

int Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::vector<Collider2D*>& results,
                             int layerMask) {
    b2PolygonShape shape;
    // SetAsBox takes half extents: a size of (2, 1) gives 1 and 0.5. Signs are dropped, and the
    // lower limit keeps a zero side from flattening the polygon into a line, which has no area.
    shape.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f));
    World2D::Instance().OverlapShape(shape, At(center, angle), layerMask, results);
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    OverlapBoxAll(center, size, angle, scratchColliders, layerMask);
    return scratchColliders.empty() ? nullptr : scratchColliders.front();
}

void Physics2D::SyncTransforms() { World2D::Instance().SyncAll(); }

void Physics2D::Simulate(float seconds) { World2D::Instance().Step(seconds); }

}  // namespace engine

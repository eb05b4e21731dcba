/*
 * Mirrors collider and rigidbody components into a Box2D world and carries results back to them. A
 * registered component holds a slot index and the generation of the world that issued it, and both
 * must match before its record is used. Transform edits are pushed into Box2D before a step or a
 * layer-mask query, guarded by a change counter; after the solver runs, moved bodies are written
 * back to their transforms. Contact callbacks just queue notices, and handlers run at the end of
 * the step, when Box2D is unlocked again.
 */
#include "engine/physics2d/World2D.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/PhaseHook.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collision2DHandler.h"

namespace engine::detail {
namespace {

// A function-local static is constructed on the first call, so the holder is ready whatever order
// static initialisers run in.
std::unique_ptr<World2D>& Slot() {
    static std::unique_ptr<World2D> world;
    return world;
}

const StaticStateReset reset("engine::Physics2D", [] { World2D::ResetWorld(); });

// Longest cast the tree is asked for: an endless cast is this long.
constexpr float MaxCast = 1.0e5f;
// Box2D welds points closer than half its linear slop; such pieces are left out.
constexpr float WeldDistance = 0.5f * b2_linearSlop;
// Proxies left waiting for a step's pairing before the world pairs them itself.
constexpr int MaxUnpairedProxies = 64;

// Build makes polygon, circle and edge shapes, which have one broad-phase proxy per fixture, so
// this count is also the proxy count that Buffered expects.
int FixtureCount(const b2Body* body) {
    int count = 0;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++count;
    return count;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The tolerance is absolute and per axis. Near coordinate 100 neighbouring floats are about 7.6e-6
// apart, so there the smallest possible move already counts as a change. NaN compares as
// different.
bool Same(const Vector2& a, const Vector2& b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; }

// Filters points before b2PolygonShape::Set, which asserts on counts outside 3 to
// b2_maxPolygonVertices and on degenerate hulls. The check runs on points already scaled into the
// body's frame, since scaling can collapse a shape that was fine locally.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (b2DistanceSquared(points[i], points[j]) < WeldDistance * WeldDistance) return false;
    // Shoelace sum, twice the signed area: the unit square gives 2, halved to 1. Collinear points
    // give about 0 and are refused. The absolute value accepts either winding, which matters
    // because a negative scale on one axis reverses it.
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) area += b2Cross(points[i], points[(i + 1) % points.size()]);
    return std::fabs(area) * 0.5f > 1e-7f;
}

// Undoes the cast Build makes when it fills userData. The raw pointer holds as long as the fixture
// does, so a collider must be removed from the world before it is destroyed.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

namespace {

// Outlives every world: a Runtime keeps a pointer to it while it runs the work.
PhaseHook& StepHook() {
    // Asks Existing, not Instance, so a frame tick does not create a world by itself; after a
    // reset the hook does nothing until someone calls Instance.
    static PhaseHook hook(FramePhase::FixedUpdate, [] {
        if (World2D* world = World2D::Existing()) world->Step(Time::fixedDeltaTime());
    });
    return hook;
}

}  // namespace

World2D& World2D::Instance() {
    auto& world = Slot();
    if (!world) world.reset(new World2D());
    StepHook().Ensure();
    return *world;
}

// Null before the first Instance call and again after ResetWorld, so callers have to check.
World2D* World2D::Existing() { return Slot().get(); }

// unique_ptr::reset clears the pointer before deleting, so Existing already returns null while the
// destructor runs.
void World2D::ResetWorld() { Slot().reset(); }

// Members initialise in declaration order, so _gravity holds its default when _world is built from
// it; declaring _gravity after _world would break that. A new world therefore starts with default
// gravity, whatever SetGravity gave the previous one.
World2D::World2D()
    : _generation(_nextGeneration++),
      _world(std::make_unique<b2World>(ToB2(_gravity))) {
    _world->SetContactListener(this);
}

World2D::~World2D() {
    // Fixtures go with the world without contact callbacks to a half-gone listener.
    _world->SetContactListener(nullptr);
    // Components can outlive the world. With slot -1 a later RemoveCollider, RemoveBody or lookup
    // returns early and does not index the arrays of a newer world. Free slots hold a null
    // component and are skipped.
    for (auto& record : _colliders)
        if (record.collider) record.collider->_slot = -1;
    for (auto& record : _bodies)
        if (record.body) record.body->_slot = -1;
}

void World2D::SetGravity(Vector2 gravity) {
    _gravity = gravity;
    _world->SetGravity(ToB2(gravity));
}

// Flattens a 3D transform to the plane: z position and tilt about x and y are dropped. The angle
// stays in degrees and becomes radians only when handed to Box2D.
World2D::Pose World2D::WorldPose(const Transform* transform) const {
    Pose pose;
    const Vector3 position = transform->position();
    pose.position = Vector2(position.x, position.y);
    pose.angle = transform->rotation().eulerAngles().z;
    const Vector3 scale = transform->lossyScale();
    pose.scale = Vector2(scale.x, scale.y);
    return pose;
}

// Position is in the body's local frame, so a collider carried along by its body keeps the same
// pose and needs no rebuild. Scale is still the world scale, so resizing an ancestor shows up. The
// angle is a plain difference and can be off by whole turns: body 10, collider 15 gives 5, but
// body 358, collider 3 gives -355. Compare it through DeltaAngle, not directly.
World2D::Pose World2D::RelativePose(const Transform* transform, const Transform* bodyTransform) const {
    Pose pose;
    const Vector3 local = bodyTransform->InverseTransformPoint(transform->position());
    pose.position = Vector2(local.x, local.y);
    pose.angle = transform->rotation().eulerAngles().z - bodyTransform->rotation().eulerAngles().z;
    const Vector3 scale = transform->lossyScale();
    pose.scale = Vector2(scale.x, scale.y);
    return pose;
}

// Walks from the collider's own object to the root and takes the nearest body registered in this
// world. RemoveBody relies on bodies with slot -1 being passed over, so that orphaned colliders
// find the next one up.
Rigidbody2D* World2D::FindBody(const Collider2D* collider) const {
    for (Transform* t = collider->transform(); t; t = t->parent()) {
        for (Rigidbody2D* body : t->gameObject()->GetComponents<Rigidbody2D>()) {
            if (body->_slot >= 0 && body->_worldGeneration == _generation) return body;
        }
    }
    return nullptr;
}

// The range check comes before the shift because shifting by a negative amount or by 32 and more
// is undefined. With mask 5 (bits 0 and 2), layer 2 gives 5 >> 2 = 1 and passes, while layer 1
// gives 2, whose low bit is 0, and fails. Mask -1 lets layers 0 to 31 through.
bool World2D::Passes(const Collider2D* collider, int layerMask) const {
    if (!queriesHitTriggers && collider->isTrigger()) return false;
    const int layer = collider->gameObject()->layer();
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u);
}

// ---- colliders ----

void World2D::AddCollider(Collider2D* collider) {
    // Adding twice is a no-op, but a slot issued by an earlier world does not count as registered
    // and is replaced by a new one.
    if (collider->_slot >= 0 && collider->_worldGeneration == _generation) return;
    int slot;
    if (!_freeColliders.empty()) {
        slot = _freeColliders.back();
        _freeColliders.pop_back();
    } else {
        slot = static_cast<int>(_colliders.size());
        _colliders.emplace_back();
    }
    ColliderRecord& record = _colliders[static_cast<size_t>(slot)];
    record = ColliderRecord{};
    record.collider = collider;
    // Slots are reused, so their index says nothing about age: if the first of two colliders
    // leaves, a third takes slot 0 but gets order 3. Queries break ties by this number.
    record.order = _nextOrder++;
    collider->_slot = slot;
    collider->_worldGeneration = _generation;
    Build(record);
}

void World2D::RemoveCollider(Collider2D* collider) {
    if (collider->_slot < 0 || collider->_worldGeneration != _generation) {
        collider->_slot = -1;
        return;
    }
    ColliderRecord& record = _colliders[static_cast<size_t>(collider->_slot)];
    // Destroying touching fixtures makes Box2D call EndContact right here, which queues Exit
    // notices. They are delivered by the next Step, provided both colliders still exist then.
    Unbuild(record);
    _freeColliders.push_back(collider->_slot);
    record = ColliderRecord{};
    collider->_slot = -1;
}

// Keeps the slot and joining order, which a remove and add would not. A collider that is touching
// another gets an Exit from this, and a new Enter if the next step finds them still touching.
void World2D::RebuildCollider(Collider2D* collider) {
    if (collider->_slot < 0 || collider->_worldGeneration != _generation) return;
    ColliderRecord& record = _colliders[static_cast<size_t>(collider->_slot)];
    Unbuild(record);
    Build(record);
}

// Gives the body chosen at the last Build, without walking the parents. Null means the collider is
// not in this world or sits on a static body of its own.
Rigidbody2D* World2D::BodyOf(const Collider2D* collider) const {
    if (collider->_slot < 0 || collider->_worldGeneration != _generation) return nullptr;
    return _colliders[static_cast<size_t>(collider->_slot)].body;
}

b2Body* World2D::B2BodyOf(const Rigidbody2D* body) const {
    if (body->_slot < 0 || body->_worldGeneration != _generation) return nullptr;
    return _bodies[static_cast<size_t>(body->_slot)].b2;
}

// Leaves the record empty but still tied to its collider, ready for Build. Calling it on an
// unbuilt record does nothing harmful, since b2 is null then.
void World2D::Unbuild(ColliderRecord& record) {
    if (record.b2) {
        if (record.ownBody) {
            // The body was made for this collider alone, and Box2D destroys its fixtures along
            // with it.
            _world->DestroyBody(record.b2);
        } else {
            for (b2Fixture* fixture : record.fixtures) record.b2->DestroyFixture(fixture);
            // DestroyFixture makes Box2D recompute mass from the densities of the remaining
            // fixtures, so the component's own mass has to be put back. During RemoveBody the slot
            // is already -1 and this is skipped, as the body is about to go.
            if (record.body && record.body->_slot >= 0) ApplyMass(_bodies[static_cast<size_t>(record.body->_slot)]);
        }
    }
    record.fixtures.clear();
    record.b2 = nullptr;
    record.body = nullptr;
    record.ownBody = false;
}

// Expects an unbuilt record: fixtures are appended, so building twice without Unbuild would leave
// the old ones in the world. Also stores the pose that SyncAll later compares against.
void World2D::Build(ColliderRecord& record) {
    Collider2D* collider = record.collider;
    const Transform* transform = collider->transform();
    record.body = FindBody(collider);

    // Points of the shape in the frame of the Box2D body they go on.
    std::function<b2Vec2(Vector2)> toBody;
    float radiusScale;
    if (record.body) {
        BodyRecord& body = _bodies[static_cast<size_t>(record.body->_slot)];
        record.b2 = body.b2;
        record.ownBody = false;
        const Transform* bodyTransform = record.body->transform();
        record.pose = RelativePose(transform, bodyTransform);
        // The body sits where its transform is (synced), turned about z only.
        const Pose bodyPose = WorldPose(bodyTransform);
        const float c = std::cos(-bodyPose.angle * Mathf::Deg2Rad), s = std::sin(-bodyPose.angle * Mathf::Deg2Rad);
        toBody = [transform, bodyPose, c, s](Vector2 p) {
            // Goes through world space, then undoes the body's position and rotation, so scale
            // ends up in the vertices; Box2D bodies have none. For a body at (10, 0) turned 90
            // degrees, c is 0 and s is -1, and the world point (10, 2) becomes offset (0, 2), then
            // (2, 0) in the body's frame.
            const Vector3 world = transform->TransformPoint(Vector3(p.x, p.y, 0.0f));
            const float x = world.x - bodyPose.position.x, y = world.y - bodyPose.position.y;
            return b2Vec2(c * x - s * y, s * x + c * y);
        };
    } else {
        record.pose = WorldPose(transform);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(record.pose.position);
        def.angle = record.pose.angle * Mathf::Deg2Rad;
        record.b2 = _world->CreateBody(&def);
        record.ownBody = true;
        const Vector2 scale = record.pose.scale;
        // Position and angle live on the body here, so the points need nothing but scale. That is
        // why SyncAll can move such a collider with SetTransform but must rebuild it when its
        // scale changes.
        toBody = [scale](Vector2 p) { return b2Vec2(p.x * scale.x, p.y * scale.y); };
    }
    // A Box2D circle cannot become an ellipse, so the larger axis decides: scale (2, -3) turns
    // radius 0.5 into 1.5.
    radiusScale = std::max(std::fabs(record.pose.scale.x), std::fabs(record.pose.scale.y));

    Collider2D::Shapes shapes;
    collider->BuildShapes(shapes);
    b2FixtureDef def;
    def.isSensor = collider->isTrigger();
    def.density = collider->density();
    def.friction = 0.4f;
    def.restitution = collider->bounciness();
    def.userData.pointer = reinterpret_cast<uintptr_t>(collider);
    for (const auto& polygon : shapes.polygons) {
        std::vector<b2Vec2> points;
        for (const Vector2& p : polygon) points.push_back(toBody(p));
        // Drops this piece and goes on with the others, so a collider can end up with fewer
        // fixtures than shapes, or none at all.
        if (!UsablePolygon(points)) continue;
        b2PolygonShape shape;
        shape.Set(points.data(), static_cast<int32>(points.size()));
        def.shape = &shape;
        // CreateFixture clones the shape, so the local one may go out of scope; def is reused for
        // the next piece with a new shape pointer.
        record.fixtures.push_back(record.b2->CreateFixture(&def));
    }
    for (const auto& circle : shapes.circles) {
        b2CircleShape shape;
        shape.m_p = toBody(circle.center);
        // Unlike tiny polygons and edges, a tiny circle is kept and raised to a minimum radius, so
        // a circle scaled to zero still has a fixture.
        shape.m_radius = std::max(circle.radius * radiusScale, WeldDistance);
        def.shape = &shape;
        record.fixtures.push_back(record.b2->CreateFixture(&def));
    }
    for (const auto& [from, to] : shapes.edges) {
        const b2Vec2 a = toBody(from), b = toBody(to);
        if (b2DistanceSquared(a, b) < WeldDistance * WeldDistance) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(a, b);
        def.shape = &shape;
        record.fixtures.push_back(record.b2->CreateFixture(&def));
    }
    // CreateFixture recomputes the body's mass from density, so the component's mass is applied
    // again once all pieces are on.
    if (record.body) ApplyMass(_bodies[static_cast<size_t>(record.body->_slot)]);
    Buffered(static_cast<int>(record.fixtures.size()));
}

void World2D::Buffered(int proxies) {
    _unpairedProxies += proxies;
    // Strictly more than the limit triggers pairing: 40 and then 24 waits at 64, and one more
    // pairs. Box2D must not be changed while it is locked inside a step, so the count just stays
    // until a later call or the end of the step.
    if (_unpairedProxies <= MaxUnpairedProxies || _world->IsLocked()) return;
    // The pairing a step begins with, done now: the world's own contact manager, reached through
    // the world's const accessor (the world itself is ours and not const).
    const_cast<b2ContactManager&>(_world->GetContactManager()).FindNewContacts();
    _unpairedProxies = 0;
}

// Reads the Box2D pose as it stands, without syncing, so a caller that has moved transforms has to
// sync first. A collider outside this world, or one without fixtures, yields a zero-size box at
// its transform. Uses the real vertices because broad-phase boxes are fattened.
Bounds World2D::BoundsOf(const Collider2D* collider) const {
    const float z = collider->transform()->position().z;
    if (collider->_slot < 0 || collider->_worldGeneration != _generation) {
        const Vector3 at = collider->transform()->position();
        return Bounds(at, Vector3::zero());
    }
    const ColliderRecord& record = _colliders[static_cast<size_t>(collider->_slot)];
    bool any = false;
    Vector3 lo, hi;
    auto take = [&](const b2Vec2& p) {
        const Vector3 v(p.x, p.y, z);
        if (!any) {
            lo = hi = v;
            any = true;
        } else {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
    };
    const b2Transform& xf = record.b2->GetTransform();
    for (const b2Fixture* fixture : record.fixtures) {
        const b2Shape* shape = fixture->GetShape();
        switch (shape->GetType()) {
            case b2Shape::e_polygon: {
                const auto* polygon = static_cast<const b2PolygonShape*>(shape);
                for (int i = 0; i < polygon->m_count; ++i) take(b2Mul(xf, polygon->m_vertices[i]));
                break;
            }
            case b2Shape::e_circle: {
                const auto* circle = static_cast<const b2CircleShape*>(shape);
                const b2Vec2 c = b2Mul(xf, circle->m_p);
                // Two opposite corners are enough for a circle: centre (1, 2) with radius 0.5
                // gives (0.5, 1.5) and (1.5, 2.5).
                take(c - b2Vec2(circle->m_radius, circle->m_radius));
                take(c + b2Vec2(circle->m_radius, circle->m_radius));
                break;
            }
            case b2Shape::e_edge: {
                const auto* edge = static_cast<const b2EdgeShape*>(shape);
                take(b2Mul(xf, edge->m_vertex1));
                take(b2Mul(xf, edge->m_vertex2));
                break;
            }
            default: break;
        }
    }
    if (!any) return Bounds(collider->transform()->position(), Vector3::zero());
    Bounds bounds;
    bounds.SetMinMax(lo, hi);
    return bounds;
}

// Tests a single collider with no sync, layer mask or trigger filter. Box2D edges enclose no area,
// so a collider made of edges alone contains no point.
bool World2D::OverlapPoint(const Collider2D* collider, Vector2 point) const {
    if (collider->_slot < 0 || collider->_worldGeneration != _generation) return false;
    const ColliderRecord& record = _colliders[static_cast<size_t>(collider->_slot)];
    for (const b2Fixture* fixture : record.fixtures)
        if (fixture->TestPoint(ToB2(point))) return true;
    return false;
}

// ---- bodies ----

void World2D::AddBody(Rigidbody2D* body) {
    if (body->_slot >= 0 && body->_worldGeneration == _generation) return;
    int slot;
    if (!_freeBodies.empty()) {
        slot = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        slot = static_cast<int>(_bodies.size());
        _bodies.emplace_back();
    }
    BodyRecord& record = _bodies[static_cast<size_t>(slot)];
    record = BodyRecord{};
    record.body = body;
    record.pose = WorldPose(body->transform());
    b2BodyDef def;
    def.position = ToB2(record.pose.position);
    def.angle = record.pose.angle * Mathf::Deg2Rad;
    record.b2 = _world->CreateBody(&def);
    body->_slot = slot;
    body->_worldGeneration = _generation;
    // Needs the slot and generation set above, since it finds the b2Body through them.
    ApplyBodySettings(body);
    // Must follow the body settings: a b2BodyDef is static by default, and Box2D ignores
    // velocities set on a static body.
    record.b2->SetLinearVelocity(ToB2(body->_velocity));
    record.b2->SetAngularVelocity(body->_angularVelocity * Mathf::Deg2Rad);
    // Registered colliders below may sit on static bodies of their own or on a body further up.
    // Rebuilding makes them search again; those with a nearer body keep that one.
    RebuildAttachedTo(body, true);
}

void World2D::RemoveBody(Rigidbody2D* body) {
    if (body->_slot < 0 || body->_worldGeneration != _generation) {
        body->_slot = -1;
        return;
    }
    const int slot = body->_slot;
    BodyRecord& record = _bodies[static_cast<size_t>(slot)];
    // Saved on the component so that AddBody can restore the motion if the body joins again.
    body->_velocity = FromB2(record.b2->GetLinearVelocity());
    body->_angularVelocity = record.b2->GetAngularVelocity() * Mathf::Rad2Deg;
    body->_slot = -1;  // its colliders look for another body now
    // Searches the records, not the hierarchy, so colliders that were reparented since their last
    // Build are found too. Their fixtures must be gone before DestroyBody below, or the records
    // would keep dangling pointers.
    for (auto& collider : _colliders) {
        if (collider.collider && collider.body == body) {
            Unbuild(collider);
            Build(collider);
        }
    }
    _world->DestroyBody(_bodies[static_cast<size_t>(slot)].b2);
    _bodies[static_cast<size_t>(slot)] = BodyRecord{};
    _freeBodies.push_back(slot);
}

void World2D::RebuildAttachedTo(Rigidbody2D* body, bool includeSubtree) {
    if (!includeSubtree) return;
    for (Collider2D* collider : body->gameObject()->GetComponentsInChildren<Collider2D>(true)) {
        if (collider->_slot >= 0 && collider->_worldGeneration == _generation) RebuildCollider(collider);
    }
}

void World2D::ApplyBodySettings(Rigidbody2D* body) {
    b2Body* b2 = B2BodyOf(body);
    if (!b2) return;
    const b2BodyType type = b2->GetType();
    switch (body->_bodyType) {
        case RigidbodyType2D::Dynamic: b2->SetType(b2_dynamicBody); break;
        case RigidbodyType2D::Kinematic: b2->SetType(b2_kinematicBody); break;
        case RigidbodyType2D::Static: b2->SetType(b2_staticBody); break;
    }
    b2->SetGravityScale(body->_gravityScale);
    b2->SetLinearDamping(body->_drag);
    b2->SetAngularDamping(body->_angularDrag);
    b2->SetFixedRotation(body->_freezeRotation);
    // True when the state differs in either direction, so it covers switching the body off as
    // well.
    const bool enable = b2->IsEnabled() != body->_simulated;
    if (enable) b2->SetEnabled(body->_simulated);
    // Comes last because SetType and SetFixedRotation make Box2D recompute mass from the fixtures.
    ApplyMass(_bodies[static_cast<size_t>(body->_slot)]);
    // A new type touches every proxy of the body, enabling makes them anew.
    if (type != b2->GetType() || enable) Buffered(FixtureCount(b2));
}

// Takes the shape of the mass from the fixtures and its amount from the component. Only dynamic
// bodies have mass in Box2D, so others are left alone.
void World2D::ApplyMass(BodyRecord& record) {
    if (!record.b2 || record.b2->GetType() != b2_dynamicBody) return;
    record.b2->ResetMassData();
    b2MassData data;
    record.b2->GetMassData(&data);
    const float mass = record.body->_mass;
    if (data.mass > 0.0f) {
        // Inertia grows linearly with mass for a fixed shape: fixtures weighing 4 with inertia 2,
        // on a body of mass 1, give 0.5. The guard avoids dividing by zero for a body without
        // fixtures or density.
        data.I *= mass / data.mass;
    }
    data.mass = mass;
    record.b2->SetMassData(&data);
}

// ---- transforms ----

void World2D::SyncIfNeeded() {
    // The counter covers transforms in general, so any change leads to one pass over all records,
    // and repeated queries without changes cost one comparison. Its initial value of ~0 makes the
    // first call sync.
    if (Transform::changeCount() != _syncedChangeCount) SyncAll();
}

void World2D::SyncAll() {
    for (auto& record : _bodies) {
        if (!record.body) continue;
        const Pose pose = WorldPose(record.body->transform());
        // Compares with the last synced pose, not with Box2D's own, so untouched bodies are not
        // written back with rounding errors. Bodies go before colliders because Build assumes the
        // body already sits at its transform.
        if (!Same(pose.position, record.pose.position) || std::fabs(Mathf::DeltaAngle(pose.angle, record.pose.angle)) > 1e-4f) {
            record.b2->SetTransform(ToB2(pose.position), pose.angle * Mathf::Deg2Rad);
            // A sleeping body is left out of the solver and would hang where it was put, so moving
            // it by hand wakes it.
            record.b2->SetAwake(true);
            Buffered(FixtureCount(record.b2));
        }
        record.pose = pose;
    }
    for (auto& record : _colliders) {
        if (!record.collider) continue;
        const Transform* transform = record.collider->transform();
        if (record.ownBody) {
            const Pose pose = WorldPose(transform);
            if (!Same(pose.scale, record.pose.scale)) {
                Unbuild(record);
                Build(record);
                // Build has already stored the new pose, position and angle included.
                continue;
            }
            if (!Same(pose.position, record.pose.position) || std::fabs(Mathf::DeltaAngle(pose.angle, record.pose.angle)) > 1e-4f) {
                record.b2->SetTransform(ToB2(pose.position), pose.angle * Mathf::Deg2Rad);
                record.pose = pose;
                Buffered(static_cast<int>(record.fixtures.size()));
            }
        } else if (record.body) {
            const Pose pose = RelativePose(transform, record.body->transform());
            // Fixtures are fixed in the body's frame, so any shift relative to the body means
            // building them again. Riding along with the body changes none of these values.
            if (!Same(pose.scale, record.pose.scale) || !Same(pose.position, record.pose.position) ||
                std::fabs(Mathf::DeltaAngle(pose.angle, record.pose.angle)) > 1e-4f) {
                Unbuild(record);
                Build(record);
            }
        }
    }
    _syncedChangeCount = Transform::changeCount();
}

// ---- the step ----

void World2D::Step(float seconds) {
    // Returns before the notices as well, so those already queued wait for a step with positive
    // time.
    if (seconds <= 0.0f) return;
    SyncIfNeeded();
    for (auto& record : _bodies) {
        Rigidbody2D* body = record.body;
        if (!body || (!body->_hasMovePosition && !body->_hasMoveRotation)) continue;
        const b2Vec2 position = body->_hasMovePosition ? ToB2(body->_movePosition) : record.b2->GetPosition();
        const float angle = body->_hasMoveRotation ? body->_moveRotation * Mathf::Deg2Rad : record.b2->GetAngle();
        // Requested moves are applied as jumps before the solver, and a missing half keeps its
        // current value. record.pose is left alone on purpose: the difference makes the write-back
        // below move the transform.
        record.b2->SetTransform(position, angle);
        body->_hasMovePosition = body->_hasMoveRotation = false;
    }
    // Raised before the Box2D step so that contacts beginning in it are stamped with this number,
    // which keeps them from also getting a Stay below.
    ++_stepCount;
    // The 8 and 3 are Box2D's velocity and position iterations. BeginContact and EndContact are
    // called from inside here.
    _world->Step(seconds, 8, 3);
    _unpairedProxies = 0;

    // What the step moved goes back into the transforms; those writes are the world's own, so
    // they need no sync unless something else moved meanwhile.
    const bool inSync = Transform::changeCount() == _syncedChangeCount;
    for (auto& record : _bodies) {
        if (!record.body || record.b2->GetType() == b2_staticBody) continue;
        const Vector2 position = FromB2(record.b2->GetPosition());
        const float angle = record.b2->GetAngle() * Mathf::Rad2Deg;
        // Bodies at rest leave their transforms untouched, so they do not raise the change
        // counter.
        if (Same(position, record.pose.position) && std::fabs(Mathf::DeltaAngle(angle, record.pose.angle)) <= 1e-4f) continue;
        Transform* transform = record.body->transform();
        const Vector3 old = transform->position();
        // Depth, and below it the tilt about x and y, are not simulated and are carried over from
        // the transform.
        transform->SetPosition(Vector3(position.x, position.y, old.z));
        const Vector3 euler = transform->rotation().eulerAngles();
        transform->SetRotation(Quaternion::Euler(euler.x, euler.y, angle));
        // Without this the next SyncAll would take the solver's move for an edit and push it back
        // into Box2D.
        record.pose.position = position;
        record.pose.angle = angle;
    }
    if (inSync) _syncedChangeCount = Transform::changeCount();

    // Notifications: the contacts that began and ended in this step, in that order, then those
    // that went on.
    std::vector<Notice> notices;
    // Handlers can remove colliders and so queue further Exit notices; swapping sends those to the
    // next step and keeps the list being walked unchanged.
    notices.swap(_notices);
    for (const auto& [key, pair] : _pairs) {
        // Copied before any handler runs, because a handler can erase pairs from the map. A Stay
        // carries the contact points recorded on Enter.
        if (pair.enteredStep != _stepCount) notices.push_back({Kind::Stay, pair.a, pair.b, pair.trigger, pair.contacts});
    }
    for (const Notice& notice : notices) Notify(notice);
}

void World2D::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    // Box2D may report the two fixtures in either order. Sorting by ID gives one key per pair: 7
    // and 3 become (3, 7) both ways.
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    Pair& pair = _pairs[{a->GetInstanceID(), b->GetInstanceID()}];
    // Counts touching fixture pairs, not colliders. If two fixtures of one collider touch the
    // other, the first raises 0 to 1 and sends Enter, the second raises it to 2 and stops here.
    if (pair.count++ > 0) return;
    pair.a = a;
    pair.b = b;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.enteredStep = _stepCount;
    pair.contacts.clear();
    if (!pair.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to B; seen from `a` it points towards `a`.
        const bool aIsA = ColliderOf(contact->GetFixtureA()) == a;
        const Vector2 normal = FromB2(manifold.normal) * (aIsA ? -1.0f : 1.0f);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            pair.contacts.push_back({FromB2(manifold.points[i]), normal});
    }
    _notices.push_back({Kind::Enter, pair.a, pair.b, pair.trigger, pair.contacts});
}

// Also called outside a step, when touching fixtures are destroyed or their body is disabled, so
// it has to leave the world alone and just queue.
void World2D::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    const auto it = _pairs.find({a->GetInstanceID(), b->GetInstanceID()});
    // The Exit goes out when the last fixture contact ends: with two touching, the first end
    // leaves 1 and returns. The notice is built before the erase because it reads from the entry.
    if (it == _pairs.end() || --it->second.count > 0) return;
    _notices.push_back({Kind::Exit, it->second.a, it->second.b, it->second.trigger, {}});
    _pairs.erase(it);
}

void World2D::Notify(const Notice& notice) {
    Collider2D* a = notice.a.get();
    Collider2D* b = notice.b.get();
    if (!a || !b) return;  // one side is gone: nobody to tell about whom
    NotifySide(notice.kind, a, b, notice.trigger, notice.contacts, false);
    NotifySide(notice.kind, b, a, notice.trigger, notice.contacts, true);
}

void World2D::NotifySide(Kind kind, Collider2D* self, Collider2D* other, bool trigger,
                         const std::vector<ContactPoint2D>& contacts, bool flip) {
    Rigidbody2D* selfBody = self->attachedRigidbody();
    // Both the collider's object and its body's object are told; when they are the same object,
    // the second entry is cleared so that handlers run once.
    GameObject* targets[2] = {self->gameObject(), selfBody ? selfBody->gameObject() : nullptr};
    if (targets[1] == targets[0]) targets[1] = nullptr;
    Collision2D collision;
    if (!trigger) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        collision.otherRigidbody = selfBody;
        const Vector2 vOther = collision.rigidbody ? collision.rigidbody->velocity() : Vector2::zero();
        const Vector2 vSelf = selfBody ? selfBody->velocity() : Vector2::zero();
        // Velocity of the other side as seen from self, read after the solver ran: other (0, -3)
        // and self (1, 0) give (-1, -3). A side without a body counts as still.
        collision.relativeVelocity = vOther - vSelf;
        collision.contacts = contacts;
        // Points were recorded as seen from the first collider, so the second gets reversed
        // normals, on its own copy.
        if (flip)
            for (auto& point : collision.contacts) point.normal = -point.normal;
    }
    for (GameObject* target : targets) {
        if (!target) continue;
        for (Collision2DHandler* handler : target->GetComponents<Collision2DHandler>()) {
            auto* behaviour = dynamic_cast<Behaviour*>(handler);
            // Handlers that are not Behaviours have no enabled state and are called regardless.
            // The check is made right before the call, so a handler disabled by an earlier one is
            // skipped.
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            CatchAndLog([&] {
                switch (kind) {
                    case Kind::Enter: trigger ? handler->OnTriggerEnter2D(other) : handler->OnCollisionEnter2D(collision); break;
                    case Kind::Stay: trigger ? handler->OnTriggerStay2D(other) : handler->OnCollisionStay2D(collision); break;
                    case Kind::Exit: trigger ? handler->OnTriggerExit2D(other) : handler->OnCollisionExit2D(collision); break;
                }
            });
        }
    }
}

// ---- queries ----

void World2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, std::vector<RaycastHit2D>& out) {
    out.clear();
    SyncIfNeeded();
    const float length = direction.magnitude();
    // Written as a negation so that a NaN distance also ends up as a point query.
    const bool pointQuery = length < 1e-12f || !(distance > 0.0f);
    const Vector2 dir = pointQuery ? Vector2::zero() : direction / length;

    // Keeps one hit per collider, the nearest: pieces of it hit at 5 and then at 2 leave the hit
    // at 2.
    auto add = [&](Collider2D* collider, Vector2 point, Vector2 normal, float at, float fraction) {
        for (auto& hit : out) {
            if (hit.collider != collider) continue;
            if (at < hit.distance) hit = {collider, point, normal, at, fraction};
            return;
        }
        out.push_back({collider, point, normal, at, fraction});
    };

    // Box2D's ray cast does not report polygons or circles that contain its start, so those are
    // found by a point test and entered at distance 0.
    if (pointQuery || queriesStartInColliders) {
        struct Query : b2QueryCallback {
            b2Vec2 point;
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* fixture) override {
                if (fixture->TestPoint(point)) found.push_back(fixture);
                return true;
            }
        } query;
        query.point = ToB2(origin);
        b2AABB box;
        // The small box just gathers candidates from the broad phase; TestPoint makes the exact
        // decision.
        box.lowerBound = query.point - b2Vec2(1e-4f, 1e-4f);
        box.upperBound = query.point + b2Vec2(1e-4f, 1e-4f);
        _world->QueryAABB(&query, box);
        for (b2Fixture* fixture : query.found) {
            Collider2D* collider = ColliderOf(fixture);
            if (Passes(collider, layerMask)) add(collider, origin, -dir, 0.0f, 0.0f);
        }
    }
    if (!pointQuery) {
        const float reach = std::min(distance, MaxCast);
        struct Cast : b2RayCastCallback {
            std::vector<std::pair<b2Fixture*, b2RayCastOutput>> found;
            b2Vec2 point, normal;
            float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float fraction) override {
                b2RayCastOutput output;
                output.normal = n;
                output.fraction = fraction;
                (void)p;
                found.emplace_back(fixture, output);
                return 1.0f;  // every hit, not only the nearest
            }
        } cast;
        _world->RayCast(&cast, ToB2(origin), ToB2(origin + dir * reach));
        for (const auto& [fixture, output] : cast.found) {
            Collider2D* collider = ColliderOf(fixture);
            if (!Passes(collider, layerMask)) continue;
            const float at = output.fraction * reach;
            // The fraction relates to the distance asked for, not to the capped reach: with
            // distance 200000, reach is 100000, and a hit halfway along it is at 50000 with
            // fraction 0.25. For an infinite distance the division would give 0, so MaxCast stands
            // in.
            add(collider, origin + dir * at, FromB2(output.normal), at,
                std::isinf(distance) ? output.fraction * reach / MaxCast : at / distance);
        }
    }
    // Ties (colliders under the start of the cast, most often) go to the one nearest a camera
    // that looks along +z, then to the one that joined first.
    auto orderOf = [this](const Collider2D* c) { return _colliders[static_cast<size_t>(c->_slot)].order; };
    std::sort(out.begin(), out.end(), [&](const RaycastHit2D& x, const RaycastHit2D& y) {
        // Distances are compared exactly, as std::sort needs a strict weak ordering and a
        // tolerance would break it.
        if (x.distance != y.distance) return x.distance < y.distance;
        const float zx = x.collider->transform()->position().z, zy = y.collider->transform()->position().z;
        if (zx != zy) return zx < zy;
        return orderOf(x.collider) < orderOf(y.collider);
    });
}

void World2D::OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    SyncIfNeeded();
    std::vector<RaycastHit2D> hits;
    const bool startIn = queriesStartInColliders;
    queriesStartInColliders = true;
    // The zero direction selects the point query, so the hits are the colliders containing the
    // point. All are at distance 0, which leaves them ordered by z and then by joining order.
    Raycast(point, Vector2::zero(), 0.0f, layerMask, hits);
    queriesStartInColliders = startIn;
    for (const auto& hit : hits) out.push_back(hit.collider);
}

// Gathers candidates by bounding box, then tests the shapes exactly. Child 0 of the given shape is
// the one tested, so it should be a shape with a single child. Results come in joining order,
// without regard to z.
void World2D::OverlapShape(const b2Shape& shape, const b2Transform& where, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    SyncIfNeeded();
    b2AABB box;
    shape.ComputeAABB(&box, where, 0);
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
    } query;
    _world->QueryAABB(&query, box);
    for (b2Fixture* fixture : query.found) {
        Collider2D* collider = ColliderOf(fixture);
        // A collider already accepted through another fixture is skipped; one whose earlier
        // fixture failed the exact test still gets its chance with this one.
        if (!Passes(collider, layerMask) || std::find(out.begin(), out.end(), collider) != out.end()) continue;
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&shape, 0, fixture->GetShape(), child, where, fixture->GetBody()->GetTransform())) {
                out.push_back(collider);
                break;
            }
        }
    }
    std::sort(out.begin(), out.end(), [this](const Collider2D* x, const Collider2D* y) {
        return _colliders[static_cast<size_t>(x->_slot)].order < _colliders[static_cast<size_t>(y->_slot)].order;
    });
}

}  // namespace engine::detail

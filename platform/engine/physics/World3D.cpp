/*
 * Keeps the one 3D world: lists of the enrolled colliders and bodies, searched by ray queries and
 * advanced step by step. Colliders and bodies hold their slot and the world's generation, which
 * together tell whether they belong to this world. Each collider record caches its world box and
 * nearest body; the boxes are refreshed before a query or overlap pass when the transforms' change
 * count has moved. Step moves the bodies, finds the overlapping pairs, compares them with those
 * kept from earlier steps and sends Exit, then Enter, then Stay.
 */
#include "engine/physics/World3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PhaseHook.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/SphereCollider.h"

namespace engine::detail {
namespace {

// The holder is built on first call, so code running during static initialisation can already use
// it.
std::unique_ptr<World3D>& Slot() {
    static std::unique_ptr<World3D> world;
    return world;
}

const StaticStateReset reset("engine::Physics", [] { World3D::ResetWorld(); });

// A turned, scaled box in the world: centre, unit axes and half sizes along them.
struct Box {
    Vector3 center;
    Vector3 axes[3];
    float half[3];
};

// Each matrix column is a local axis in the world, its length the scale along it. Size 2 under
// scale 3 gives a half size of 3 * 2 * 0.5 = 3.
Box BoxOf(const BoxCollider& box) {
    const Matrix4x4 m = box.transform()->localToWorldMatrix();
    Box out;
    out.center = m.MultiplyPoint3x4(box.center());
    for (int i = 0; i < 3; ++i) {
        const Vector3 column(m(0, i), m(1, i), m(2, i));
        const float length = column.magnitude();
        // An axis scaled to nothing becomes a zero vector, which adds nothing in the tests below,
        // instead of a division by zero.
        out.axes[i] = length > 0.0f ? column / length : Vector3::zero();
        out.half[i] = length * box.size()[i] * 0.5f;
    }
    return out;
}

// Measures the point along each axis and clamps it to the half size: 3 along an axis of half size
// 1 becomes 1. A point inside comes back as itself, up to rounding.
Vector3 ClosestPoint(const Box& box, const Vector3& point) {
    const Vector3 d = point - box.center;
    Vector3 result = box.center;
    for (int i = 0; i < 3; ++i) {
        const float along = std::clamp(Vector3::Dot(d, box.axes[i]), -box.half[i], box.half[i]);
        result += box.axes[i] * along;
    }
    return result;
}

// Half the length of the box's shadow on a unit axis. A cube of half size 0.5 seen along a face
// diagonal reaches 0.5 * 0.707 twice, about 0.707.
float Reach(const Box& box, const Vector3& axis) {
    float r = 0.0f;
    for (int i = 0; i < 3; ++i) r += box.half[i] * std::fabs(Vector3::Dot(box.axes[i], axis));
    return r;
}

// Separating axes: the six face axes and the nine edge crossings.
bool Overlap(const Box& a, const Box& b) {
    const Vector3 d = b.center - a.center;
    auto separated = [&](const Vector3& axis) {
        // Parallel edges cross to nearly nothing and give no direction to test, so they must not
        // count as a gap.
        if (axis.sqrMagnitude() < 1e-10f) return false;
        // The boxes are apart on this axis when the distance between centres exceeds both reaches;
        // merely touching counts as overlap.
        return std::fabs(Vector3::Dot(d, axis)) > Reach(a, axis) + Reach(b, axis);
    };
    // One separating axis settles it, so the cheaper face axes go first.
    for (int i = 0; i < 3; ++i)
        if (separated(a.axes[i]) || separated(b.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(a.axes[i], b.axes[j]).normalized())) return false;
    return true;
}

bool Overlap(const Collider* x, const Collider* y) {
    const auto* sx = dynamic_cast<const SphereCollider*>(x);
    const auto* sy = dynamic_cast<const SphereCollider*>(y);
    const auto* bx = dynamic_cast<const BoxCollider*>(x);
    const auto* by = dynamic_cast<const BoxCollider*>(y);
    if (sx && sy) {
        const float r = sx->worldRadius() + sy->worldRadius();
        // Squared on both sides to spare the root; spheres of radius 0.5 with centres 1 apart just
        // touch and count.
        return (sx->worldCenter() - sy->worldCenter()).sqrMagnitude() <= r * r;
    }
    // Swaps so that the box is always x and the sphere y, leaving one mixed case to handle.
    if (sx && by) std::swap(sx, sy), std::swap(bx, by);
    if (bx && sy) {
        const Vector3 c = sy->worldCenter();
        // With the sphere's centre inside the box the closest point is the centre itself, so the
        // distance is about 0 and they overlap.
        return (ClosestPoint(BoxOf(*bx), c) - c).sqrMagnitude() <= sy->worldRadius() * sy->worldRadius();
    }
    if (bx && by) return Overlap(BoxOf(*bx), BoxOf(*by));
    return false;
}

// A ray prepared for slab tests: the reciprocal of its direction, once per query.
struct SlabRay {
    Vector3 origin;
    Vector3 inverse;
    bool flat[3];
    explicit SlabRay(const Ray& ray) : origin(ray.origin) {
        for (int i = 0; i < 3; ++i) {
            // A direction part this small is treated as parallel to the slab; its reciprocal would
            // be huge or infinite and could yield NaN at a face.
            flat[i] = std::fabs(ray.direction[i]) < 1e-12f;
            inverse[i] = flat[i] ? 0.0f : 1.0f / ray.direction[i];
        }
    }
};

// Whether the ray meets the world box within maxDistance (from inside counts).
bool HitsBox(const SlabRay& ray, const Vector3& lo, const Vector3& hi, float maxDistance) {
    // Keeps the stretch of ray lying in all slabs so far. Starting at 0 rules out boxes behind the
    // origin and admits an origin inside.
    float tNear = 0.0f, tFar = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (ray.flat[i]) {
            // A parallel ray never crosses these faces, so it must already lie between them.
            if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - ray.origin[i]) * ray.inverse[i], t2 = (hi[i] - ray.origin[i]) * ray.inverse[i];
        // A negative direction meets the high face first. From 0 towards -1, the slab 2 to 3 gives
        // -2 and -3, swapped to -3 and -2; tFar falls below 0 and the box is missed.
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    return true;
}

}  // namespace

namespace {

// Outlives every world: a Runtime keeps a pointer to it while it runs the work.
PhaseHook& StepHook() {
    static PhaseHook hook(FramePhase::FixedUpdate, [] {
        // Asks for an existing world only, so the hook does nothing after a reset until something
        // calls Instance() again.
        if (World3D* world = World3D::Existing()) world->Step(Time::fixedDeltaTime());
    });
    return hook;
}

}  // namespace

World3D& World3D::Instance() {
    auto& world = Slot();
    if (!world) world.reset(new World3D());
    // Ensured on every call, not only when the world is created.
    StepHook().Ensure();
    return *world;
}

World3D* World3D::Existing() { return Slot().get(); }

void World3D::ResetWorld() {
    if (auto& world = Slot()) {
        // Marks everything as not enrolled before the records go, so that it can be added to a
        // later world.
        for (auto& record : world->_colliders)
            if (record.collider) record.collider->_slot = -1;
        for (Rigidbody* body : world->_bodies) body->_slot = -1;
    }
    Slot().reset();
}

// Every world takes a new generation, so a slot number left from an earlier one is not mistaken
// for a slot here.
World3D::World3D()
    : _generation(_nextGeneration++) {}

void World3D::AddCollider(Collider* collider) {
    // Adding twice is harmless: the collider keeps its slot and order.
    if (collider->_slot >= 0 && collider->_worldGeneration == _generation) return;
    int slot;
    // Freed slots are used again and records are never shifted, so the other colliders' slot
    // numbers stay valid.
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
    // Order follows the time of adding, which slots do not once they are reused. It settles ties
    // between hits and which side reports a pair.
    record.order = _nextOrder++;
    collider->_slot = slot;
    collider->_worldGeneration = _generation;
    ResolveBodies();
    // Adding a collider need not move the change count, so its box is computed now rather than
    // left to SyncIfNeeded.
    Refresh(record);
}

void World3D::RemoveCollider(Collider* collider) {
    if (collider->_slot >= 0 && collider->_worldGeneration == _generation) {
        // Leaves an empty record in place, which the loops skip by its null collider. Pairs are
        // left alone; the next step no longer sees them and ends them.
        _colliders[static_cast<size_t>(collider->_slot)] = ColliderRecord{};
        _freeColliders.push_back(collider->_slot);
    }
    collider->_slot = -1;
}

void World3D::AddBody(Rigidbody* body) {
    if (body->_slot >= 0 && body->_worldGeneration == _generation) return;
    body->_slot = static_cast<int>(_bodies.size());
    body->_worldGeneration = _generation;
    _bodies.push_back(body);
    ResolveBodies();
}

void World3D::RemoveBody(Rigidbody* body) {
    if (body->_slot >= 0 && body->_worldGeneration == _generation) {
        std::erase(_bodies, body);
        // Erasing closes the gap, so the bodies behind it need new slot numbers.
        for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->_slot = static_cast<int>(i);
    }
    // Must come before ResolveBodies, which takes any body with a valid slot and would otherwise
    // find this one again.
    body->_slot = -1;
    ResolveBodies();
}

// Answers from the record's cached body, so a collider that is not enrolled has none even if a
// Rigidbody sits above it.
Rigidbody* World3D::BodyOf(const Collider* collider) const {
    if (collider->_slot < 0 || collider->_worldGeneration != _generation) return nullptr;
    return _colliders[static_cast<size_t>(collider->_slot)].body;
}

void World3D::ResolveBodies() {
    for (auto& record : _colliders) {
        if (!record.collider) continue;
        record.body = nullptr;
        // Climbs from the collider's own object and stops at the first enrolled body. A disabled
        // Rigidbody is passed over, and one further up may take its place.
        for (Transform* t = record.collider->transform(); t && !record.body; t = t->parent()) {
            for (Rigidbody* body : t->gameObject()->GetComponents<Rigidbody>()) {
                if (body->_slot >= 0 && body->_worldGeneration == _generation) {
                    record.body = body;
                    break;
                }
            }
        }
    }
}

void World3D::Refresh(ColliderRecord& record) {
    const Bounds bounds = record.collider->WorldBounds();
    record.min = bounds.min();
    record.max = bounds.max();
}

void World3D::SyncIfNeeded() {
    if (Transform::changeCount() != _syncedChangeCount) SyncAll();
}

void World3D::SyncAll() {
    for (auto& record : _colliders)
        if (record.collider) Refresh(record);
    // Noted after the refresh, so the next check compares with the state the boxes now hold.
    _syncedChangeCount = Transform::changeCount();
}

bool World3D::Passes(const ColliderRecord& record, int layerMask) const {
    if (!record.collider) return false;
    if (!queriesHitTriggers && record.collider->isTrigger()) return false;
    const int layer = record.collider->gameObject()->layer();
    // The range test guards the shift, and the cast keeps it free of the sign bit. With the mask
    // ~4, layer 2 gives 0 and fails while layer 0 gives 1 and passes.
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u);
}

bool World3D::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& nearest) {
    SyncIfNeeded();
    nearest = RaycastHit{};
    float best = maxDistance;
    uint64_t bestOrder = 0;
    RaycastHit hit;
    const SlabRay slab(ray);
    // The boxes first: they sit in the dense records; layers and triggers only for what they let by.
    for (const auto& record : _colliders) {
        // The box test uses best, so each hit found narrows the search for the records after it.
        if (!record.collider || !HitsBox(slab, record.min, record.max, best) || !Passes(record, layerMask)) continue;
        if (!record.collider->WorldRaycast(ray, best, hit)) continue;
        // Shapes may answer a hit exactly at best; at equal distance the collider added first
        // wins, whatever slot it has.
        if (nearest.collider && hit.distance == best && record.order > bestOrder) continue;
        hit.collider = record.collider;
        nearest = hit;
        best = hit.distance;
        bestOrder = record.order;
    }
    return nearest.collider != nullptr;
}

void World3D::RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& out) {
    SyncIfNeeded();
    out.clear();
    std::vector<std::pair<uint64_t, RaycastHit>> found;
    RaycastHit hit;
    const SlabRay slab(ray);
    for (const auto& record : _colliders) {
        // Unlike Raycast, the reach stays at maxDistance because every hit is wanted.
        if (!record.collider || !HitsBox(slab, record.min, record.max, maxDistance) || !Passes(record, layerMask)) continue;
        if (!record.collider->WorldRaycast(ray, maxDistance, hit)) continue;
        hit.collider = record.collider;
        found.emplace_back(record.order, hit);
    }
    // std::sort does not keep equal elements in place, so the order is part of the comparison and
    // ties come out the same each time.
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        return x.second.distance != y.second.distance ? x.second.distance < y.second.distance : x.first < y.first;
    });
    for (const auto& [order, h] : found) out.push_back(h);
}

void World3D::Step(float seconds) {
    // A step without time sends no notices and leaves stored forces waiting.
    if (seconds <= 0.0f) return;
    ++_stepCount;
    // Walks a copy, so a change to _bodies during the loop does not upset the iteration.
    for (Rigidbody* body : std::vector<Rigidbody*>(_bodies)) {
        Transform* transform = body->transform();
        // Applies to kinematic bodies too, hence before their early exit. Other bodies then move
        // on from the target by their velocity.
        if (body->_hasMovePosition) {
            transform->SetPosition(body->_movePosition);
            body->_hasMovePosition = false;
        }
        if (body->_isKinematic) {
            // Dropped rather than kept, or they would all act at once when the body stops being
            // kinematic.
            body->_force = body->_torque = Vector3::zero();
            continue;
        }
        Vector3 acceleration = body->_force;
        if (body->_useGravity) acceleration += gravity;
        // Velocity is updated before position. From rest, an acceleration of 10 over 0.02 s gives
        // velocity 0.2 and a move of 0.004.
        body->_velocity += acceleration * seconds;
        // Dividing instead of subtracting means even a large drag only slows the body and never
        // reverses it. Drag 1 over 0.02 s leaves 1 / 1.02, about 0.98.
        body->_velocity *= 1.0f / (1.0f + body->_drag * seconds);
        body->_angularVelocity += body->_torque * seconds;
        body->_angularVelocity *= 1.0f / (1.0f + body->_angularDrag * seconds);
        // Torque is added here without the setter, so the limit has to be applied again.
        body->_angularVelocity = Vector3::ClampMagnitude(body->_angularVelocity, body->_maxAngularVelocity);
        body->_force = body->_torque = Vector3::zero();
        if (body->_velocity.sqrMagnitude() > 0.0f) transform->SetPosition(transform->position() + body->_velocity * seconds);
        const float spin = body->_angularVelocity.magnitude();
        // Guards the division that makes the axis a unit vector. A spin of 2 over 0.02 s is 0.04
        // radians, about 2.3 degrees; multiplying from the left turns about the world axes.
        if (spin > 0.0f) {
            transform->SetRotation(Quaternion::AngleAxis(spin * seconds * Mathf::Rad2Deg, body->_angularVelocity / spin) *
                                   transform->rotation());
        }
    }

    // Overlaps of everything that has a body with everything else.
    SyncIfNeeded();
    // Holds Ref rather than plain pointers because handlers run before the list is used up; each
    // side is checked again before it is told.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (const auto& x : _colliders) {
        // Only a collider with a body can lead a pair, so two colliders without bodies are never
        // compared.
        if (!x.collider || !x.body) continue;
        for (const auto& y : _colliders) {
            // Colliders of one body do not meet each other. As x.body is set here, a y without a
            // body passes.
            if (!y.collider || y.collider == x.collider || y.body == x.body) continue;
            if (y.body && y.order < x.order) continue;  // that pair is taken from y's side
            // A cheap test of the cached boxes before the exact one; boxes that just touch go on.
            if (x.min.x > y.max.x || y.min.x > x.max.x || x.min.y > y.max.y || y.min.y > x.max.y || x.min.z > y.max.z ||
                y.min.z > x.max.z)
                continue;
            if (!Overlap(x.collider, y.collider)) continue;
            Collider* a = x.collider;
            Collider* b = y.collider;
            // The lower ID goes first, so a pair has one key whichever side leads: 12 and 7 become
            // (7, 12).
            if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
            // Inserts only when the pair is not yet known; fresh then means that the overlap began
            // in this step.
            auto [it, fresh] = _pairs.try_emplace({a->GetInstanceID(), b->GetInstanceID()});
            it->second.seenStep = _stepCount;
            if (fresh) {
                it->second.a = a;
                it->second.b = b;
                // Remembered for Stay and Exit, so a contact keeps its kind even if isTrigger
                // changes while it lasts.
                it->second.trigger = a->isTrigger() || b->isTrigger();
                entered.emplace_back(a, b);
            }
        }
    }
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        // Without this step's stamp the two have parted, or one is no longer enrolled.
        if (it->second.seenStep != _stepCount) {
            Notify(Kind::Exit, it->second.a.get(), it->second.b.get(), it->second.trigger);
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [a, b] : entered) Notify(Kind::Enter, a.get(), b.get(), a && b && (a->isTrigger() || b->isTrigger()));
    for (auto& [key, pair] : _pairs) {
        bool fresh = false;
        // A pair that has just entered hears no Stay in the same step.
        for (const auto& [a, b] : entered) fresh = fresh || (a.get() == pair.a.get() && b.get() == pair.b.get());
        if (!fresh) Notify(Kind::Stay, pair.a.get(), pair.b.get(), pair.trigger);
    }
}

void World3D::Notify(Kind kind, Collider* a, Collider* b, bool trigger) {
    if (!a || !b) return;  // one side is gone
    NotifySide(kind, a, b, trigger);
    NotifySide(kind, b, a, trigger);
}

void World3D::NotifySide(Kind kind, Collider* self, Collider* other, bool trigger) {
    // Looked up now, so a side already removed from the world counts as having no body.
    Rigidbody* selfBody = BodyOf(self);
    GameObject* targets[2] = {self->gameObject(), selfBody ? selfBody->gameObject() : nullptr};
    // When the collider sits on its body's own object, that object is told once, not twice.
    if (targets[1] == targets[0]) targets[1] = nullptr;
    Collision collision;
    collision.collider = other;
    collision.rigidbody = BodyOf(other);
    // A side without a body counts as at rest. If the other moves at 3 and this one at 1 along an
    // axis, this side hears 2 and the other -2.
    collision.relativeVelocity = (collision.rigidbody ? collision.rigidbody->velocity() : Vector3::zero()) -
                                 (selfBody ? selfBody->velocity() : Vector3::zero());
    for (GameObject* target : targets) {
        if (!target) continue;
        for (CollisionHandler* handler : target->GetComponents<CollisionHandler>()) {
            auto* behaviour = dynamic_cast<Behaviour*>(handler);
            // A handler that is not a Behaviour has no enabled state and is told regardless.
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            CatchAndLog([&] {
                switch (kind) {
                    case Kind::Enter: trigger ? handler->OnTriggerEnter(other) : handler->OnCollisionEnter(collision); break;
                    case Kind::Stay: trigger ? handler->OnTriggerStay(other) : handler->OnCollisionStay(collision); break;
                    case Kind::Exit: trigger ? handler->OnTriggerExit(other) : handler->OnCollisionExit(collision); break;
                }
            });
        }
    }
}

}  // namespace engine::detail

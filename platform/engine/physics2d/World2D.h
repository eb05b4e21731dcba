#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::detail {

// The Box2D world behind Physics2D, Collider2D and Rigidbody2D: dense records of the colliders
// and bodies that take part, each with the pose its transform had when it was last synced, the
// contacts between colliders by pair, and the fixed-step work. Process-wide, made on first use
// and reset with the static state (a reset drops every Box2D object; components that still
// point into the old world see that from the world's generation). Main thread only.
class World2D : public b2ContactListener {
public:
    static World2D& Instance();
    static World2D* Existing();
    static void ResetWorld();

    uint32_t generation() const { return _generation; }

    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void RebuildCollider(Collider2D* collider);
    Rigidbody2D* BodyOf(const Collider2D* collider) const;
    b2Body* B2BodyOf(const Rigidbody2D* body) const;
    Bounds BoundsOf(const Collider2D* collider) const;
    bool OverlapPoint(const Collider2D* collider, Vector2 point) const;

    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void ApplyBodySettings(Rigidbody2D* body);

    void SyncIfNeeded();
    void SyncAll();
    void Step(float seconds);

    Vector2 gravity() const { return _gravity; }
    void SetGravity(Vector2 gravity);
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    // Hits nearest first (ties in joining order), deduplicated per collider.
    void Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, std::vector<RaycastHit2D>& out);
    void OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out);
    void OverlapShape(const b2Shape& shape, const b2Transform& where, int layerMask, std::vector<Collider2D*>& out);

    ~World2D() override;

private:
    World2D();

    struct Pose {
        Vector2 position;
        float angle = 0.0f;  // degrees
        Vector2 scale{1.0f, 1.0f};
    };
    struct ColliderRecord {
        Collider2D* collider = nullptr;
        Rigidbody2D* body = nullptr;
        b2Body* b2 = nullptr;
        bool ownBody = false;
        std::vector<b2Fixture*> fixtures;
        Pose pose;
        uint64_t order = 0;
    };
    struct BodyRecord {
        Rigidbody2D* body = nullptr;
        b2Body* b2 = nullptr;
        Pose pose;
    };
    struct Pair {
        Ref<Collider2D> a, b;
        int count = 0;
        bool trigger = false;
        uint64_t enteredStep = 0;
        std::vector<ContactPoint2D> contacts;  // as seen from a
    };
    enum class Kind { Enter, Stay, Exit };
    struct Notice {
        Kind kind;
        Ref<Collider2D> a, b;
        bool trigger;
        std::vector<ContactPoint2D> contacts;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void Build(ColliderRecord& record);
    void Unbuild(ColliderRecord& record);
    Rigidbody2D* FindBody(const Collider2D* collider) const;
    Pose WorldPose(const Transform* transform) const;
    Pose RelativePose(const Transform* transform, const Transform* bodyTransform) const;
    void ApplyMass(BodyRecord& record);
    void RebuildAttachedTo(Rigidbody2D* body, bool includeSubtree);
    void Notify(const Notice& notice);
    void NotifySide(Kind kind, Collider2D* self, Collider2D* other, bool trigger,
                    const std::vector<ContactPoint2D>& contacts, bool flip);
    bool Passes(const Collider2D* collider, int layerMask) const;
    // Counts proxies Box2D has just buffered for pairing (made, moved or touched) and pairs them
    // once too many wait; see the count below.
    void Buffered(int proxies);

    static inline uint32_t _nextGeneration = 1;
    uint32_t _generation;
    Vector2 _gravity{0.0f, -9.81f};
    std::unique_ptr<b2World> _world;
    std::vector<ColliderRecord> _colliders;
    std::vector<int> _freeColliders;
    std::vector<BodyRecord> _bodies;
    std::vector<int> _freeBodies;
    uint64_t _nextOrder = 1;
    uint64_t _syncedChangeCount = ~0ull;
    uint64_t _stepCount = 0;
    // Box2D keeps every proxy made or moved since the last step in a move buffer that only a step
    // empties, and each proxy destroyed meanwhile is searched for in it and left there as a gap.
    // In a world that is not stepped (a long load, a tool, a benchmark) the buffer would grow with
    // every collider made and destroyed, and each destroy would take longer; past a few dozen the
    // world pairs them at once, as the next step would have.
    int _unpairedProxies = 0;
    std::map<std::pair<int, int>, Pair> _pairs;
    std::vector<Notice> _notices;
};

}  // namespace engine::detail

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

// The state behind Physics, Collider and Rigidbody: dense records of the colliders that take
// part with their world boxes (refreshed when any transform changed), the bodies, the pairs that
// overlapped in the last step, and the fixed-step work. Process-wide, made on first use and reset
// with the static state. Main thread only.
class World3D {
public:
    static World3D& Instance();
    static World3D* Existing();
    static void ResetWorld();

    uint32_t generation() const { return _generation; }

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    Rigidbody* BodyOf(const Collider* collider) const;

    void SyncIfNeeded();
    void SyncAll();
    void Step(float seconds);

    bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& nearest);
    void RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& out);

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;

private:
    World3D();

    struct ColliderRecord {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        Vector3 min, max;  // world box
        uint64_t order = 0;
    };
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
        uint64_t seenStep = 0;
    };
    enum class Kind { Enter, Stay, Exit };

    void ResolveBodies();
    void Refresh(ColliderRecord& record);
    bool Passes(const ColliderRecord& record, int layerMask) const;
    void Notify(Kind kind, Collider* a, Collider* b, bool trigger);
    void NotifySide(Kind kind, Collider* self, Collider* other, bool trigger);

    static inline uint32_t _nextGeneration = 1;
    uint32_t _generation;
    std::vector<ColliderRecord> _colliders;
    std::vector<int> _freeColliders;
    std::vector<Rigidbody*> _bodies;
    uint64_t _nextOrder = 1;
    uint64_t _syncedChangeCount = ~0ull;
    uint64_t _stepCount = 0;
    std::map<std::pair<int, int>, Pair> _pairs;
};

}  // namespace engine::detail

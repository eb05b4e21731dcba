/*
 * Looks up afresh in each Update which cake's jam zone lies under this object.
 */
#include "app/lesson/practice/JamSpawer.h"

#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/JamArea.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace TB::QL::Lesson::Practise {

// The jam zones are the JamArea colliders: the one under the nozzle gives its cake.
void JamSpawer::Update() {
    const engine::Vector3 at = transform()->position();
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapPointAll({at.x, at.y}, hits, engine::Physics2D::AllLayers);
    // Cleared before the search, so leaving a zone gives none.
    _cake = nullptr;
    for (auto* collider : hits) {
        auto* area = collider ? collider->GetComponentInParent<JamArea>() : nullptr;
        if (!area) continue;
        const engine::Collider2D* zone = area->areaCollider ? area->areaCollider.get() : area->GetComponent<engine::Collider2D>();
        // Other colliders beneath an area do not count, only its zone.
        if (zone != collider) continue;
        _cake = area->GetComponent<Cake>();
        // An area without a Cake does not end the search.
        if (_cake) return;
    }
}

}  // namespace TB::QL::Lesson::Practise

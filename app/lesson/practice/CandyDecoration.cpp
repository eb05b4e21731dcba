/*
 * Finds the drop target by position: physics gives the colliders under the point, and the candy is
 * looked for among their parents.
 */
#include "app/lesson/practice/CandyDecoration.h"

#include "app/lesson/practice/DecoratedCandy.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"

namespace TB::QL::Lesson::Practise {

DecoratedCandy* CandyDecoration::CandyAt(const engine::Vector3& world) {
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapPointAll({world.x, world.y}, hits, engine::Physics2D::AllLayers);
    // All layers are searched, so colliders that belong to no candy are skipped; the first one
    // that does decides.
    for (auto* collider : hits)
        if (auto* candy = collider ? collider->GetComponentInParent<DecoratedCandy>() : nullptr) return candy;
    return nullptr;
}

DecoratedCake* CandyDecoration::TargetAt(const engine::Vector3& world) const { return CandyAt(world); }

}  // namespace TB::QL::Lesson::Practise

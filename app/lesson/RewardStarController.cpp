/*
 * Builds a star from its prefab, places it in the world and starts its appear effect.
 */
#include "app/lesson/RewardStarController.h"

#include "app/shell/LearningTask/TaskFinishStar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

engine::Transform* RewardStarController::GenerateStar(const engine::Vector3& point, engine::Transform* parent) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(PrefabPath);
    engine::GameObject* star = prefab ? prefab->Instantiate() : nullptr;
    if (!star) {
        engine::Debug::LogError(std::string("RewardStarController: no star template at ") + PrefabPath);
        return nullptr;
    }
    if (parent) star->transform()->SetParent(parent, true);
    // Set after the parent, and in world space, so the star lands on the point whatever the
    // parent's own position; the effect starts only once it is there.
    star->transform()->SetPosition(point);
    if (auto* appear = star->GetComponent<LearningTask::UI::TaskFinishStar>()) appear->PlayAppearEffect();
    return star->transform();
}

}  // namespace TB::QL::Lesson

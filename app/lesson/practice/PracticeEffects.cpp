/*
 * Spawns short-lived copies of an effect template and later destroys them together. The caller
 * owns the list that links the two functions: PuffAt adds to it and DestroyAll empties it.
 */
#include "app/lesson/practice/PracticeEffects.h"

#include "app/utils/EffectPlayer.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Practise {

void PuffAt(const engine::GameObject* effect, const engine::Vector3& world, float scale, std::vector<engine::Ref<engine::GameObject>>& trash) {
    engine::GameObject* copy = effect ? engine::Instantiate(effect, effect->transform()->parent(), false) : nullptr;
    if (!copy) return;
    copy->SetActive(true);
    copy->transform()->SetLocalPosition(engine::Vector3::zero());
    copy->transform()->SetLocalScale(engine::Vector3::one() * scale);
    // Set last, since the world position replaces the local zero set above.
    copy->transform()->SetPosition(world);
    if (auto* player = copy->GetComponentInChildren<Utils::EffectPlayer>(true)) player->Play();
    trash.emplace_back(copy);
}

void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& trash) {
    // Copies already destroyed elsewhere read as null and are skipped.
    for (const auto& object : trash)
        if (object) engine::Destroy(object.get());
    trash.clear();
}

}  // namespace TB::QL::Lesson::Practise

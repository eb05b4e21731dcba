/*
 * Draws a facade at random, sets it on the hidden original and clones that under the same parent,
 * so the original serves as the template for each call. With no facades the copy keeps the
 * original's picture.
 */
#include "app/minigames/ShootEgg/EggReward.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/vector/VectorGraphicCache.h"

engine::GameObject* EggReward::GenerateReward() {
    if (!svgRender) return nullptr;
    engine::GameObject* original = svgRender->gameObject();
    original->SetActive(false);
    if (!facades.empty()) {
        const auto& facade = facades[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(facades.size())))];
        svgRender->SetVectorGraphics(engine::vector::VectorGraphicCache::Find(facade.path));
    }
    engine::GameObject* copy = engine::Instantiate(original, original->transform()->parent(), true);
    copy->transform()->SetPosition(original->transform()->position());
    copy->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    // The original was switched off before the cloning, so the copy has to be switched on itself.
    copy->SetActive(true);
    return copy;
}

/*
 * Measures a scene by its box collider and fills it with an active copy of a content template,
 * whose skins each get a random look.
 */
#include "app/minigames/Surfing/GameScene.h"

#include <cmath>

#include "app/minigames/GameSkin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace TB::QL::Minigame::Surfing {

engine::BoxCollider2D* GameScene::Bound() {
    if (!_bound) _bound = gameObject()->GetComponent<engine::BoxCollider2D>();
    return _bound.get();
}

float GameScene::HalfWidth() {
    const engine::BoxCollider2D* bound = Bound();
    // The collider's size is local, so it is scaled to world units; the absolute value keeps a
    // mirrored scene's width positive. A size of 20 at scale -0.5 gives 5.
    return bound ? bound->size().x * 0.5f * std::fabs(transform()->lossyScale().x) : 0.0f;
}

void GameScene::AddGameContent(const GameContent* content) {
    if (!content) return;
    GameContent* placed = engine::Instantiate(content, transform());
    if (!placed) return;
    placed->gameObject()->SetActive(true);
    TheGameContent = placed;
    placed->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    for (auto* skin : placed->gameObject()->GetComponents<GameSkin>()) skin->RandomRefreshView();
}

}  // namespace TB::QL::Minigame::Surfing

/*
 * Hands out coins on taps and decides at the end of each drag whether the coin goes in or drops.
 * OnToggleTap binds OnCoinDragEnd to a new coin's drag; a ray hit there runs the callback and sets
 * isTriggered, after which taps give no more coins.
 */
#include "app/minigames/HeartRain/DancingTrigger.h"

#include "TBFramework/common/Input/TBDrag2D.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics2d/Physics2D.h"
#include "tween/Shortcuts.h"

DancingTrigger::DancingTrigger() {
    OnCoinInserted = [] { engine::Debug::Log("Triggered!"); };
}

void DancingTrigger::OnToggleTap() {
    if (isTriggered || !dancingCoinTemplate) return;
    engine::GameObject* coin = engine::Instantiate(dancingCoinTemplate.get(), coinGenerator.get());
    if (!coin) return;
    coin->transform()->SetLocalPosition(engine::Vector3::zero());
    coin->transform()->SetLocalScale(engine::Vector3::one());
    coin->SetActive(true);
    coins.emplace_back(coin);
    if (auto* drag = coin->GetComponent<TBCommon::TBDrag2D>()) drag->OnDragEnd.Add(engine::Bind(this, &DancingTrigger::OnCoinDragEnd));
}

void DancingTrigger::OnCoinDragEnd(TBCommon::TBDrag* drag) {
    if (!drag) return;
    engine::Transform* coin = drag->transform();
    const engine::Vector3 from = coin->position();
    const engine::Vector3 slot = coinInsert ? coinInsert->position() : from;
    const engine::Vector2 direction = engine::Vector2(slot.x - from.x, slot.y - from.y).normalized();
    // The mask 1 << 8 is 256, so the ray tests the slot's layer alone. Its length of 1 is measured
    // to the collider's edge: a coin 1.4 from the centre of a round slot of radius 0.5 meets it
    // after 0.9.
    const auto hit = engine::Physics2D::Raycast({from.x, from.y}, direction, InsertRayLength, 1 << CoinInsertLayer);
    if (hit) {
        tweenMove = tween::Move(coin, slot, InsertTime);
        tweenScale = tween::Scale(coin, 0.0f, InsertTime);
        // Runs a copy, so the callback may call ToggleOn and replace OnCoinInserted without
        // destroying the function that is running.
        if (auto inserted = OnCoinInserted) inserted();
        isTriggered = true;
        CleanAllCoins();
        return;
    }
    // Without a bottom line the coin's own height serves as the floor, so it stays where it is.
    const float floor = bottomLine ? bottomLine->position().y : from.y;
    tweenMove = tween::Move(coin, {from.x, floor, from.z}, DropTime).SetEase(tween::Ease::OutBounce);
}

void DancingTrigger::CleanAllCoins() {
    for (const auto& coin : coins)
        if (coin) engine::Destroy(coin.get());
    coins.clear();
}

void DancingTrigger::OnDestroy() {
    if (tweenMove.IsActive()) tweenMove.Kill();
    if (tweenScale.IsActive()) tweenScale.Kill();
}

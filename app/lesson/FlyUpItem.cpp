/*
 * Handles the touch side of a flying item: both flight calls store their callbacks and hook up the
 * touch receiver, and a touch or Explode then bursts the item. _exploded is set once and not
 * cleared here, so an item bursts a single time.
 */
#include "app/lesson/FlyUpItem.h"

#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

void FlyUpItem::FlyUp(float /*delay*/, FinishCallback finish, ExplodeCallback explode) {
    _flyFinishCallback = std::move(finish);
    _onExplodeCallback = std::move(explode);
    Listen();
}

void FlyUpItem::FlyToFloat(float /*delay*/, FinishCallback finish, ExplodeCallback explode) {
    _flyFinishCallback = std::move(finish);
    _onExplodeCallback = std::move(explode);
    Listen();
}

void FlyUpItem::Listen() {
    // A repeated flight call replaces the callbacks but must not add the touch handler twice. If
    // no receiver was found, the next call searches again.
    if (_receiver) return;
    _receiver = GetComponentInChildren<TBCommon::TBRaycastReceiver>(true);
    if (_receiver) _receiver->OnTouch.Add(engine::Bind(this, &FlyUpItem::OnTouch));
}

engine::Vector3 FlyUpItem::GetRandomStartPosition(float screenWidth) {
    return {engine::Random::Range(-screenWidth, screenWidth), -10.0f, 0.0f};
}

void FlyUpItem::OnTouch(TBCommon::TBRaycastHit /*hit*/) {
    // A second touch before the collider is seen as off reaches nobody.
    if (_exploded) return;
    DisableCollider();
    PlayExplodeEffect();
    // Runs last, when the item is already marked as exploded, so a call to Explode from the
    // callback does nothing.
    if (_onExplodeCallback) _onExplodeCallback(this);
}

void FlyUpItem::Explode() {
    if (_exploded) return;
    DisableCollider();
    PlayExplodeEffect();
}

void FlyUpItem::DisableCollider() {
    _exploded = true;
    if (auto* collider = GetComponentInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
}

void FlyUpItem::OnDestroy() {
    if (_receiver) _receiver->OnTouch.Remove(engine::Bind(this, &FlyUpItem::OnTouch));
    // Ends tweens on the transform, which would otherwise outlive the item.
    tween::Kill(transform());
}

}  // namespace TB::QL::Lesson

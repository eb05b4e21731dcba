/*
 * Lets one card be dragged and decides on the drop whether it stays. Setup must run first: it
 * finds the drag, its collider and the fallback place. A drag start frees the card from running
 * flights; a drag end leads through CheckAttach to OnAttach or FlyBack, and both fly the card with
 * TweenCard. The two tween members hold the current flight and turn, so KillTween can end them
 * before new ones start.
 */
#include "app/lesson/activities/DragMatchComponent.h"

#include "app/lesson/activities/DragMatchManager.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/InteractTweener.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

engine::Transform* DragMatchComponent::Card() const {
    return cardToDrag ? cardToDrag->transform() : const_cast<DragMatchComponent*>(this)->transform();
}

void DragMatchComponent::Setup() {
    if (!cardToDrag) cardToDrag = gameObject()->GetComponentInChildren<TBCommon::TBDrag2D>(true);
    if (cardToDrag) {
        cardToDrag->Settings().raycastCamera = engine::Camera::main();
        // Setup may run again, for instance to record a new place; the flag keeps each handler
        // subscribed once.
        if (!_subscribed) {
            _subscribed = true;
            cardToDrag->OnDragStart.Add(engine::Bind(this, &DragMatchComponent::onDragStart));
            cardToDrag->OnDragEnd.Add(engine::Bind(this, &DragMatchComponent::onDragEnd));
        }
        dragCollider = cardToDrag->gameObject()->GetComponent<engine::Collider2D>();
    }
    RecordFallback();
}

void DragMatchComponent::RecordFallback() {
    // World position but local angles, matching the Move and LocalRotate that TweenCard later
    // feeds them to.
    fallbackPos = Card()->position();
    fallbackRot = Card()->localEulerAngles();
}

void DragMatchComponent::SetFallback(const engine::Vector3& position, const engine::Vector3& rotation) {
    fallbackPos = position;
    fallbackRot = rotation;
}

void DragMatchComponent::ResetCallback() {
    OnFinish.clear();
    OnDragStart.clear();
}

void DragMatchComponent::SetFinishCallback(Callback callback) {
    if (callback) OnFinish.push_back(std::move(callback));
}

void DragMatchComponent::SetDragStartCallback(Callback callback) {
    if (callback) OnDragStart.push_back(std::move(callback));
}

void DragMatchComponent::onDragStart(TBCommon::TBDrag* /*drag*/) {
    // A card caught while flying back would otherwise be pulled between the finger and its tween.
    KillTween();
    rotateTween = tween::LocalRotate(Card(), engine::Vector3::zero(), 0.2f);
    Utils::InteractTweener::ScaleUp(Card());
    // A callback may clear the list: call a copy.
    const std::vector<Callback> callbacks = OnDragStart;
    for (const auto& callback : callbacks) callback(this);
}

void DragMatchComponent::onDragEnd(TBCommon::TBDrag* /*drag*/) {
    Utils::InteractTweener::ScaleToOne(Card());
    CheckAttach();
}

bool DragMatchComponent::IsTouch(const engine::Collider2D* collider, engine::Vector2 position) {
    return collider && collider->OverlapPoint(position);
}

void DragMatchComponent::CheckAttach() {
    // The test uses the centre of the dragged object, not the finger: a card held by its edge
    // counts only when its own position lies inside the target.
    const engine::Vector3 p = dragCollider ? dragCollider->transform()->position() : Card()->position();
    if (!_attached && IsTouch(attachArea.get(), {p.x, p.y})) {
        OnAttach();
        return;
    }
    LessonActivityLog::Log("DragMatchComponent", gameObject()->name() + " is not on its target and flies back");
    FlyBack();
}

void DragMatchComponent::OnAttach() {
    _attached = true;
    // Switched off before the flight starts, so the card cannot be picked up on its way in.
    ToggleDrag(false);
    // Without a target the card flies to where it already is, so the finish callbacks still run.
    const engine::Transform* target = attachArea ? attachArea->transform() : Card();
    const engine::Vector3 p = target->position();
    engine::Ref<DragMatchComponent> self(this);
    TweenCard({p.x, p.y}, target->eulerAngles(), [self] {
        if (!self) return;
        // Once: the list is emptied before the callbacks run.
        std::vector<Callback> callbacks;
        // Swapping also lets a callback add new ones or call ResetCallback without disturbing this
        // loop.
        callbacks.swap(self->OnFinish);
        for (const auto& callback : callbacks) callback(self.get());
    }, 0.0f);
}

void DragMatchComponent::FlyBack() { TweenCard({fallbackPos.x, fallbackPos.y}, fallbackRot, {}, 0.0f); }

void DragMatchComponent::TweenCard(engine::Vector2 position, const engine::Vector3& rotation, std::function<void()> callback, float delay) {
    KillTween();
    engine::Transform* card = Card();
    const engine::Vector3 from = card->position();
    // Only x and y count for the time, and the card lands at z 0 whatever depth it started from.
    const float time = DragMatchManager::FlightTime((engine::Vector2(from.x, from.y) - position).magnitude());
    flyTweener = tween::Move(card, {position.x, position.y, 0.0f}, time).SetDelay(delay);
    // Tied to the flight, not the turn: a flight shorter than 0.2 calls back while the card is
    // still turning.
    if (callback) flyTweener.OnComplete(std::move(callback));
    rotateTween = tween::LocalRotate(card, rotation, 0.2f).SetDelay(delay);
}

void DragMatchComponent::KillTween() {
    flyTweener.Kill();
    rotateTween.Kill();
}

void DragMatchComponent::ToggleDrag(bool enable) {
    if (dragCollider) dragCollider->SetEnabled(enable);
}

void DragMatchComponent::OnDestroy() {
    // Ends the flight before the component goes, so its tweens stop moving a card that nobody
    // follows any more.
    KillTween();
    if (_subscribed && cardToDrag) {
        cardToDrag->OnDragStart.Remove(engine::Bind(this, &DragMatchComponent::onDragStart));
        cardToDrag->OnDragEnd.Remove(engine::Bind(this, &DragMatchComponent::onDragEnd));
    }
}

}  // namespace TB::QL::Lesson

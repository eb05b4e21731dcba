/*
 * Carries out the moves and reactions of one draggable item, while the handlers of OnDragEvent
 * decide what happens to it. They hear true at a drag start and false at its end, and answer with
 * calls such as MoveTo, MoveBack, Drop or Fall. Setup has to come first, since it subscribes to
 * the drag and records the home pose, hint scale and sorting order used later. A flight restores
 * the sorting order and calls back only if the item still exists. Reactions are optional: where
 * one is unset, the next step follows directly.
 */
#include "app/lesson/activities/LessonDragItem.h"

#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonAnimal.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {

// Depth is left out, so items on different layers do not fly longer for it.
float DistanceXY(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector2::Distance(engine::Vector2(a.x, a.y), engine::Vector2(b.x, b.y));
}

// Null when there is no visual or no LessonAnimal under it; the hint methods then use plain
// tweens.
LessonAnimal* MascotIn(engine::Transform* visual) {
    return visual ? visual->gameObject()->GetComponentInChildren<LessonAnimal>(true) : nullptr;
}

// Calls back once the last of `count` parts has reported.
std::function<void()> AfterAll(int count, std::function<void()> done) {
    // The counter is shared because the returned function gets copied, and all copies have to
    // count down together. The count must be at least 1: starting from 0, the first report gives
    // -1 and done is never called.
    auto left = std::make_shared<int>(count);
    return [left, done = std::move(done)] {
        if (--*left == 0 && done) done();
    };
}

}  // namespace

TBCommon::TBDrag2D* LessonDragItem::drag() {
    // A separate flag remembers the search itself, so an item without a drag is not searched again
    // on each call. A drag added after the first call is therefore not found.
    if (!_dragLookedUp) {
        _dragLookedUp = true;
        _drag = gameObject()->GetComponentInChildren<TBCommon::TBDrag2D>(true);
    }
    return _drag.get();
}

engine::Transform* LessonDragItem::DragTransform() {
    auto* d = drag();
    return d ? d->transform() : transform();
}

engine::Quaternion LessonDragItem::originLocalRotation() const { return engine::Quaternion::Euler(originalLocalPosition.EulerAngle); }

void LessonDragItem::ResetOriginPos() { originalLocalPosition = Utils::TransformInfo(DragTransform(), engine::Space::Self); }

void LessonDragItem::Setup(DragHandler handler) {
    // Removed before it is added, so a repeated Setup with the same handler does not make it hear
    // each drag twice. Other handlers stay subscribed.
    OnDragEvent.Remove(handler);
    OnDragEvent.Add(handler);
    _wrongCount = 0;
    if (auto* d = drag()) {
        if (!_dragSubscribed) {
            _dragSubscribed = true;
            d->OnDragStart.Add(engine::Bind(this, &LessonDragItem::Drag_OnDragStart));
            d->OnDragEnd.Add(engine::Bind(this, &LessonDragItem::Drag_OnDragEnd));
        }
        // A drag from content has no surface of its own: it moves on a plane through the item.
        if (d->dragAreaController.CollidersCount() == 0 && !d->PlaneInitialised()) {
            d->dragAreaController.dragOnPlane = true;
            d->InstantiatePlane();
        }
        // The pose at this moment becomes home for MoveBack, so Setup belongs to a time when the
        // item rests in its place, at its normal scale.
        ResetOriginPos();
        hintVisual = d->transform();
        hintVisualOriginalScale = hintVisual->localScale();
    } else {
        engine::Debug::LogError("LessonDragItem: there is no TBDrag2D found under " + gameObject()->name() + "!");
    }
    mySortingGroup = gameObject()->GetComponentInChildren<engine::SortingGroup>(true);
    if (mySortingGroup) originalSortingOrder = mySortingGroup->sortingOrder();
    for (const auto& listener : finishListeners) {
        // An unset entry in this list is logged, while the single behaviours below may be left
        // empty without notice.
        if (listener) {
            listener->DoInitialize();
        } else {
            engine::Debug::LogError("FinishListener: there is a null reference on " + gameObject()->name());
        }
    }
    for (auto* behaviour : {onDragBehaviour.get(), onCorrectBehaviour.get(), onWrongBehaviour.get(),
                            onReleaseBehavior.get(), onFullBehaviour.get()})
        if (behaviour) behaviour->DoInitialize();
}

void LessonDragItem::RestoreSortingOrder() {
    if (mySortingGroup) mySortingGroup->SetSortingOrder(originalSortingOrder);
}

void LessonDragItem::KillMoves() { Utils::TweenerDestroyHelper::KillTween(DragTransform()->gameObject(), false); }

void LessonDragItem::ForceStopDragging() {
    auto* d = drag();
    if (d && d->State() == TBCommon::TBDrag::DragState::Dragging) d->ForceStopDragging();
}

void LessonDragItem::Drag_OnDragStart(TBCommon::TBDrag* /*drag*/) {
    // Stops a flight still under way before anything else, so that it does not pull against the
    // finger.
    KillMoves();
    inHint = false;
    Core::ActivitySoundManager::PlaySound("QL_SFX_DragPick");
    ToggleUIHint(false);
    // A flight stopped midway leaves a scale in between, so the resting scale is put back before
    // the item grows.
    if (hintVisual) hintVisual->SetLocalScale(hintVisualOriginalScale);
    if (scaleUp) Utils::InteractTweener::ScaleUp(DragTransform());
    // Counted from the recorded order, so picking the item up again in mid-flight does not raise
    // it twice.
    if (mySortingGroup) mySortingGroup->SetSortingOrder(originalSortingOrder + sortingGroupOrderOffset);
    if (onDragBehaviour) onDragBehaviour->StartInteract({});
    // Handlers come last and find the item already lifted, with its hint off.
    OnDragEvent.Invoke(this, true);
}

void LessonDragItem::Drag_OnDragEnd(TBCommon::TBDrag* /*drag*/) {
    if (scaleUp) Utils::InteractTweener::ScaleToOne(DragTransform());
    OnDragEvent.Invoke(this, false);
}

void LessonDragItem::MoveTo(const Utils::TransformInfo& target, std::function<void()> callback) {
    engine::Transform* t = DragTransform();
    // The time grows with the distance on top of a fixed part: 10 units take 0.5 + 0.2 = 0.7. Even
    // an item already at the target takes 0.2 to settle its rotation and scale.
    const float duration = DistanceXY(t->position(), target.Position) / 20.0f + 0.2f;
    engine::Ref<LessonDragItem> self(this);
    // Move, rotation and scale each report once, and the callback waits for all three.
    auto done = AfterAll(3, [self, callback = std::move(callback)] {
        // If the item is gone the callback is not called, so code that waits for it has to watch
        // the item too.
        if (!self) return;
        self->RestoreSortingOrder();
        if (callback) callback();
    });
    auto* go = t->gameObject();
    Utils::TweenerDestroyHelper::Record(go, tween::Move(t, target.Position, duration), done);
    Utils::TweenerDestroyHelper::Record(go, tween::Rotate(t, target.EulerAngle, duration), done);
    Utils::TweenerDestroyHelper::Record(go, tween::Scale(t, target.Scale, duration), done);
}

void LessonDragItem::MoveBack(ItemCallback callback) {
    engine::Transform* t = DragTransform();
    // Measured in local space, as the home pose is, and without the fixed part used by MoveTo: 10
    // units take 0.5, and an item at home takes 0.
    const float duration = DistanceXY(t->localPosition(), originalLocalPosition.Position) / 20.0f;
    engine::Ref<LessonDragItem> self(this);
    auto arrived = [self, callback = std::move(callback)] {
        if (!self) return;
        self->RestoreSortingOrder();
        if (callback) callback(self.get());
    };
    // Nothing to fly when x and y already match. The callback then runs inside this call, so the
    // caller must be ready for it before MoveBack returns.
    if (duration <= 0) {
        originalLocalPosition.SetInfo(t);
        arrived();
        return;
    }
    auto* go = t->gameObject();
    // Only the move reports; the other two last just as long, and one callback is wanted.
    Utils::TweenerDestroyHelper::Record(go, tween::LocalMove(t, originalLocalPosition.Position, duration), arrived);
    Utils::TweenerDestroyHelper::Record(go, tween::LocalRotate(t, originalLocalPosition.EulerAngle, duration));
    Utils::TweenerDestroyHelper::Record(go, tween::Scale(t, originalLocalPosition.Scale, duration));
}

void LessonDragItem::Drop(std::function<void()> callback) {
    engine::Transform* t = DragTransform();
    engine::Ref<LessonDragItem> self(this);
    // Sinks 0.2 below the height at which it was let go, in local units, and leaves x, z, rotation
    // and scale alone.
    Utils::TweenerDestroyHelper::Record(
        t->gameObject(), tween::LocalMoveY(t, t->localPosition().y - 0.2f, 0.2f).SetEase(tween::Ease::InBack),
        [self, callback = std::move(callback)] {
            if (!self) return;
            self->RestoreSortingOrder();
            if (callback) callback();
        });
}

void LessonDragItem::ToggleDrag(bool on) {
    auto* d = drag();
    if (!d) return;
    d->SetEnabled(on);
    // The collider goes with the component, so an item that cannot be dragged does not catch
    // touches either.
    if (auto* collider = d->gameObject()->GetComponentInChildren<engine::Collider2D>(true)) collider->SetEnabled(on);
}

void LessonDragItem::Fall(std::function<void()> callback) {
    Core::ActivitySoundManager::PlaySound("QL_SFX_DragPut");
    engine::Ref<engine::Transform> t(DragTransform());
    if (onWrongBehaviour) {
        // With a wrong behaviour the callback waits for that behaviour alone; the shake and the
        // fall after it run alongside and report to nobody.
        onWrongBehaviour->StartInteract([callback](Core::FinishListener*) {
            if (callback) callback();
        });
        Utils::InteractTweener::Shake(t.get(), [t] {
            if (t) Utils::InteractTweener::Fall(t.get());
        });
        return;
    }
    // Without one, the callback is handed on to the fall that follows the shake, and is lost if
    // the transform disappears in between.
    Utils::InteractTweener::Shake(t.get(), [t, callback = std::move(callback)] {
        if (t) Utils::InteractTweener::Fall(t.get(), callback);
    });
}

void LessonDragItem::OnItemOnWrongArea(std::function<void()> callback) {
    if (!onWrongBehaviour) {
        if (callback) callback();
        return;
    }
    // The caller is held up until the behaviour has ended; without a behaviour it was called back
    // at once above.
    onWrongBehaviour->StartInteract([callback = std::move(callback)](Core::FinishListener*) {
        if (callback) callback();
    });
}

void LessonDragItem::OnItemOnFullArea() {
    if (onFullBehaviour) onFullBehaviour->StartInteract({});
}

void LessonDragItem::OnItemRelease() {
    if (onReleaseBehavior) onReleaseBehavior->StartInteract({});
}

void LessonDragItem::OnItemAttach(LessonAttachArea* /*area*/, std::function<void()> callback) {
    Core::ActivitySoundManager::PlaySound("QL_SFX_DragPut");
    engine::Ref<LessonDragItem> self(this);
    // Second stage of the attach, run after onCorrectBehaviour has ended or at once if there is
    // none. The finish listeners then start together, and the callback comes when the last has
    // ended: with three of them, after the third report.
    auto runListeners = [self, callback = std::move(callback)] {
        if (!self) return;
        // Unset entries are left out before counting, since they would never report and the
        // callback would wait for ever.
        std::vector<Core::FinishListener*> listeners;
        for (const auto& listener : self->finishListeners)
            if (listener) listeners.push_back(listener.get());
        // Handled apart because AfterAll with a count of 0 would never call back.
        if (listeners.empty()) {
            if (callback) callback();
            return;
        }
        auto done = AfterAll(static_cast<int>(listeners.size()), callback);
        for (auto* listener : listeners) listener->StartInteract([done](Core::FinishListener*) { done(); });
    };
    if (onCorrectBehaviour) {
        onCorrectBehaviour->StartInteract([runListeners](Core::FinishListener*) { runListeners(); });
    } else {
        runListeners();
    }
}

void LessonDragItem::OnItemFlyBack() { Core::ActivitySoundManager::PlaySound("QL_SFX_DragDrop"); }

void LessonDragItem::ToggleHint(bool on) {
    if (!showVisualHint || !hintVisual) return;
    // A LessonAnimal shows the hint in its own way, so the breathing tween is left out for it.
    if (auto* mascot = MascotIn(hintVisual.get())) {
        mascot->ToggleBasicHint(on);
        return;
    }
    Utils::InteractTweener::ToggleBreathingHint(hintVisual.get(), on, inHint, hintVisualOriginalScale);
}

void LessonDragItem::ToggleUIHint(bool on) {
    // The hinter is added at the first request to show it; switching off before that creates
    // nothing. Unlike the other two hints, this one does not depend on showVisualHint.
    if (on && !_dragHinter) _dragHinter = gameObject()->AddComponent<Quillora::Common::SVGDragHinter>();
    if (_dragHinter) {
        if (on) {
            _dragHinter->StartHint();
        } else {
            _dragHinter->StopHint();
        }
    }
    if (auto* mascot = MascotIn(hintVisual.get())) {
        if (on) {
            mascot->StartHint();
        } else {
            mascot->StopHint();
        }
    }
}

void LessonDragItem::ShowInteractHint(float delay) {
    if (!showVisualHint || !hintVisual) return;
    if (auto* mascot = MascotIn(hintVisual.get())) {
        // The delay applies to the plain jump only.
        mascot->ShowInteractHint();
        return;
    }
    Utils::InteractTweener::Jump(hintVisual.get(), delay, 0.3f);
}

void LessonDragItem::OnDestroy() {
    // Uses the stored reference and not drag(), so no search starts during destruction; the drag
    // may already be gone by then.
    if (_drag && _dragSubscribed) {
        _drag->OnDragStart.Remove(engine::Bind(this, &LessonDragItem::Drag_OnDragStart));
        _drag->OnDragEnd.Remove(engine::Bind(this, &LessonDragItem::Drag_OnDragEnd));
    }
    engine::Behaviour::OnDestroy();
}

}  // namespace TB::QL::Lesson

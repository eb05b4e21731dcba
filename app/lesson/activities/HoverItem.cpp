/*
 * Turns the events of one drag into lifting, hints and calls to a single callback, and starts a
 * list of listeners when the hover state changes. Setup has to run first: it finds the drag,
 * subscribes to it and records the home pose, hint scale and sorting order that later steps build
 * on. What a drop means is not decided here, so the receiver of DragEnd has to call OnDrop for the
 * flight home. Tweens and moves act on the transform of the drag, which may sit on a child.
 */
#include "app/lesson/activities/HoverItem.h"

#include <cmath>

#include "app/shell/HintHelper.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {
constexpr int TapHintSortingOrder = 99;

void InitializeAll(const std::vector<engine::Ref<Core::FinishListener>>& listeners) {
    for (const auto& listener : listeners)
        if (listener) listener->DoInitialize();
}

// The empty callback means that nobody waits for these listeners to end; unset entries are passed
// over.
void StartAll(const std::vector<engine::Ref<Core::FinishListener>>& listeners) {
    for (const auto& listener : listeners)
        if (listener) listener->StartInteract({});
}
}  // namespace

// Before Setup has found a drag, this falls back to the item's own transform.
engine::Transform* HoverItem::DragTransform() const { return drag ? drag->transform() : transform(); }

void HoverItem::Setup(DragCallback callback) {
    // A repeated Setup replaces the callback, while the subscriptions below are made once, so each
    // drag event still arrives a single time.
    _dragCallback = std::move(callback);
    if (!drag) drag = gameObject()->GetComponentInChildren<TBCommon::TBDrag2D>(true);
    if (!drag) {
        engine::Debug::LogError("LessonDragItem: there is no TBDrag2D found under " + gameObject()->name() + "!");
    } else {
        if (!_subscribed) {
            _subscribed = true;
            drag->OnDragStart.Add(engine::Bind(this, &HoverItem::OnDragStart));
            drag->OnDragging.Add(engine::Bind(this, &HoverItem::OnDragging));
            drag->OnDragEnd.Add(engine::Bind(this, &HoverItem::OnDragEnd));
        }
        // A drag from content without a surface of its own moves on a plane through the object.
        if (drag->dragAreaController.CollidersCount() == 0 && !drag->PlaneInitialised()) {
            drag->dragAreaController.dragOnPlane = true;
            drag->InstantiatePlane();
        }
        // With useRuntimeTransform the home pose is not taken here; ResetOriginPos has to be
        // called once the object stands where it belongs.
        if (!useRuntimeTransform) ResetOriginPos();
        hintVisual = drag->transform();
        // Call Setup while the object rests at its normal size, since the current scale becomes
        // the original handed to the breathing hint.
        hintVisualOriginalScale = hintVisual->localScale();
        for (const auto* list : {&playHovering, &playDragStart, &playDraging, &playIdle}) InitializeAll(*list);
    }
    mySortingGroup = gameObject()->GetComponentInChildren<engine::SortingGroup>(true);
    if (mySortingGroup) originalSortingOrder = mySortingGroup->sortingOrder();
    // A first Setup finds the state already Idle, so this starts the idle listeners only when an
    // earlier run left another state behind.
    SetHoverState(HoverState::Idle);
}

void HoverItem::SetHoverState(HoverState state) {
    if (state == _hoverState) return;
    // Stored before the listeners start, so that one which asks for the same state again returns
    // at once instead of starting the list twice.
    _hoverState = state;
    switch (state) {
        case HoverState::Idle: StartAll(playIdle); break;
        case HoverState::DragStart: StartAll(playDragStart); break;
        case HoverState::Draging: StartAll(playDraging); break;
        case HoverState::Hovering: StartAll(playHovering); break;
    }
}

void HoverItem::ResetOriginPos() { originalLocalPosition = Utils::TransformInfo(DragTransform(), engine::Space::Self); }

void HoverItem::OnDragStart(TBCommon::TBDrag* /*d*/) {
    // Comes first, because a flight home still running would pull against the finger.
    KillTween();
    ToggleHint(false);
    ToggleUIHint(false);
    if (scaleUp) Utils::InteractTweener::ScaleUp(DragTransform());
    // The offset is added to the recorded order, not the current one, so repeated pickups do not
    // add up: 5 with an offset of 10 gives 15 each time.
    if (mySortingGroup) mySortingGroup->SetSortingOrder(originalSortingOrder + sortingGroupOrderOffset);
    engine::Transform* t = DragTransform();
    engine::Vector3 p = t->localPosition();
    p.z += static_cast<float>(zPositionvalueOffset);
    t->SetLocalPosition(p);
    // Reported last, so the receiver finds the hints off and the object already lifted.
    if (_dragCallback) _dragCallback(this, DragEventType::DragStart);
}

void HoverItem::OnDragging(TBCommon::TBDrag* /*d*/) {
    if (_dragCallback) _dragCallback(this, DragEventType::Draging);
}

void HoverItem::OnDragEnd(TBCommon::TBDrag* /*d*/) {
    if (scaleUp) Utils::InteractTweener::ScaleToOne(DragTransform());
    if (_dragCallback) _dragCallback(this, DragEventType::DragEnd);
}

void HoverItem::OnDrop() {
    if (!moveBackOnDrop) return;
    engine::Transform* t = DragTransform();
    const engine::Vector3 from = t->localPosition();
    const engine::Vector3 home = originalLocalPosition.Position;
    // The time follows the local distance in x and y, so the speed is constant: 6 across and 8 up
    // make 10, which takes 0.5. Depth is left out, though the move itself also restores z.
    const float duration = std::hypot(from.x - home.x, from.y - home.y) / 20.0f;
    engine::Ref<HoverItem> self(this);
    // Only the move carries a callback, so the object keeps its raised sorting order during the
    // flight and gets the old one back on landing. The Ref covers an item destroyed on the way.
    Utils::TweenerDestroyHelper::Record(t->gameObject(), tween::LocalMove(t, home, duration), [self] {
        if (self && self->mySortingGroup) self->mySortingGroup->SetSortingOrder(self->originalSortingOrder);
    });
    Utils::TweenerDestroyHelper::Record(t->gameObject(), tween::LocalRotate(t, originalLocalPosition.EulerAngle, duration));
    Utils::TweenerDestroyHelper::Record(t->gameObject(), tween::Scale(t, originalLocalPosition.Scale, duration));
}

void HoverItem::ToggleDrag(bool on) {
    if (!drag) return;
    drag->SetEnabled(on);
    if (auto* collider = drag->gameObject()->GetComponentInChildren<engine::Collider2D>(true)) collider->SetEnabled(on);
}

void HoverItem::ToggleHint(bool on) {
    if (!hintVisual) return;
    Utils::InteractTweener::ToggleBreathingHint(hintVisual.get(), on, inHint, hintVisualOriginalScale);
}

// The id is kept only when the hint was really shown, so a refused request can be repeated later,
// and switching off twice stops it once.
void HoverItem::ToggleUIHint(bool on) {
    if (on && !uiHintID) {
        int id = -1;
        if (Core::HintHelper::ShowTapHintAt(DragTransform()->position(), id, TapHintSortingOrder)) uiHintID = id;
    } else if (!on && uiHintID) {
        Core::HintHelper::StopTapHint(*uiHintID);
        uiHintID.reset();
    }
}

void HoverItem::ShowInteractHint(float delay) { Utils::InteractTweener::Jump(DragTransform(), delay, 0.3f); }

void HoverItem::ForceStopDragging() {
    if (drag && drag->State() == TBCommon::TBDrag::DragState::Dragging) drag->ForceStopDragging();
}

void HoverItem::KillTween() { Utils::TweenerDestroyHelper::KillTween(DragTransform()->gameObject(), false); }

void HoverItem::OnDestroy() {
    // The tap hint is held by HintHelper under an id, so it has to be stopped here before that id
    // is lost with the item.
    ToggleUIHint(false);
    if (drag && _subscribed) {
        drag->OnDragStart.Remove(engine::Bind(this, &HoverItem::OnDragStart));
        drag->OnDragging.Remove(engine::Bind(this, &HoverItem::OnDragging));
        drag->OnDragEnd.Remove(engine::Bind(this, &HoverItem::OnDragEnd));
    }
}

}  // namespace TB::QL::Lesson

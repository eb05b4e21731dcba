/*
 * Decides where a dragged object lands. Setup checks the answers, hooks the three handlers onto
 * the drags and records where they stand; from then on the drag events drive everything.
 * onDragStart lifts the object into DragingLayer, and onDragEnd sends it through flyInto or
 * flyBack, which share tweenTo. answerArr runs parallel to DragList and its entries index both
 * DropAreaList and AttachToPos, so these lists must keep their order after Setup. correctAnswerNum
 * counts down as matched objects land.
 */
#include "app/lesson/activities/DragMatchManager.h"

#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

void DragMatchManager::Setup(std::vector<int> answers) {
    // One entry per drag object: for 3 objects, {1} becomes {1, -1, -1}, and surplus answers are
    // cut off.
    answers.resize(DragList.size(), -1);
    correctAnswerNum = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        int& answer = answers[i];
        // Both lists are checked because onDragEnd indexes both by the answer without a check of
        // its own: with 3 areas and 2 attach points, answer 2 is refused.
        const bool valid = answer >= 0 && answer < static_cast<int>(DropAreaList.size()) && answer < static_cast<int>(AttachToPos.size());
        if (answer != -1 && !valid) {
            engine::Debug::LogError("DragMatchManager: drag object " + std::to_string(i) + " names area " + std::to_string(answer) +
                                    ", which " + gameObject()->name() + " does not have; it belongs nowhere.");
            answer = -1;
        }
        if (answer != -1) ++correctAnswerNum;
    }
    answerArr = std::move(answers);
    fallbackPosDic.clear();
    fallbackRotDic.clear();
    fallbackScaleDic.clear();
    fallbackParentDic.clear();
    if (!_subscribed) {
        _subscribed = true;
        for (const auto& drag : DragList) {
            if (!drag) continue;
            drag->Settings().raycastCamera = engine::Camera::main();
            // A drag from content without a surface of its own moves on a plane through it.
            if (drag->dragAreaController.CollidersCount() == 0 && !drag->PlaneInitialised()) {
                drag->dragAreaController.dragOnPlane = true;
                drag->InstantiatePlane();
            }
            drag->OnDragStart.Add(engine::Bind(this, &DragMatchManager::onDragStart));
            drag->OnDragging.Add(engine::Bind(this, &DragMatchManager::onDraging));
            drag->OnDragEnd.Add(engine::Bind(this, &DragMatchManager::onDragEnd));
        }
    }
    RecordAllFallback();
}

// Records the objects as they stand now, parent included, so call it when none is being dragged:
// an object in DragingLayer would get that layer as the parent to return to.
void DragMatchManager::RecordAllFallback() {
    for (const auto& drag : DragList)
        if (drag) recordFallback(drag.get());
}

void DragMatchManager::recordFallback(Drag* drag) {
    engine::Transform* t = drag->transform();
    fallbackPosDic[drag] = t->position();
    // The position is kept in world space but the rotation in local space, to fit LocalRotate in
    // tweenTo.
    fallbackRotDic[drag] = t->localEulerAngles();
    fallbackScaleDic[drag] = t->localScale();
    fallbackParentDic[drag] = t->parent();
}

int DragMatchManager::IndexOf(const Drag* drag) const {
    for (std::size_t i = 0; i < DragList.size(); ++i)
        if (DragList[i].get() == drag) return static_cast<int>(i);
    return -1;
}

int DragMatchManager::AreaAt(const engine::Vector3& world) const {
    for (std::size_t i = 0; i < DropAreaList.size(); ++i)
        if (DropAreaList[i] && DropAreaList[i]->OverlapPoint({world.x, world.y})) return static_cast<int>(i);
    return -1;
}

bool DragMatchManager::isTouch(engine::Collider2D* area, Drag* drag) const {
    const engine::Vector3 p = drag->transform()->position();
    return area && area->OverlapPoint({p.x, p.y});
}

void DragMatchManager::killTween(Drag* drag) { Utils::TweenerDestroyHelper::KillTween(drag->gameObject(), false); }

void DragMatchManager::onDragStart(Drag* drag) {
    // Stops a flight home that is still under way, which would otherwise go on moving the object
    // under the pointer.
    killTween(drag);
    if (DragingLayer) drag->transform()->SetParent(DragingLayer.get(), true);
    Utils::InteractTweener::ScaleUp(drag->transform());
    Utils::TweenerDestroyHelper::Record(drag->gameObject(), tween::LocalRotate(drag->transform(), engine::Vector3::zero(), 0.2f));
    OnDragStart.Invoke(drag);
}

// OnHover is raised on every drag event over an area, not just on entry, and for one area even
// where several overlap.
void DragMatchManager::onDraging(Drag* drag) {
    OnDraging.Invoke(drag);
    if (!CheckHovering) return;
    const int area = AreaAt(drag->transform()->position());
    if (area >= 0) OnHover.Invoke(drag, DropAreaList[static_cast<std::size_t>(area)].get());
}

// Only the object's own area counts, even if others overlap it at that point. A match reports
// through OnCorrectMatch when the flight is over, a miss through OnDragEnd at once. With answers
// {2, -1}, object 0 must end in area 2 and object 1 flies back from anywhere.
void DragMatchManager::onDragEnd(Drag* drag) {
    const int index = IndexOf(drag);
    const int answer = index >= 0 && index < static_cast<int>(answerArr.size()) ? answerArr[static_cast<std::size_t>(index)] : -1;
    engine::Collider2D* area = answer >= 0 ? DropAreaList[static_cast<std::size_t>(answer)].get() : nullptr;
    if (area && isTouch(area, drag)) {
        Utils::InteractTweener::ScaleToOne(drag->transform());
        engine::Ref<engine::Transform> attach = AttachToPos[static_cast<std::size_t>(answer)];
        // Matched for good: it cannot be picked up again, so each match counts once.
        drag->SetEnabled(false);
        engine::Ref<DragMatchManager> self(this);
        engine::Ref<Drag> dragged(drag);
        engine::Ref<engine::Collider2D> matched(area);
        flyInto(drag, attach.get(), [self, dragged, matched, attach] {
            if (!self || !dragged) return;
            self->OnCorrectMatch.Invoke(dragged.get(), matched.get());
            // Counted on landing rather than on the drop, so OnAllDone waits for the last flight.
            if (--self->correctAnswerNum == 0) {
                engine::Debug::Log("all done");
                self->OnAllDone.Invoke();
            }
            if (attach) dragged->transform()->SetParent(attach.get(), true);
        });
        return;
    }
    flyBack(drag);
    Utils::InteractTweener::ScaleToOne(drag->transform());
    OnDragEnd.Invoke(drag);
}

void DragMatchManager::flyInto(Drag* drag, engine::Transform* attach, std::function<void()> done) {
    if (!attach) {
        if (done) done();
        return;
    }
    const engine::Vector3 p = attach->position();
    tweenTo(drag, {p.x, p.y}, attach->eulerAngles(), std::move(done), 0.0f);
}

void DragMatchManager::flyBack(Drag* drag) {
    // The parent comes back first, because the recorded angles are local to it.
    if (const auto parent = fallbackParentDic.find(drag); parent != fallbackParentDic.end())
        drag->transform()->SetParent(parent->second.get(), true);
    const auto position = fallbackPosDic.find(drag);
    if (position == fallbackPosDic.end()) return;
    tweenTo(drag, {position->second.x, position->second.y}, fallbackRotDic[drag], {}, 0.0f);
}

// The move runs at least as long as the 0.2 s turn, so the callback hangs on the move: a distance
// of 9 gives 9 / 30 + 0.2 = 0.5 s, a distance of 0 gives 0.2 s. The distance ignores z, and the
// target's z is 0.
void DragMatchManager::tweenTo(Drag* drag, engine::Vector2 position, engine::Vector3 rotation, std::function<void()> callback,
                               float delay) {
    killTween(drag);
    engine::Transform* t = drag->transform();
    const engine::Vector3 from = t->position();
    const float distance = (engine::Vector2(from.x, from.y) - position).magnitude();
    auto move = tween::Move(t, {position.x, position.y, 0.0f}, FlightTime(distance)).SetDelay(delay);
    Utils::TweenerDestroyHelper::Record(drag->gameObject(), move, std::move(callback));
    Utils::TweenerDestroyHelper::Record(drag->gameObject(), tween::LocalRotate(t, rotation, 0.2f).SetDelay(delay));
}

void DragMatchManager::OnDestroy() {
    for (const auto& drag : DragList) {
        if (!drag) continue;
        killTween(drag.get());
        if (_subscribed) {
            // The handlers are bound to this object, so they must leave the drags' events before
            // it is gone; the same Bind expressions as in Setup identify them.
            drag->OnDragStart.Remove(engine::Bind(this, &DragMatchManager::onDragStart));
            drag->OnDragging.Remove(engine::Bind(this, &DragMatchManager::onDraging));
            drag->OnDragEnd.Remove(engine::Bind(this, &DragMatchManager::onDragEnd));
        }
    }
    Utils::TweenerDestroyHelper::KillTween(gameObject(), false);
}

}  // namespace TB::QL::Lesson

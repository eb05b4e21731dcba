/*
 * Runs a drag-and-attach scene and the photos that flip when an item lands on them. A correct item
 * let go over a free area claims it, glides there and then raises OnAttach; other drops send the
 * item back to the position recorded in Initialize. When an arrival finds all areas claimed, the
 * big reward plays and the activity finishes. FlipPhoto listens to OnAttach and reacts only when
 * the area is its own object.
 */
#include "app/lesson/scene/AttachItemsActivity.h"

#include "app/lesson/scene/SceneReward.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {
namespace {

// Depth is ignored, so items on different z layers do not get longer travel times.
float Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
    return (engine::Vector2(a.x, a.y) - engine::Vector2(b.x, b.y)).magnitude();
}

}  // namespace

// Home positions and free areas are set afresh on each call, but the drag handlers are added only
// once, or one drop would be handled twice.
void AttachItemsActivity::Initialize() {
    originalPositionDictionary.clear();
    wrongItemsOriginalPositionDictionary.clear();
    for (const auto& item : itemsToDrag) {
        if (!item) continue;
        const auto p = item->transform()->localPosition();
        originalPositionDictionary[item.get()] = {p.x, p.y};
    }
    for (const auto& item : wrongItems) {
        if (!item) continue;
        const auto p = item->transform()->localPosition();
        wrongItemsOriginalPositionDictionary[item.get()] = {p.x, p.y};
    }
    if (!_subscribed) {
        _subscribed = true;
        for (const auto& item : itemsToDrag) {
            if (!item) continue;
            item->OnDragStart.Add(engine::Bind(this, &AttachItemsActivity::HandleDragStart));
            item->OnDragEnd.Add(engine::Bind(this, &AttachItemsActivity::HandleDragEnd));
        }
        for (const auto& item : wrongItems) {
            if (!item) continue;
            item->OnDragStart.Add(engine::Bind(this, &AttachItemsActivity::HandleDragStart));
            item->OnDragEnd.Add(engine::Bind(this, &AttachItemsActivity::HandleWrongDragEnd));
        }
    }
    // Runs parallel to attachAreas by index, so the list must not change size while the game is in
    // play.
    attachDictionary.assign(attachAreas.size(), false);
}

void AttachItemsActivity::DoToggleEnable(bool enable) {
    // A settled item stays put: dragged off, its area would count as held while empty.
    for (const auto& item : itemsToDrag)
        if (item) item->SetEnabled(enable && !settledItems.contains(item.get()));
    for (const auto& item : wrongItems)
        if (item) item->SetEnabled(enable);
    if (visual) visual->SetActive(enable);
}

void AttachItemsActivity::HandleDragStart(TBCommon::TBDrag* drag) {
    // Stops a flight still under way, which would otherwise keep pulling the item from the finger.
    Utils::TweenerDestroyHelper::KillTween(drag->gameObject(), false);
}

void AttachItemsActivity::HandleDragEnd(TBCommon::TBDrag* drag) {
    const auto p = drag->transform()->position();
    // The item's world position is what counts, not the finger's, so an item held by its edge must
    // itself have its origin over the area.
    const engine::Vector2 point(p.x, p.y);
    for (size_t i = 0; i < attachAreas.size(); ++i) {
        engine::Collider2D* area = attachAreas[i].get();
        // Areas are tried in list order, so where two free ones overlap the earlier wins. A taken
        // area is passed over, and the item may still match a later one.
        if (attachDictionary[i] || !area || !area->OverlapPoint(point)) continue;
        // Taken now, so a second item let go before this one settles finds it full.
        attachDictionary[i] = true;
        Attached(i, drag);
        return;
    }
    MoveHome(drag, originalPositionDictionary[drag]);
}

void AttachItemsActivity::Attached(size_t index, TBCommon::TBDrag* drag) {
    // Recorded as settled so that DoToggleEnable does not switch dragging back on.
    settledItems.insert(drag);
    drag->SetEnabled(false);
    engine::Transform* item = drag->transform();
    engine::Transform* area = attachAreas[index]->transform();
    if (applyScale)
        Utils::TweenerDestroyHelper::Record(item->gameObject(), tween::Scale(item, area->localScale(), ScaleDuration));
    // The area's local position becomes the item's local target, so the two line up only if their
    // parents share the same space.
    const engine::Vector3 target(area->localPosition().x, area->localPosition().y, 0);
    // Speed is constant and time varies: from (0, 0) to (3, 4) the distance is 5, so the move
    // takes 5 / MoveSpeed.
    const float duration = Distance2D(item->localPosition(), target) / MoveSpeed;
    Utils::TweenerDestroyHelper::Record(item->gameObject(), tween::LocalRotate(item, area->localEulerAngles(), duration));
    // The tween may outlive the activity or the objects, so the callback holds Refs and checks the
    // activity before using it.
    engine::Ref<AttachItemsActivity> self(this);
    engine::Ref<engine::GameObject> areaObject(area->gameObject());
    engine::Ref<engine::GameObject> itemObject(item->gameObject());
    Utils::TweenerDestroyHelper::Record(item->gameObject(), tween::LocalMove(item, target, duration), [self, areaObject, itemObject] {
        if (!self) return;
        AttachItemsActivity* activity = self.get();
        // Voices follow the order of arrival, not the area: with two voices and three items, the
        // third lands without one. The index advances even when no utilsHolder is there to play
        // the sound.
        if (activity->voIndex < static_cast<int>(activity->attachVOs.size())) {
            if (activity->utilsHolder)
                activity->utilsHolder->PlaySound(activity->attachVOs[static_cast<size_t>(activity->voIndex)], nullptr, true);
            ++activity->voIndex;
        }
        // Raised before the completion check, so listeners hear of the last item ahead of the
        // reward.
        activity->OnAttach.Invoke(areaObject.get(), itemObject.get());
        if (!activity->AllAttached()) return;
        PlayBigRewardThen(activity->utilsHolder.get(), [self] {
            if (self) self->DoFinish();
        });
    });
}

bool AttachItemsActivity::AllAttached() const {
    for (bool attached : attachDictionary)
        if (!attached) return false;
    return true;
}

// A wrong item goes home even when let go over a matching free area; the areas are not consulted.
void AttachItemsActivity::HandleWrongDragEnd(TBCommon::TBDrag* drag) { MoveHome(drag, wrongItemsOriginalPositionDictionary[drag]); }

void AttachItemsActivity::MoveHome(TBCommon::TBDrag* drag, engine::Vector2 home) {
    engine::Transform* item = drag->transform();
    const engine::Vector3 target(home.x, home.y, 0);
    const float duration = Distance2D(item->localPosition(), target) / MoveSpeed;
    Utils::TweenerDestroyHelper::Record(item->gameObject(), tween::LocalMove(item, target, duration));
    // Turns the item back to zero rotation over the same time as the move; only the position is
    // remembered, not a starting angle.
    Utils::TweenerDestroyHelper::Record(item->gameObject(), tween::LocalRotate(item, engine::Vector3(0, 0, 0), duration));
}

void AttachItemsActivity::OnDestroy() {
    for (const auto& item : itemsToDrag) {
        if (!item) continue;
        Utils::TweenerDestroyHelper::KillTween(item->gameObject(), false);
        if (_subscribed) {
            item->OnDragStart.Remove(engine::Bind(this, &AttachItemsActivity::HandleDragStart));
            item->OnDragEnd.Remove(engine::Bind(this, &AttachItemsActivity::HandleDragEnd));
        }
    }
    // Without an earlier Initialize no handlers were added, so there are none to remove.
    if (!_subscribed) return;
    for (const auto& item : wrongItems) {
        if (!item) continue;
        item->OnDragStart.Remove(engine::Bind(this, &AttachItemsActivity::HandleDragStart));
        item->OnDragEnd.Remove(engine::Bind(this, &AttachItemsActivity::HandleWrongDragEnd));
    }
}

void FlipPhoto::Start() {
    if (attachItemsActivity) attachItemsActivity->OnAttach.Add(engine::Bind(this, &FlipPhoto::HandleAttach));
    if (normalVisual) normalVisual->SetActive(true);
    if (flipVisual) flipVisual->SetActive(false);
}

void FlipPhoto::HandleAttach(engine::GameObject* area, engine::GameObject* item) {
    // OnAttach reports each area's landing to all its listeners, so a photo ignores those meant
    // for others.
    if (area != gameObject() || !item) return;
    if (attachPoint) item->transform()->SetParent(attachPoint.get(), true);
    engine::Ref<FlipPhoto> self(this);
    engine::Ref<engine::GameObject> attached(item);
    // The flip has two halves: x shrinks to 0, the faces are swapped while the photo has no width,
    // then x grows back to 1.
    Utils::TweenerDestroyHelper::Record(gameObject(), tween::Scale(transform(), engine::Vector3(0, 1, 1), FlipDuration), [self, attached] {
        if (!self) return;
        if (self->normalVisual) self->normalVisual->SetActive(false);
        if (self->flipVisual) self->flipVisual->SetActive(true);
        // The item may have been destroyed during the first half; the photo still completes its
        // flip without it.
        if (attached) {
            attached->transform()->SetLocalPosition({0, 0, 0});
            attached->transform()->SetLocalEulerAngles({0, 0, 0});
        }
        Utils::TweenerDestroyHelper::Record(self->gameObject(), tween::Scale(self->transform(), engine::Vector3(1, 1, 1), FlipDuration));
    });
}

void FlipPhoto::OnDestroy() {
    // Ends a flip in progress before the photo goes, then stops listening to the activity if that
    // still exists.
    Utils::TweenerDestroyHelper::KillTween(gameObject(), false);
    if (attachItemsActivity) attachItemsActivity->OnAttach.Remove(engine::Bind(this, &FlipPhoto::HandleAttach));
}

}  // namespace TB::QL::Lesson

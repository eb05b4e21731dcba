/*
 * Takes items in by steps: AttachItem claims a place, the item flies to the attach point or drops
 * where it is, and then StartInteract runs the area's own chain, whose end returns through the
 * stored OnFinish callback. Two counts carry the state: places taken, which decides whether the
 * area is full, and reactions finished. Setup clears both and has to run before the first attach.
 * CollectAllItems is the short way in, which moves items without playing reactions.
 */
#include "app/lesson/activities/LessonAttachArea.h"

#include <algorithm>
#include <memory>

#include "app/lesson/LessonAnimal.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

std::vector<LessonDragItem*> LessonAttachArea::AllowItems() const {
    std::vector<LessonDragItem*> items;
    for (const auto& item : allowedItems)
        if (item) items.push_back(item.get());
    return items;
}

// The counts stay as they are, so until the next Setup the new capacity is compared with the items
// already attached.
void LessonAttachArea::SetAllowItems(std::vector<LessonDragItem*> items, int capacity) {
    allowedItems.assign(items.begin(), items.end());
    maxItemCount = capacity;
}

std::vector<LessonDragItem*> LessonAttachArea::Setup() {
    if (!colliderArea) colliderArea = gameObject()->GetComponentInChildren<engine::Collider2D>(true);
    // Items go to the attach point if there is one, else to the collider's transform, else to the
    // area itself.
    attachParent = attachPoint ? attachPoint.get() : colliderArea ? colliderArea->transform() : transform();
    currentAttachedItemCount = 0;
    interactFinishedItemCount = 0;
    busy = false;
    // StartInteract returns at once while a callback is held, so one left from an earlier run
    // would block the first attach of this one.
    OnFinish = nullptr;
    // Files the reactions chained to the area.
    DoInitialize();
    if (onWrongBehaviour) onWrongBehaviour->DoInitialize();
    return AllowItems();
}

void LessonAttachArea::ToggleEnable(bool on) {
    if (colliderArea) colliderArea->SetEnabled(on);
    for (const auto& collider : extraColliderAreas)
        if (collider) collider->SetEnabled(on);
}

bool LessonAttachArea::ContainItem(const LessonDragItem* item) const {
    return std::any_of(allowedItems.begin(), allowedItems.end(), [item](const auto& allowed) { return allowed.get() == item; });
}

// Works in the plane: z is ignored, and a hit on the main collider or on one of the extra ones is
// enough.
bool LessonAttachArea::IsOverlap(const engine::Vector3& position) const {
    const engine::Vector2 point(position.x, position.y);
    if (colliderArea && colliderArea->OverlapPoint(point)) return true;
    return std::any_of(extraColliderAreas.begin(), extraColliderAreas.end(),
                       [&point](const auto& collider) { return collider && collider->OverlapPoint(point); });
}

Utils::TransformInfo LessonAttachArea::GetAttachTransformInfo() {
    return Utils::TransformInfo(attachParent ? attachParent.get() : transform(), engine::Space::World);
}

void LessonAttachArea::AttachItem(LessonDragItem* item, std::function<void()> callback) {
    busy = true;
    engine::Ref<LessonAttachArea> self(this);
    // Shared by both ways of attaching, and run when the area's chain has ended. It holds a Ref
    // because the area may be destroyed while an item is still moving.
    auto areaFinish = [self] {
        if (!self) return;
        self->busy = false;
        ++self->interactFinishedItemCount;
        if (self->IsFull()) self->ToggleEnable(false);
    };
    if (attachPoint) {
        MoveItemToAttachArea(item, std::move(callback), std::move(areaFinish));
    } else {
        engine::Ref<LessonDragItem> attached(item);
        // Parented before the drop starts, because Drop aims at a local y, which would mean
        // another place if the parent changed on the way.
        if (setParent && attachParent) item->transform()->SetParent(attachParent.get(), true);
        item->Drop([self, attached, callback = std::move(callback), areaFinish = std::move(areaFinish)] {
            if (callback) callback();
            // Checked after the callback, which may itself have destroyed the area.
            if (!self) return;
            if (attached) self->DoOnAttachLogic(attached.get());
            self->StartInteract([areaFinish](Core::FinishListener*) { areaFinish(); });
        });
    }
    // Counted without waiting for the landing, so CanAttach refuses further items in time: with
    // room for 1, a second item is turned away while the first still flies.
    ++currentAttachedItemCount;
}

void LessonAttachArea::MoveItemToAttachArea(LessonDragItem* item, std::function<void()> callback,
                                            std::function<void()> areaFinish) {
    engine::Ref<LessonAttachArea> self(this);
    engine::Ref<LessonDragItem> attached(item);
    // On landing the order is parent, callback, onAttachFinish, then the area's chain. The chain
    // waits for onAttachFinish to end, so the two reactions do not overlap.
    item->MoveTo(GetAttachTransformInfo(), [self, attached, callback = std::move(callback), areaFinish = std::move(areaFinish)] {
        if (!self) return;
        if (attached && self->setParent && self->attachParent)
            attached->transform()->SetParent(self->attachParent.get(), true);
        if (callback) callback();
        if (!self) return;
        if (self->onAttachFinish) {
            // Setup does not initialise this listener, so it is done here before each start.
            self->onAttachFinish->DoInitialize();
            self->onAttachFinish->StartInteract([self, areaFinish](Core::FinishListener*) {
                if (self) self->StartInteract([areaFinish](Core::FinishListener*) { areaFinish(); });
            });
        } else {
            self->StartInteract([areaFinish](Core::FinishListener*) { areaFinish(); });
        }
        // On this path the hook runs after the reaction has been started; on the drop path it runs
        // before.
        if (attached) self->DoOnAttachLogic(attached.get());
    });
}

void LessonAttachArea::StartInteract(FinishCallback callback) {
    // An earlier attach still waits for its reaction.
    if (OnFinish) return;
    // Stored before the finish step, since the chain may end within that very call.
    OnFinish = std::move(callback);
    isFinish = false;
    DoMyInteractFinish();
}

void LessonAttachArea::SendAllInteractFinishCallback() {
    if (!OnFinish) return;
    // Moved out and cleared before the call, so that the callback can start the next interaction;
    // with OnFinish still set, StartInteract would ignore it.
    auto callback = std::move(OnFinish);
    OnFinish = nullptr;
    callback(this);
}

void LessonAttachArea::DoInitialize() { Core::FinishListener::DoInitialize(); }

void LessonAttachArea::ResetListener() {
    Core::FinishListener::ResetListener();
    // The waiting callback is dropped without being called.
    OnFinish = nullptr;
}

void LessonAttachArea::CollectAllItems(std::vector<LessonDragItem*>& items, std::function<void()> callback) {
    std::vector<engine::Ref<LessonDragItem>> taken;
    for (const auto& allowed : allowedItems) {
        // Tested again after each item taken: with room for 3 and 1 attached, two more are taken
        // and the rest stay in the caller's list.
        if (IsFull()) break;
        auto it = std::find(items.begin(), items.end(), allowed.get());
        if (!allowed || it == items.end()) continue;
        items.erase(it);
        taken.push_back(allowed);
        ++currentAttachedItemCount;
        // Collected items play no reaction, so they count as finished right away, before they have
        // landed.
        ++interactFinishedItemCount;
    }
    StartCoroutine(CollectRemainingItemsFlow(std::move(taken), std::move(callback)));
}

engine::Routine LessonAttachArea::CollectRemainingItemsFlow(std::vector<engine::Ref<LessonDragItem>> taken,
                                                            std::function<void()> callback) {
    // Even with nothing to collect, the callback comes a frame later and not from inside
    // CollectAllItems.
    co_await engine::NextFrame();
    for (const auto& item : taken) {
        if (!item) continue;
        // Shared with the landing callback, which may outlive this pass of the loop.
        auto arrived = std::make_shared<bool>(false);
        engine::Ref<LessonAttachArea> self(this);
        engine::Ref<LessonDragItem> flying = item;
        item->MoveTo(GetAttachTransformInfo(), [arrived, self, flying] {
            *arrived = true;
            if (self && flying && self->setParent && self->attachParent)
                flying->transform()->SetParent(self->attachParent.get(), true);
        });
        // MoveTo does not call back for a destroyed item, so its disappearance has to end the wait
        // as well.
        const auto landed = [arrived, flying] { return *arrived || !flying; };
        co_await engine::WaitUntil(landed);
    }
    if (callback) callback();
}

void LessonAttachArea::OnItemOnWrongArea() {
    if (onWrongBehaviour) onWrongBehaviour->StartInteract({});
}

void LessonAttachArea::DoItemDragLogic(LessonDragItem* /*item*/, bool startDrag) {
    // An area filled by this very drop still lets its hint go.
    if (!IsFull() || !startDrag) ToggleBasicHint(startDrag);
}

void LessonAttachArea::ToggleBasicHint(bool on) {
    // A full area refuses to switch the hint on but still lets it be switched off.
    if (!hintVisual || (on && IsFull())) return;
    if (auto* mascot = hintVisual->gameObject()->GetComponentInChildren<LessonAnimal>(true)) {
        mascot->ToggleBasicHint(on);
        return;
    }
    Utils::TweenerDestroyHelper::KillTween(hintVisual->gameObject(), false);
    // Recorded at the first hint only, so a scale caught in mid-tween never becomes the base: 2
    // grows to 2.2 and returns to 2.
    if (!visualOriginalScale) visualOriginalScale = hintVisual->localScale();
    Utils::TweenerDestroyHelper::Record(
        hintVisual->gameObject(),
        tween::Scale(hintVisual.get(), *visualOriginalScale * (on ? 1.1f : 1.0f), 0.25f).SetEase(tween::Ease::InOutQuad));
}

}  // namespace TB::QL::Lesson

/*
 * Checks an item's angle when its drag ends and, if an attach angle is near enough, locks the item
 * and turns it the rest of the way. The flags share their index with the item list and mark an
 * item as soon as it is locked, before its tween ends. Items let go elsewhere keep their turn and
 * can be dragged again.
 */
#include "app/lesson/scene/RotateAttachItemsActivity.h"

#include <cmath>

#include "app/lesson/scene/SceneReward.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

void RotateAttachItemsActivity::Initialize() {
    if (!_subscribed) {
        _subscribed = true;
        for (const auto& item : itemsToDrag)
            if (item) item->OnDragEnd.Add(engine::Bind(this, &RotateAttachItemsActivity::HandleDragEnd));
    }
    attachDictionary.assign(itemsToDrag.size(), false);
}

void RotateAttachItemsActivity::DoStart() {
    for (const auto& item : itemsToDrag)
        if (item) item->SetEnabled(true);
}

void RotateAttachItemsActivity::DoToggleEnable(bool enable) {
    // Only the visual follows the enable state; the drags are switched on in DoStart and off one
    // by one as items snap.
    if (visual) visual->SetActive(enable);
}

const float* RotateAttachItemsActivity::SnapAngle(float z) const {
    // The first match wins, not the nearest: with angles 10 and 40, a z of 28 gives 10, although
    // 40 is closer. The result points into attachAngles, so it is valid only while that list is
    // unchanged.
    for (const float& angle : attachAngles)
        if (std::fabs(z - angle) < SnapRange) return &angle;
    return nullptr;
}

void RotateAttachItemsActivity::HandleDragEnd(TBCommon::TBDrag* drag) {
    size_t index = 0;
    while (index < itemsToDrag.size() && itemsToDrag[index].get() != drag) ++index;
    if (index == itemsToDrag.size() || attachDictionary[index]) return;
    // Brings the angle into the range from 0 up to 360, which attachAngles are compared in: -30
    // becomes 330 and 400 becomes 40.
    float z = std::fmod(drag->transform()->localEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    const float* angle = SnapAngle(z);
    if (!angle) return;
    attachDictionary[index] = true;
    drag->SetEnabled(false);
    engine::Transform* item = drag->transform();
    engine::Ref<RotateAttachItemsActivity> self(this);
    Utils::TweenerDestroyHelper::Record(item->gameObject(), tween::LocalRotate(item, engine::Vector3(0, 0, *angle), SnapDuration), [self] {
        if (!self) return;
        for (bool snapped : self->attachDictionary)
            if (!snapped) return;
        PlayBigRewardThen(self->utilsHolder.get(), [self] {
            if (self) self->DoFinish();
        });
    });
}

void RotateAttachItemsActivity::OnDestroy() {
    for (const auto& item : itemsToDrag) {
        if (!item) continue;
        Utils::TweenerDestroyHelper::KillTween(item->gameObject(), false);
        if (_subscribed) item->OnDragEnd.Remove(engine::Bind(this, &RotateAttachItemsActivity::HandleDragEnd));
    }
}

}  // namespace TB::QL::Lesson

/*
 * Swings one blade between rest and closeAngle for as long as snipping is on, and ends its tweens
 * on destroy.
 */
#include "app/lesson/activities/ConnectWordsScissors.h"

#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

void ConnectWordsScissors::ToggleAnimation(bool on) {
    snipping = on;
    if (!rotateCenter) return;
    // The old loop is endless, so it must be killed before a new one starts from the straight
    // blade.
    tween::Kill(rotateCenter.get());
    rotateCenter->SetLocalRotation(engine::Quaternion::identity());
    if (on)
        tween::LocalRotate(rotateCenter.get(), closeAngle, 0.1f).SetEase(tween::Ease::Linear).SetLoops(-1, tween::LoopType::Yoyo);
}

void ConnectWordsScissors::OnDestroy() {
    if (rotateCenter) tween::Kill(rotateCenter.get());
    tween::Kill(transform());
}

}  // namespace TB::QL::Lesson

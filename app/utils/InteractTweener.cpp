/*
 * Plays short scale and move animations on a transform as feedback. An animation builds its tween
 * and hands it to TweenerDestroyHelper under the target's game object, where later calls find it.
 * Bounce, Shake and Breathing first end what is recorded there; Jump, Fall and the plain scalings
 * start beside it. ToggleBreathingHint builds on Breathing and keeps its state in the caller's two
 * variables.
 */
#include "app/utils/InteractTweener.h"

#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "tween/Sequence.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Utils {

using engine::Vector3;

namespace {

// Completes the tweens instead of cutting them short, so that the next animation reads its start
// scale or position from their end values.
void KillRecorded(engine::Transform* target) { TweenerDestroyHelper::KillTween(target->gameObject(), true); }

void ScaleTo(engine::Transform* target, float scale, float duration, tween::Ease ease = tween::Ease::Unset) {
    if (!target) return;
    auto t = tween::Scale(target, scale, duration);
    if (ease != tween::Ease::Unset) t.SetEase(ease);
    TweenerDestroyHelper::Record(target->gameObject(), t);
}

}  // namespace

void InteractTweener::Bounce(engine::Transform* target, std::function<void()> callback) {
    if (!target) return;
    KillRecorded(target);
    TweenerDestroyHelper::Record(target->gameObject(), tween::PunchScale(target, {0.2f, 0.2f, 0.2f}, 0.25f, 10, 0.0f),
                                 std::move(callback));
}

void InteractTweener::Jump(engine::Transform* target, float delay, float offset, std::function<void()> callback) {
    if (!target) return;
    // The peak is fixed at the call, not after the delay: from y 1 with offset 0.5 it is 1.5, and
    // the second loop returns to 1.
    auto jump = tween::LocalMoveY(target, target->localPosition().y + offset, 0.2f)
                    .SetLoops(2, tween::LoopType::Yoyo)
                    .SetDelay(delay);
    TweenerDestroyHelper::Record(target->gameObject(), jump, std::move(callback));
}

void InteractTweener::Shake(engine::Transform* target, std::function<void()> callback) {
    if (!target) return;
    KillRecorded(target);
    const float x0 = target->localPosition().x;
    // From x0 = 2 the target goes to 1.5, then 2.5, 1.5, 2.5, 1.5, and home to 2. The even loop
    // count ends on the left, where the last move starts.
    auto shake = tween::NewSequence()
                     .Append(tween::LocalMoveX(target, x0 - shakeDegree, shakeDuration))
                     .Append(tween::LocalMoveX(target, x0 + shakeDegree, shakeDuration).SetLoops(4, tween::LoopType::Yoyo))
                     .Append(tween::LocalMoveX(target, x0, shakeDuration));
    TweenerDestroyHelper::Record(target->gameObject(), shake, std::move(callback));
}

void InteractTweener::ToggleBreathingHint(engine::Transform* target, bool on, bool& inHint, engine::Vector3& originalScale) {
    if (on && !inHint) {
        originalScale = target->localScale();
        Breathing(target, true, 1.05f, 1.0f);
        inHint = true;
    } else if (!on && inHint) {
        // Killed before the scale is set, or the running tween would write over the restored
        // scale.
        TweenerDestroyHelper::KillTween(target->gameObject(), false);
        target->SetLocalScale(originalScale);
        inHint = false;
    }
}

void InteractTweener::Breathing(engine::Transform* target, bool keepSize, float sizeFactor, float frequency) {
    if (!target) return;
    KillRecorded(target);
    if (!keepSize) target->SetLocalScale(Vector3::one());
    // 1 ÷ frequency is one way, so a full breath takes twice that; frequency must not be 0. Scale
    // 2 with factor 1.05 swings between 2 and 2.1.
    auto breathe = tween::Scale(target, target->localScale() * sizeFactor, 1.0f / frequency)
                       .SetLoops(-1, tween::LoopType::Yoyo);
    TweenerDestroyHelper::Record(target->gameObject(), breathe);
}

// The end scales are absolute, not factors: ScaleDown after ScaleUp ends at 0.91, not at 1.1 ×
// 0.91.
void InteractTweener::ScaleUp(engine::Transform* target) { ScaleTo(target, 1.1f, 0.1f); }
void InteractTweener::ScaleDown(engine::Transform* target) { ScaleTo(target, 0.91f, 0.1f); }
void InteractTweener::ScaleToOne(engine::Transform* target) { ScaleTo(target, 1.0f, 0.1f); }
void InteractTweener::ShrinkDisappear(engine::Transform* target) { ScaleTo(target, 0.0f, 0.7f, tween::Ease::InBack); }

void InteractTweener::Fall(engine::Transform* target, std::function<void()> callback) {
    if (!target) return;
    const Vector3 p = target->position();
    const auto* camera = engine::Camera::main();
    const float s = camera ? 2.0f * engine::Mathf::Sign(camera->transform()->position().x - p.x) : 2.0f;
    // Without a camera s is 2, so from (3, 4, 0) the path runs through (4, 3, 0) to (5, -10, 0);
    // -10 is a world height, not a distance.
    const Vector3 points[] = {p, p + Vector3(engine::Mathf::Sign(s), -1.0f, 0.0f), Vector3(p.x + s, -10.0f, p.z)};
    auto fall = tween::Path(target, points, 0.7f, tween::PathType::Linear).SetEase(tween::Ease::InQuad);
    // A fall ends by completing or by being killed; its callback runs once either way.
    if (callback) fall.OnKill(std::move(callback));
    TweenerDestroyHelper::Record(target->gameObject(), fall);
}

}  // namespace TB::QL::Utils

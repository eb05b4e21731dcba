/*
 * Offers tweens of transforms and UI rectangles as static calls that queue a motion and return.
 * Short overloads fill in the default duration or ease and forward to the longest one of their
 * name, which picks motion type, space and transform type and calls Queue; Queue hands the
 * finished record to the target's TBTweenObjManager. The overload follows the static type of the
 * pointer, so a rectangle passed as a plain Transform pointer is tweened as a general transform:
 * local position and scale instead of anchored position and size.
 */
#include "TBFramework/common/Tween/TBTweenTransform.h"

#include "TBFramework/common/Tween/TBTweenObjManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/diagnostics/Debug.h"

namespace TBCommon {
namespace {

constexpr auto General = TBTweenMotionTransformType::GENERAL;
constexpr auto Rect = TBTweenMotionTransformType::RECT;
constexpr auto Linear = TBTweenEaseType::LinearNone;
constexpr float Default = TBTweenTransform::DEFAULT_DURATION;

}  // namespace

// On an active object with nothing queued, the motion's first step runs before this returns, so
// the target may already have changed; the callback comes with a later step. Otherwise the motion
// waits and reads its start value only when its turn comes, so chained moves go on from where the
// previous one ended.
void TBTweenTransform::Queue(engine::Transform* target, TBTweenMotionType type, TBTweenMotionSpace space,
                             TBTweenMotionTransformType transformType, const engine::Vector3& value, float duration,
                             TBTweenEaseType easeType, Callback callback, int axis, float magnitude) {
    if (!target) {
        engine::Debug::LogError("TBTweenTransform: no target to tween");
        return;
    }
    auto* manager = target->GetComponent<TBTweenObjManager>();
    // Reusing the manager is what keeps motions in sequence: a second one would play its own queue
    // at the same time on the same transform.
    if (!manager) manager = target->gameObject()->AddComponent<TBTweenObjManager>();
    TBTweenMotionParams params;
    params.motionType = type;
    params.motionSpace = space;
    params.transformType = transformType;
    params.targetVector = value;
    params.duration = duration;
    params.easeType = easeType;
    params.onMotionFinished = std::move(callback);
    // Only the shake step reads these two; other motions leave them at 0.
    params.axis = axis;
    params.magnitude = magnitude;
    manager->RunMotion(params);
}

void TBTweenTransform::TBMove(engine::Transform* target, const engine::Vector3& position, Callback callback) {
    TBMove(target, position, Default, Linear, std::move(callback));
}
void TBTweenTransform::TBMove(engine::Transform* target, const engine::Vector3& position, TBTweenEaseType easeType,
                              Callback callback) {
    TBMove(target, position, Default, easeType, std::move(callback));
}
void TBTweenTransform::TBMove(engine::Transform* target, const engine::Vector3& position, float duration,
                              TBTweenEaseType easeType, Callback callback) {
    // The space matters only for moves: GLOBAL selects the world position, LOCAL the position
    // relative to the parent.
    Queue(target, TBTweenMotionType::MOVE, TBTweenMotionSpace::GLOBAL, General, position, duration, easeType,
          std::move(callback));
}

void TBTweenTransform::TBMoveLocal(engine::Transform* target, const engine::Vector3& position, Callback callback) {
    TBMoveLocal(target, position, Default, Linear, std::move(callback));
}
void TBTweenTransform::TBMoveLocal(engine::Transform* target, const engine::Vector3& position,
                                   TBTweenEaseType easeType, Callback callback) {
    TBMoveLocal(target, position, Default, easeType, std::move(callback));
}
void TBTweenTransform::TBMoveLocal(engine::Transform* target, const engine::Vector3& position, float duration,
                                   TBTweenEaseType easeType, Callback callback) {
    Queue(target, TBTweenMotionType::MOVE, TBTweenMotionSpace::LOCAL, General, position, duration, easeType,
          std::move(callback));
}

void TBTweenTransform::TBScale(engine::Transform* target, const engine::Vector3& scale, Callback callback) {
    TBScale(target, scale, Default, Linear, std::move(callback));
}
void TBTweenTransform::TBScale(engine::Transform* target, const engine::Vector3& scale, TBTweenEaseType easeType,
                               Callback callback) {
    TBScale(target, scale, Default, easeType, std::move(callback));
}
void TBTweenTransform::TBScale(engine::Transform* target, const engine::Vector3& scale, float duration,
                               TBTweenEaseType easeType, Callback callback) {
    // The value is an absolute end scale, not a factor: from 2 to 3, an ease factor of 0.5 writes
    // 2.5.
    Queue(target, TBTweenMotionType::SCALE, TBTweenMotionSpace::NONE, General, scale, duration, easeType,
          std::move(callback));
}

void TBTweenTransform::TBRotate(engine::Transform* target, const engine::Vector3& eulerAngles, Callback callback) {
    TBRotate(target, eulerAngles, Default, Linear, std::move(callback));
}
void TBTweenTransform::TBRotate(engine::Transform* target, const engine::Vector3& eulerAngles,
                                TBTweenEaseType easeType, Callback callback) {
    TBRotate(target, eulerAngles, Default, easeType, std::move(callback));
}
void TBTweenTransform::TBRotate(engine::Transform* target, const engine::Vector3& eulerAngles, float duration,
                                TBTweenEaseType easeType, Callback callback) {
    // Each angle is interpolated as a plain number. From 350 to 10, a factor of 0.5 gives 180, a
    // turn backwards; to go forwards across 360, pass 370, which gives 360 at that point.
    Queue(target, TBTweenMotionType::ROTATE, TBTweenMotionSpace::NONE, General, eulerAngles, duration, easeType,
          std::move(callback));
}

// The third argument is the magnitude here but the duration in the longer overload, and both are
// floats, so a mix-up compiles.
void TBTweenTransform::TBShake(engine::Transform* target, int axis, float magnitude, Callback callback) {
    TBShake(target, axis, Default, magnitude, std::move(callback));
}
void TBTweenTransform::TBShake(engine::Transform* target, int axis, float duration, float magnitude,
                               Callback callback) {
    // A shake ignores the end vector and returns to the position it read in its first step.
    Queue(target, TBTweenMotionType::SHAKE, TBTweenMotionSpace::LOCAL, General, engine::Vector3::zero(), duration,
          Linear, std::move(callback), axis, magnitude);
}

void TBTweenTransform::TBMove(engine::RectTransform* target, const engine::Vector3& position, Callback callback) {
    TBMove(target, position, Default, Linear, std::move(callback));
}
void TBTweenTransform::TBMove(engine::RectTransform* target, const engine::Vector3& position, TBTweenEaseType easeType,
                              Callback callback) {
    TBMove(target, position, Default, easeType, std::move(callback));
}
// GENERAL also spares the runner the rectangle lookup in Run; a world move would write the same
// property with RECT.
void TBTweenTransform::TBMove(engine::RectTransform* target, const engine::Vector3& position, float duration,
                              TBTweenEaseType easeType, Callback callback) {
    // The world position of a rectangle moves like any object's.
    Queue(target, TBTweenMotionType::MOVE, TBTweenMotionSpace::GLOBAL, General, position, duration, easeType,
          std::move(callback));
}

void TBTweenTransform::TBMoveLocal(engine::RectTransform* target, const engine::Vector2& anchoredPosition,
                                   Callback callback) {
    TBMoveLocal(target, anchoredPosition, Default, Linear, std::move(callback));
}
void TBTweenTransform::TBMoveLocal(engine::RectTransform* target, const engine::Vector2& anchoredPosition,
                                   TBTweenEaseType easeType, Callback callback) {
    TBMoveLocal(target, anchoredPosition, Default, easeType, std::move(callback));
}
void TBTweenTransform::TBMoveLocal(engine::RectTransform* target, const engine::Vector2& anchoredPosition,
                                   float duration, TBTweenEaseType easeType, Callback callback) {
    // The z of 0 is a filler: WriteProperty passes only x and y to a rectangle.
    Queue(target, TBTweenMotionType::MOVE, TBTweenMotionSpace::LOCAL, Rect,
          engine::Vector3(anchoredPosition.x, anchoredPosition.y, 0.0f), duration, easeType, std::move(callback));
}

void TBTweenTransform::TBScale(engine::RectTransform* target, const engine::Vector2& size, Callback callback) {
    TBScale(target, size, Default, Linear, std::move(callback));
}
void TBTweenTransform::TBScale(engine::RectTransform* target, const engine::Vector2& size, TBTweenEaseType easeType,
                               Callback callback) {
    TBScale(target, size, Default, easeType, std::move(callback));
}
void TBTweenTransform::TBScale(engine::RectTransform* target, const engine::Vector2& size, float duration,
                               TBTweenEaseType easeType, Callback callback) {
    // With RECT the runner writes sizeDelta, not localScale: (200, 100) is an end size, and (1, 1)
    // would set the size to 1 by 1 instead of restoring a normal scale.
    Queue(target, TBTweenMotionType::SCALE, TBTweenMotionSpace::NONE, Rect, engine::Vector3(size.x, size.y, 0.0f),
          duration, easeType, std::move(callback));
}

void TBTweenTransform::TBRotate(engine::RectTransform* target, const engine::Vector3& eulerAngles, Callback callback) {
    TBRotate(target, eulerAngles, Default, Linear, std::move(callback));
}
void TBTweenTransform::TBRotate(engine::RectTransform* target, const engine::Vector3& eulerAngles,
                                TBTweenEaseType easeType, Callback callback) {
    TBRotate(target, eulerAngles, Default, easeType, std::move(callback));
}
void TBTweenTransform::TBRotate(engine::RectTransform* target, const engine::Vector3& eulerAngles, float duration,
                                TBTweenEaseType easeType, Callback callback) {
    // RECT and GENERAL come to the same for a rotation, as ReadProperty and WriteProperty use the
    // local Euler angles either way.
    Queue(target, TBTweenMotionType::ROTATE, TBTweenMotionSpace::NONE, Rect, eulerAngles, duration, easeType,
          std::move(callback));
}

void TBTweenTransform::TBShake(engine::RectTransform* target, int axis, float magnitude, Callback callback) {
    // Unlike the Transform version, the full form takes an ease type between duration and
    // magnitude.
    TBShake(target, axis, Default, Linear, magnitude, std::move(callback));
}
void TBTweenTransform::TBShake(engine::RectTransform* target, int axis, float duration, TBTweenEaseType,
                               float magnitude, Callback callback) {
    Queue(target, TBTweenMotionType::SHAKE, TBTweenMotionSpace::LOCAL, Rect, engine::Vector3::zero(), duration, Linear,
          std::move(callback), axis, magnitude);
}

// The target stays at the value last written: it neither returns to the start nor jumps to the
// end. A halted shake can therefore leave it off its rest position.
void TBTweenTransform::StopAll(engine::Transform* target) {
    if (!target) return;
    if (auto* manager = target->GetComponent<TBTweenObjManager>()) manager->StopAll(false);
}

// Unlike StopAll, the rest of the queue goes on, and the next motion starts from wherever this one
// was halted.
void TBTweenTransform::StopCurrent(engine::Transform* target) {
    if (!target) return;
    if (auto* manager = target->GetComponent<TBTweenObjManager>()) manager->StopCurrent(false);
}

}  // namespace TBCommon

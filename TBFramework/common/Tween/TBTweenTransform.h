#pragma once

#include "TBFramework/common/Tween/TBTweenMotionParams.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
class RectTransform;
}

namespace TBCommon {

// The framework's own tweens of its UI: each call queues one motion on the target, and the
// motions of one target run one after another (TBTweenObjManager). A missing duration is
// DEFAULT_DURATION, a missing ease LinearNone; the finish callback may be empty.
class TBTweenTransform {
public:
    static constexpr float DEFAULT_DURATION = 1.0f;
    using Callback = engine::Delegate<void()>;

    // World position.
    static void TBMove(engine::Transform* target, const engine::Vector3& position, Callback callback = {});
    static void TBMove(engine::Transform* target, const engine::Vector3& position, TBTweenEaseType easeType,
                       Callback callback = {});
    static void TBMove(engine::Transform* target, const engine::Vector3& position, float duration,
                       TBTweenEaseType easeType, Callback callback = {});
    // Local position.
    static void TBMoveLocal(engine::Transform* target, const engine::Vector3& position, Callback callback = {});
    static void TBMoveLocal(engine::Transform* target, const engine::Vector3& position, TBTweenEaseType easeType,
                            Callback callback = {});
    static void TBMoveLocal(engine::Transform* target, const engine::Vector3& position, float duration,
                            TBTweenEaseType easeType, Callback callback = {});
    // Local scale.
    static void TBScale(engine::Transform* target, const engine::Vector3& scale, Callback callback = {});
    static void TBScale(engine::Transform* target, const engine::Vector3& scale, TBTweenEaseType easeType,
                        Callback callback = {});
    static void TBScale(engine::Transform* target, const engine::Vector3& scale, float duration,
                        TBTweenEaseType easeType, Callback callback = {});
    // Local Euler angles in degrees.
    static void TBRotate(engine::Transform* target, const engine::Vector3& eulerAngles, Callback callback = {});
    static void TBRotate(engine::Transform* target, const engine::Vector3& eulerAngles, TBTweenEaseType easeType,
                         Callback callback = {});
    static void TBRotate(engine::Transform* target, const engine::Vector3& eulerAngles, float duration,
                         TBTweenEaseType easeType, Callback callback = {});
    // Shakes the local position along axis 0 (x) or 1 (y) by up to magnitude.
    static void TBShake(engine::Transform* target, int axis, float magnitude, Callback callback = {});
    static void TBShake(engine::Transform* target, int axis, float duration, float magnitude, Callback callback = {});

    // A UI rectangle: TBMove takes the world position as any object; TBMoveLocal the anchored
    // position, TBScale the size, TBRotate the local Euler angles, TBShake the anchored position.
    static void TBMove(engine::RectTransform* target, const engine::Vector3& position, Callback callback = {});
    static void TBMove(engine::RectTransform* target, const engine::Vector3& position, TBTweenEaseType easeType,
                       Callback callback = {});
    static void TBMove(engine::RectTransform* target, const engine::Vector3& position, float duration,
                       TBTweenEaseType easeType, Callback callback = {});
    static void TBMoveLocal(engine::RectTransform* target, const engine::Vector2& anchoredPosition, Callback callback = {});
    static void TBMoveLocal(engine::RectTransform* target, const engine::Vector2& anchoredPosition,
                            TBTweenEaseType easeType, Callback callback = {});
    static void TBMoveLocal(engine::RectTransform* target, const engine::Vector2& anchoredPosition, float duration,
                            TBTweenEaseType easeType, Callback callback = {});
    static void TBScale(engine::RectTransform* target, const engine::Vector2& size, Callback callback = {});
    static void TBScale(engine::RectTransform* target, const engine::Vector2& size, TBTweenEaseType easeType,
                        Callback callback = {});
    static void TBScale(engine::RectTransform* target, const engine::Vector2& size, float duration,
                        TBTweenEaseType easeType, Callback callback = {});
    static void TBRotate(engine::RectTransform* target, const engine::Vector3& eulerAngles, Callback callback = {});
    static void TBRotate(engine::RectTransform* target, const engine::Vector3& eulerAngles, TBTweenEaseType easeType,
                         Callback callback = {});
    static void TBRotate(engine::RectTransform* target, const engine::Vector3& eulerAngles, float duration,
                         TBTweenEaseType easeType, Callback callback = {});
    static void TBShake(engine::RectTransform* target, int axis, float magnitude, Callback callback = {});
    // The ease type has no effect: a shake is always linear.
    static void TBShake(engine::RectTransform* target, int axis, float duration, TBTweenEaseType easeType, float magnitude,
                        Callback callback = {});

    // Stop the target's motions without their finish callbacks; nothing when it has none.
    static void StopAll(engine::Transform* target);
    static void StopCurrent(engine::Transform* target);

private:
    static void Queue(engine::Transform* target, TBTweenMotionType type, TBTweenMotionSpace space,
                      TBTweenMotionTransformType transformType, const engine::Vector3& value, float duration,
                      TBTweenEaseType easeType, Callback callback, int axis = 0, float magnitude = 0.0f);
};

}  // namespace TBCommon

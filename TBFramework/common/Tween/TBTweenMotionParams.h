#pragma once

#include <cstdint>

#include "TBFramework/common/Tween/Easing/TBTweenEaseType.h"
#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"

namespace TBCommon {

enum class TBTweenMotionType : int32_t { NONE = 0, MOVE = 1, SCALE = 2, ROTATE = 3, SHAKE = 4 };
enum class TBTweenMotionSpace : int32_t { NONE = 0, LOCAL = 1, GLOBAL = 2 };
// Which property family of the target a motion writes: a UI rectangle's or any transform's.
enum class TBTweenMotionTransformType : int32_t { NONE = 0, RECT = 1, GENERAL = 2 };

// The shake's axis values.
inline constexpr int32_t TBTweenShakeHorizontal = 0;  // disturbs x
inline constexpr int32_t TBTweenShakeVertical = 1;    // disturbs y

// One queued motion: a plain value, copied into the queue and again into the runner that
// plays it.
struct TBTweenMotionParams {
    TBTweenMotionType motionType = TBTweenMotionType::NONE;
    TBTweenMotionSpace motionSpace = TBTweenMotionSpace::NONE;
    TBTweenMotionTransformType transformType = TBTweenMotionTransformType::NONE;
    engine::Vector3 targetVector;  // end position, scale, size or Euler angles (degrees); zero for a shake
    float duration = 0.0f;         // seconds of scaled game time
    TBTweenEaseType easeType = TBTweenEaseType::LinearNone;
    engine::Delegate<void()> onMotionFinished;  // may be empty
    int32_t axis = 0;                           // shakes only
    float magnitude = 0.0f;                     // shakes only

    // The callback compares equal when it is the same function bound to the same object.
    friend bool operator==(const TBTweenMotionParams& a, const TBTweenMotionParams& b) {
        return a.motionType == b.motionType && a.motionSpace == b.motionSpace && a.transformType == b.transformType &&
               a.targetVector == b.targetVector && a.duration == b.duration && a.easeType == b.easeType &&
               a.onMotionFinished == b.onMotionFinished && a.axis == b.axis && a.magnitude == b.magnitude;
    }
};

}  // namespace TBCommon

/*
 * Taps move only the target; the visible blend catches up frame by frame.
 */
#include "app/lesson/TapRaiseSun.h"

#include <algorithm>

#include "app/lesson/LessonUtils.h"
#include "engine/core/Time.h"

namespace TB::QL::Lesson {

void TapRaiseSun::DoEachTapBehaviour() {
    GeneralTapObject::DoEachTapBehaviour();
    // With 4 taps each adds 0.25; the test keeps a zero count out of the division.
    if (tapCount > 0) targetBlend += 1.0f / static_cast<float>(tapCount);
}

void TapRaiseSun::Update() { Follow(engine::Time::deltaTime()); }

void TapRaiseSun::Follow(float deltaTime) {
    if (blend == targetBlend) return;
    const float step = BlendSpeed * deltaTime;
    // The clamp lands exactly on the target, which lets the equality test above end the follow.
    blend = blend < targetBlend ? std::min(targetBlend, blend + step) : std::max(targetBlend, blend - step);
    LessonUtils* utils = LessonUtils::Instance();
    if (utils && utils->BackgroundLoader()) utils->BackgroundLoader()->ChangeCurrentBackgroundLerp(blend);
}

}  // namespace TB::QL::Lesson

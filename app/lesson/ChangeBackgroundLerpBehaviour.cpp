/*
 * Drives the background blend from a curve, one evaluation per frame, in a coroutine. A new
 * interaction stops a running blend and starts over.
 */
#include "app/lesson/ChangeBackgroundLerpBehaviour.h"

#include <algorithm>

#include "app/lesson/LessonUtils.h"
#include "engine/core/Time.h"

namespace TB::QL::Lesson {

void ChangeBackgroundLerpBehaviour::DoMyInteractLogic() {
    if (!LessonUtils::Instance()) {
        DoMyInteractFinish();
        return;
    }
    if (_blending) StopCoroutine(_blending);
    _blending = StartCoroutine(Blend());
}

engine::Routine ChangeBackgroundLerpBehaviour::Blend() {
    // An empty curve ends at 0, so the loop still evaluates it once, at time 0.
    const float end = curve.keys.empty() ? 0.0f : curve.keys.back().time;
    float t = 0.0f;
    while (t <= end) {
        LessonUtils* utils = LessonUtils::Instance();
        if (utils && utils->BackgroundLoader())
            utils->BackgroundLoader()->ChangeCurrentBackgroundLerp(std::clamp(curve.Evaluate(t), 0.0f, 1.0f));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Cleared before finishing, so that a blend started by the finish keeps its handle.
    _blending = {};
    DoMyInteractFinish();
}

}  // namespace TB::QL::Lesson

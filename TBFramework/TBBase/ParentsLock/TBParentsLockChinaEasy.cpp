/*
 * Judges the slider when it is released: far enough closes the panel as passed, anything less
 * starts a shake and a slide back to 0. Releases beyond half of the range are counted, and the
 * count is reported only when the panel is cancelled.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockChinaEasy.h"

#include <cmath>

#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace TB::Base {

void TBParentsLockChinaEasy::HandleOnInitialize() { SetAnalyticsHelper(TBParentsLockAnalyticsBase::Make<TBParentsLockAnalyticsCnEasy>()); }

void TBParentsLockChinaEasy::HandleOnShow() {
    TBParentsLockBase::HandleOnShow();
    // The helper can be replaced from outside, so its type is checked. This event goes out before
    // the show event, which the base sends after HandleOnShow.
    if (auto* analytics = dynamic_cast<TBParentsLockAnalyticsCnEasy*>(AnalyticsHelper())) {
        analytics->TriggerAnalyticsAccessEvent(ShowData().AccessPoint);
    }
}

void TBParentsLockChinaEasy::OnPointDown() {
    StopAllCoroutines();
    if (ScaleAnimationTarget) {
        TBCommon::TBTweenTransform::StopAll(ScaleAnimationTarget);
        // Zero is taken as the target's resting position, undoing any offset a stopped shake left.
        ScaleAnimationTarget->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
}

void TBParentsLockChinaEasy::OnPointerUp() {
    if (!_slider) return;
    const float maximum = _slider->maxValue();
    const float value = std::round(_slider->value());
    // Both sides are rounded to whole units. With a maximum of 100 the threshold is 96, so 95.5
    // passes and 95.4 does not.
    if (value >= std::round(maximum * FaultTolerance)) {
        Close(true);
        return;
    }
    if (value > maximum * 0.5f) ++_wrongTime;
    StartCoroutine(SlideBack());
}

engine::Routine TBParentsLockChinaEasy::SlideBack() {
    SetInteractable(false);
    _slider->SetInteractable(false);
    if (ScaleAnimationTarget) {
        TBCommon::TBTweenTransform::TBShake(ScaleAnimationTarget, TBCommon::TBTweenShakeHorizontal, ShakeDuration, Magnitude);
    }
    const float maximum = _slider->maxValue();
    while (_slider->value() > 0.0f) {
        // At the default speed of 6 the full range takes about a sixth of a second. The loop ends
        // only at 0, a value the slider must be able to reach.
        _slider->SetValue(_slider->value() - maximum * _wrongBackSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    SetInteractable(true);
    _slider->SetInteractable(true);
}

void TBParentsLockChinaEasy::ForceClose() {
    // Sent before the base call, which runs the close action.
    if (auto* analytics = AnalyticsHelper()) analytics->TriggerAnalyticsFailedEvent(static_cast<int>(_wrongTime));
    TBParentsLockBase::ForceClose();
}

}  // namespace TB::Base

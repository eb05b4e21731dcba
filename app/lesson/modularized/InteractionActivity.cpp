/*
 * Stretches the finish of the tap activity into a timed celebration, with the base finish run
 * last, about 1.6 seconds after the first finish call. DoStart clears the flag that keeps a second
 * call from starting the sequence again.
 */
#include "app/lesson/modularized/InteractionActivity.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtils.h"
#include "engine/core/Time.h"

namespace TB::QL::Lesson::Modularized {

void InteractionActivity::DoStart() {
    _finishing = false;
    GeneralTapActivity::DoStart();
}

void InteractionActivity::DoFinish() {
    if (_finishing) return;
    _finishing = true;
    StartCoroutine(FinishFlow());
}

engine::Routine InteractionActivity::FinishFlow() {
    StopHintVO();
    LessonUtils* utils = Utils();
    // Without utils the reward and shutter are skipped, but the timing and the finish stay the
    // same.
    if (utils) utils->PlayReward(LessonUtils::RewardFXType::Big, nullptr);
    Note("plays the big reward");
    co_await engine::WaitForSeconds(1.5f);
    if (utils) utils->PlayShutterEffect(false);
    Core::ActivitySoundManager::PlaySound("QL_SFX_Ball_Burst");
    Note("bursts");
    co_await engine::WaitForSeconds(0.1f);
    GeneralTapActivity::DoFinish();
}

}  // namespace TB::QL::Lesson::Modularized

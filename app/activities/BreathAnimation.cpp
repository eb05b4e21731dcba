/*
 * Starts and kills a breathing tween on the object's scale, either by itself or as a timeline
 * event's parameter asks.
 */
#include "app/activities/BreathAnimation.h"

#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Common {

void BreathAnimation::Start() {
    if (autoStart) StartBreath();
}

void BreathAnimation::StartBreath() {
    // A restart can find the scale part-way through a breath, so it goes back to 1 first.
    transform()->SetLocalScale(engine::Vector3::one());
    Utils::InteractTweener::Breathing(transform(), false, frequency, 1.0f);
}

void BreathAnimation::StopBreath() { Utils::TweenerDestroyHelper::KillTween(gameObject(), false); }

void BreathAnimation::OnStart(const std::string&, const std::string& eventParam) {
    if (AsksToStop(eventParam)) {
        StopBreath();
    } else {
        StartBreath();
    }
}

}  // namespace TB::QL::Common

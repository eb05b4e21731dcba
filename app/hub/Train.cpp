/*
 * Lets the hub train blink at random: each time the train's idle clip ends, the eye animator gets
 * its next clip. Start hooks the listener and OnDestroy unhooks it, with _listening keeping the
 * two paired.
 */
#include "app/hub/Train.h"

#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace TB::QL::MainHub {

void Train::Start() {
    if (!train || _listening) return;
    _listening = true;
    train->AddListener(engine::Bind(this, &Train::HandlePlayEvent));
}

void Train::OnDestroy() {
    if (train && _listening) train->RemoveListener(engine::Bind(this, &Train::HandlePlayEvent));
    _listening = false;
}

void Train::HandlePlayEvent(Core::SVGAnimator::PlayEvent playEvent, const std::string& clipName) {
    if (playEvent != Core::SVGAnimator::PlayEvent::OnAnimationEnd || clipName != IdleClip || !eye) return;
    // About one idle end in three blinks, split evenly between the two blink clips; the other ends
    // play the plain eye clip.
    if (engine::Random::value() < 0.33f) {
        eye->Play(engine::Random::value() > 0.5f ? TobrikBlinkClip : NuboBlinkClip, true);
    } else {
        eye->Play(EyeClip, true);
    }
}

void Train::Play() {
    QLLogger::Log("Train", "the train leaves.");
    if (eye) eye->gameObject()->SetActive(false);
    if (train) train->Play(StartClip, true);
}

}  // namespace TB::QL::MainHub

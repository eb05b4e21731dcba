/*
 * Starts an animation and reports the finish after a computed time, not when the animation itself
 * ends. DoInitialize() sets the name to play, OnStart() may replace it with one from an event, and
 * DoTapBehaviour() plays it. The component found is stored in its field, which FinishDelay() and
 * BreakBehaviour() read later.
 */
#include "app/activities/PlayAnimationBehaviour.h"

#include <cmath>

#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

namespace {

template <class T>
T* FoundIn(engine::Ref<T>& field, engine::GameObject* object) {
    // Searches only while the field is empty and stores the result, so a component set beforehand
    // wins and later starts skip the search.
    if (!field) field = engine::Ref<T>(object->GetComponentInChildren<T>(true));
    return field.get();
}

}  // namespace

void PlayAnimationBehaviour::DoInitialize() {
    FinishListener::DoInitialize();
    animationNameToPlay = animationName;
}

void PlayAnimationBehaviour::OnStart(const std::string& eventName, const std::string& eventParam) {
    // Puts the name back to animationName first, so a name brought by an earlier PlayAnimation
    // event does not carry over to other events.
    DoInitialize();
    if (eventName == "PlayAnimation") animationNameToPlay = eventParam;
    StartInteract(nullptr);
}

void PlayAnimationBehaviour::DoTapBehaviour() {
    if (SVGAnimator* animator = FoundIn(frameAnimator, gameObject())) {
        if (animationType == Type::Toggle) _playSpeed = -_playSpeed;
        // The id goes before the name, but only when it is 0 or more; with -1 the name is used,
        // and with no name either the animator plays without one.
        if (useAnimationId && _animationId >= 0) {
            animator->Play(_animationId, true);
        } else if (!animationNameToPlay.empty()) {
            animator->Play(animationNameToPlay, true);
        } else {
            animator->Play(false);
        }
    } else if (engine::Animator* stateMachine = FoundIn(skinnedAnimator, gameObject())) {
        if (!animationNameToPlay.empty()) stateMachine->Play(animationNameToPlay);
    } else if (engine::Animation* legacy = FoundIn(skinnedAnimation, gameObject())) {
        if (animationNameToPlay.empty()) {
            legacy->Play();
        } else {
            legacy->Play(animationNameToPlay);
        }
    } else {
        engine::Debug::LogError("PlayAnimationBehaviour: there is no animator assigned to " + gameObject()->name());
    }
    // Scheduled in every case, also after the error above, so a missing animator does not hold up
    // what follows.
    DelayInvoker::Invoke(this, FinishDelay(), [this] { DoMyInteractFinish(); });
}

float PlayAnimationBehaviour::FinishDelay() const {
    // A clip length is looked up only when a flip-book animator is the sole component set;
    // otherwise the fixed duration counts.
    if (!frameAnimator || skinnedAnimator || skinnedAnimation || useCustomDuration) return animationDuration;
    std::shared_ptr<const SVGFramesClip> clip;
    const bool found = useAnimationId ? frameAnimator->GetClipById(_animationId, clip)
                                      : frameAnimator->GetClipByName(animationName, clip);
    if (!found || !clip) return animationDuration;
    if (_playSpeed == 0.0f) {
        // A clip that never ends would never report: report as a custom duration would.
        engine::Debug::LogWarning("PlayAnimationBehaviour: play speed 0 on " + gameObject()->name());
        return animationDuration;
    }
    // Toggle makes the speed negative, so only its size counts: a clip of 3 s at speed -2 gives
    // 1.5 s.
    return clip->Duration() * std::fabs(1.0f / _playSpeed);
}

void PlayAnimationBehaviour::BreakBehaviour() {
    InteractBehaviourTrigger::BreakBehaviour();
    if (frameAnimator) frameAnimator->Stop();
    if (skinnedAnimator) skinnedAnimator->StopPlayback();
}

}  // namespace TB::QL::Core

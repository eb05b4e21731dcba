#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::QL::Utils {

enum class AnimationEventType { Start = 0, Finish = 1 };

// Turns the events placed in animation clips into one event with the clip's name and whether
// the clip starts or finishes.
class AnimationEventHandler : public engine::Behaviour {
public:
    engine::Event<std::string, AnimationEventType> OnAnimationEvent;

    void OnAnimationStart(const std::string& clipName) { OnAnimationEvent.Invoke(clipName, AnimationEventType::Start); }
    void OnAnimationFinish(const std::string& clipName) {
        OnAnimationEvent.Invoke(clipName, AnimationEventType::Finish);
    }
};

}  // namespace TB::QL::Utils

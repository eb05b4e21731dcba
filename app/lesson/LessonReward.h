#pragma once

#include <functional>

#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// The big reward effect of a lesson. Each Play answers its own caller 0.6 s later, so a second
// reward inside that time does not swallow the first one's callback. Main thread only.
class LessonReward : public engine::Behaviour {
public:
    static constexpr float CallbackDelay = 0.6f;

    engine::Ref<Utils::EffectPlayer> effect;

    // Scales the reward to the main camera (size 5 gives scale 1), plays the effect and calls
    // back after CallbackDelay seconds of game time.
    void Play(std::function<void()> callback);

    ENGINE_FIELDS(effect)
};

}  // namespace TB::QL::Lesson

#pragma once

#include <string_view>

namespace engine {
class Animation;
}

namespace TB::QL::Utils {

// Shortcuts that pose or play a clip animation at a time.
class AnimationHelper {
public:
    // Every state's speed.
    static void SetPlaySpeed(engine::Animation* animation, float speed);
    // The states named `name`, or with notAnimationName every state not so named.
    static void SetPlaySpeed(engine::Animation* animation, float speed, std::string_view name,
                             bool notAnimationName = false);
    // Poses the object at a time (seconds) and leaves it there, not playing.
    static void SetToTime(engine::Animation* animation, float time);
    // The same at a fraction of the clips' length.
    static void SetToPercentage(engine::Animation* animation, float fraction);
    static void SetToEnd(engine::Animation* animation) { SetToPercentage(animation, 1.0f); }
    // Poses it at the fraction and plays on from there at the speed.
    static void SetToPercentageAndPlay(engine::Animation* animation, float fraction, float speed = 1.0f);
    static void SetToTimeAndPlay(engine::Animation* animation, float time);
};

}  // namespace TB::QL::Utils

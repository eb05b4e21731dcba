/*
 * Sets speed, time or fraction on each state of an animation, then either freezes the pose or lets
 * it play on. The freezing methods share PoseAndStop, while the AndPlay methods start, place and
 * sample by themselves.
 */
#include "app/utils/AnimationHelper.h"

#include "engine/animation/Animation.h"

namespace TB::QL::Utils {

namespace {

// Does not check for null, so callers test the animation first.
template <class F>
void EachState(engine::Animation* animation, F&& f) {
    for (const auto& state : animation->states()) f(*state);
}

// Plays it when it does not, places every state, poses the object there and stops: the pose stays.
template <class F>
void PoseAndStop(engine::Animation* animation, F&& place) {
    if (!animation) return;
    if (!animation->isPlaying()) animation->Play();
    EachState(animation, place);
    // Sample puts the times just set onto the object, so it has to come before Stop.
    animation->Sample();
    animation->Stop();
}

}  // namespace

void AnimationHelper::SetPlaySpeed(engine::Animation* animation, float speed) {
    if (!animation) return;
    EachState(animation, [speed](engine::AnimationState& s) { s.SetSpeed(speed); });
}

void AnimationHelper::SetPlaySpeed(engine::Animation* animation, float speed, std::string_view name,
                                   bool notAnimationName) {
    if (!animation) return;
    EachState(animation, [&](engine::AnimationState& s) {
        // The flag flips the comparison: for "Idle", false picks the states named Idle and true
        // picks the rest.
        if ((s.name() == name) != notAnimationName) s.SetSpeed(speed);
    });
}

void AnimationHelper::SetToTime(engine::Animation* animation, float time) {
    PoseAndStop(animation, [time](engine::AnimationState& s) { s.SetTime(time); });
}

void AnimationHelper::SetToPercentage(engine::Animation* animation, float fraction) {
    // The fraction is of each state's own length: 0.5 puts a 2 s clip at 1 s and a 4 s clip at 2
    // s.
    PoseAndStop(animation, [fraction](engine::AnimationState& s) { s.SetNormalizedTime(fraction); });
}

void AnimationHelper::SetToPercentageAndPlay(engine::Animation* animation, float fraction, float speed) {
    if (!animation) return;
    animation->Play();
    EachState(animation, [fraction, speed](engine::AnimationState& s) {
        s.SetNormalizedTime(fraction);
        s.SetSpeed(speed);
    });
    animation->Sample();
}

void AnimationHelper::SetToTimeAndPlay(engine::Animation* animation, float time) {
    if (!animation) return;
    animation->Play();
    EachState(animation, [time](engine::AnimationState& s) {
        s.SetTime(time);
        // A speed set earlier does not carry over into this playback.
        s.SetSpeed(1.0f);
    });
    animation->Sample();
}

}  // namespace TB::QL::Utils

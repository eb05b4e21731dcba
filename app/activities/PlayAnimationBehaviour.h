#pragma once

#include <string>

#include "app/activities/SVGAnimator.h"
#include "app/activities/TapInteractListener.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Core {

// Plays an animation on whichever animation component it finds (a flip-book animator first, then
// a state-machine animator, then a legacy clip animation) and passes control on after
// animationDuration, or after the flip-book clip's length at the play speed.
class PlayAnimationBehaviour : public TapInteractListener {
public:
    enum class Type { Normal = 0, Toggle = 1 };

    Type animationType = Type::Normal;
    bool useAnimationId = false;
    std::string animationName;
    int _animationId = -1;
    bool useCustomDuration = true;
    float animationDuration = 1.0f;
    engine::Ref<SVGAnimator> frameAnimator;
    engine::Ref<engine::Animator> skinnedAnimator;
    engine::Ref<engine::Animation> skinnedAnimation;
    float _playSpeed = 1.0f;

    bool UseAnimationId() const { return useAnimationId; }
    void SetUseAnimationId(bool value) { useAnimationId = value; }
    const std::string& AnimationName() const { return animationName; }
    void SetAnimationName(std::string value) { animationName = std::move(value); }
    int AnimationId() const { return _animationId; }
    void SetAnimationId(int value) { _animationId = value; }
    bool UseCustomDuration() const { return useCustomDuration; }
    void SetUseCustomDuration(bool value) { useCustomDuration = value; }
    float AnimationDuration() const { return animationDuration; }
    void SetAnimationDuration(float value) { animationDuration = value; }
    float PlaySpeed() const { return _playSpeed; }
    void SetPlaySpeed(float value) { _playSpeed = value; }
    // The name the next start plays.
    const std::string& AnimationNameToPlay() const { return animationNameToPlay; }

    void DoInitialize() override;
    void OnStart(const std::string& eventName, const std::string& eventParam) override;
    void BreakBehaviour() override;

protected:
    void DoTapBehaviour() override;

private:
    float FinishDelay() const;

    std::string animationNameToPlay;

    ENGINE_DERIVED_FIELDS(TapInteractListener, animationType, useAnimationId, animationName, _animationId,
                          useCustomDuration, animationDuration, frameAnimator, skinnedAnimator, skinnedAnimation, _playSpeed)
};

ENGINE_ENUM_NAMES(PlayAnimationBehaviour::Type, Normal, Toggle)

}  // namespace TB::QL::Core

#pragma once

#include <string>

#include "app/activities/SVGAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// Keeps a drawn character idling: its loop clip, a random clip 3 to 6 s later and the loop
// again after it; a click plays the click clip and then the click's follow-up clip.
class IdleSVGAnimator : public engine::Behaviour {
public:
    engine::Ref<Core::SVGAnimator> animator;
    std::string loopAnimation;
    std::string randomAnimation;
    std::string clickAnimation;
    std::string clickRandomAnimation;

    void PlayClickAnimation();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Idle();
    void OnAnimatorEvent(Core::SVGAnimator::PlayEvent playEvent, const std::string& clip);

    engine::Coroutine _random;

    ENGINE_FIELDS(animator, loopAnimation, randomAnimation, clickAnimation, clickRandomAnimation)
};

}  // namespace TB::QL::Lesson

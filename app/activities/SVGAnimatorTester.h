#pragma once

#include <string>

#include "app/activities/SVGAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {

// A developer's probe for a flip-book clip: shows its first frame stopped, then steps it a frame
// at a time, logging where the clip stands. Nothing in play calls it. Main thread only.
class SVGAnimatorTester : public engine::Behaviour {
public:
    engine::Ref<SVGAnimator> svgAnimator;
    std::string AnimationName;

    void testInit();
    void testNextFrame();

private:
    void LogProgress() const;

    ENGINE_FIELDS(svgAnimator, AnimationName)
};

}  // namespace TB::QL::Core

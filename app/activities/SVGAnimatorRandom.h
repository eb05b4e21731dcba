#pragma once

#include "app/activities/SVGAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {

// Starts an animator's first clip at a set progress (clamped to 0..1), so copies of one figure
// do not move in step. The target defaults to the animator on the same object.
class SVGAnimatorRandom : public engine::Behaviour {
public:
    engine::Ref<SVGAnimator> tarAnimator;
    bool playOnStart = true;
    float startProgress = 0.0f;

protected:
    void Start() override;

private:
    ENGINE_FIELDS(tarAnimator, playOnStart, startProgress)
};

}  // namespace TB::QL::Core

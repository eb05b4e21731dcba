#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace TB::QL::Lesson {

// Blends the lesson background along a curve (clamped to 0..1) and passes on after the curve's
// last key; without lesson utilities it passes on at once.
class ChangeBackgroundLerpBehaviour : public Core::InteractBehaviourTrigger {
public:
    engine::AnimationCurve curve;

protected:
    void DoMyInteractLogic() override;

private:
    engine::Routine Blend();

    engine::Coroutine _blending;

    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, curve)
};

}  // namespace TB::QL::Lesson

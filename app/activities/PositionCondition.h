#pragma once

#include "app/activities/Condition.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Core {

// Met when an object stands (SameAs) or does not stand (NotSameAs) where it is asked to: on
// another object's world position, or at a local position. Positions closer than 1e-5 are equal.
class PositionCondition : public Condition {
public:
    enum class PositionJudgeType { SameAs = 0, NotSameAs = 1 };

    PositionJudgeType type = PositionJudgeType::SameAs;
    bool useTargetTransform = true;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> controllerObject;
    engine::Vector3 localPosition;

    bool IsMeetingCondition() override;

private:
    ENGINE_DERIVED_FIELDS(Condition, type, useTargetTransform, target, controllerObject, localPosition)
};

ENGINE_ENUM_NAMES(PositionCondition::PositionJudgeType, SameAs, NotSameAs)

}  // namespace TB::QL::Core

#pragma once

#include "app/activities/TimelineMonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace TB::QL::Core {

// Moves its own transform between two poses as a timeline clip runs: world position, Euler angles
// (component by component, so angles are not wrapped) and local scale, by the evaluate value
// clamped to 0..1.
class TimelineTransformHelper : public TimelineMonoBehaviour {
public:
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> endTransform;

    void OnEvaluate(const std::string& eventName, const std::string& eventParam, float lerp) override;

private:
    ENGINE_DERIVED_FIELDS(TimelineMonoBehaviour, startTransform, endTransform)
};

}  // namespace TB::QL::Core

#pragma once

#include "app/activities/TimelineMonoBehaviour.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {

// Forwards every timeline call to another component's entry points, whose own mode filter then
// applies: a track bound here drives a target that may change at run time.
class TimelineWrapper : public TimelineMonoBehaviour {
public:
    engine::Ref<TimelineMonoBehaviour> target;

    void SetTarget(TimelineMonoBehaviour* value) { target = engine::Ref<TimelineMonoBehaviour>(value); }

    void OnEvaluate(const std::string& eventName, const std::string& eventParam, float lerp) override;
    void OnStart(const std::string& eventName, const std::string& eventParam) override;
    void OnEnd(const std::string& eventName, const std::string& eventParam) override;
    void OnPause() override;
    void OnResume() override;

private:
    ENGINE_DERIVED_FIELDS(TimelineMonoBehaviour, target)
};

}  // namespace TB::QL::Core

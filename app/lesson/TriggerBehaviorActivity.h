#pragma once

#include "app/activities/Activity.h"
#include "app/activities/FinishListener.h"

namespace TB::QL::Lesson {

// A step that runs one behaviour chain and finishes when the chain reports its end. Without a
// trigger it says so when prepared and finishes as soon as it starts.
class TriggerBehaviorActivity : public Core::Activity {
public:
    engine::Ref<Core::FinishListener> Trigger;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool /*enable*/) override {}

private:
    ENGINE_DERIVED_FIELDS(Core::Activity, Trigger)
};

}  // namespace TB::QL::Lesson

#pragma once

#include <vector>

#include "app/activities/Activity.h"
#include "app/activities/FinishListener.h"

namespace TB::QL::Lesson {

// A step that only fires behaviour chains: those of OnStartCallbackList when it starts, those of
// OnFinishCallbackList `duration` seconds of game time later (at once when it is 0 or less), and
// then finishes. Chains are prepared, tap entries enabled, and started without a callback.
class TriggerActivity : public Core::Activity {
public:
    float duration = -1.0f;
    std::vector<engine::Ref<Core::FinishListener>> OnStartCallbackList;
    std::vector<engine::Ref<Core::FinishListener>> OnFinishCallbackList;

protected:
    void Initialize() override {}
    void DoStart() override;
    void DoToggleEnable(bool /*enable*/) override {}

private:
    void FinishStep();

    ENGINE_DERIVED_FIELDS(Core::Activity, duration, OnStartCallbackList, OnFinishCallbackList)
};

}  // namespace TB::QL::Lesson

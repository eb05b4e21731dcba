#pragma once

#include <vector>

#include "app/activities/Activity.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {

// A step that only hides the skip button (the skip controller watches for it) and ends: before
// its finish it runs the routine of FinishEvent's last handler to its end, or waits one frame
// when nobody listens. Main thread only.
class HideSkipCharacterActivity : public Activity {
public:
    using FinishHandler = engine::Delegate<engine::Routine()>;

    void AddFinishEvent(FinishHandler handler);
    void RemoveFinishEvent(const FinishHandler& handler);

protected:
    void Initialize() override {}
    void DoStart() override { DoFinish(); }
    void DoToggleEnable(bool /*enable*/) override {}
    void DoFinish() override;

private:
    engine::Routine FinishRoutine();

    std::vector<FinishHandler> _finishEvent;

    ENGINE_DERIVED_FIELDS(Activity)
};

}  // namespace TB::QL::Core

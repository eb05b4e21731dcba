#pragma once

#include <vector>

#include "app/activities/Condition.h"
#include "app/activities/TapInteractListener.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {

// Restarts its loop behaviour in the first frame after it has passed control on, for as long as
// the conditions hold (asked once a frame). With waitForFinish it passes control on when they
// stop holding; without, at once, the loop going on behind. Runs on its own object.
class WhileBehaviour : public TapInteractListener {
public:
    engine::Ref<FinishListener> loopBehaviour;
    std::vector<engine::Ref<Condition>> conditionList;
    bool waitForFinish = false;

    void DoInitialize() override;
    void BreakBehaviour() override;
    void ForceStopLoop();
    bool IsLooping() const { return _loop.IsRunning(); }

protected:
    void DoTapBehaviour() override;

private:
    engine::Routine Loop();

    engine::Coroutine _loop;

    ENGINE_DERIVED_FIELDS(TapInteractListener, loopBehaviour, conditionList, waitForFinish)
};

}  // namespace TB::QL::Core

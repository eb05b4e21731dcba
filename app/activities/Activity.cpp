/*
 * Runs the life of one activity, from preparation through start to finish, telling both the
 * framework bus and the starter's callback. A flag cleared at each start lets the finish work run
 * once per run, however many paths lead to it.
 */
#include "app/activities/Activity.h"

#include <utility>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core {

using Base::EventAggregator::TBBaseEventAggregator;

void Activity::InitializeActivity() {
    Initialize();
    _state = ActivityState::Initialized;
}

void Activity::StartActivity(FinishCallback callback) {
    if (QLLogger::LogEnabled()) QLLogger::Log(FullTypeName(*this), gameObject()->name() + " Start");
    FinishDelegate = std::move(callback);
    // Cleared before DoStart, so that an activity which finishes inside its own start is still
    // reported.
    _finishedThisRun = false;
    DoStart();
    TBBaseEventAggregator::GetEvent<ActivityStartEvent>().Publish(this);
    _state = ActivityState::InProgress;
}

void Activity::DoFinish() {
    if (_finishedThisRun) return;
    if (QLLogger::LogEnabled()) QLLogger::Log(FullTypeName(*this), gameObject()->name() + " finish");
    DoCommonFinishLogic();
}

void Activity::DoCommonFinishLogic() {
    if (_finishedThisRun) return;
    // Set before anything is published: a listener or callback that finishes this activity again
    // returns at the check above.
    _finishedThisRun = true;
    TBBaseEventAggregator::GetEvent<ActivityFinishEvent>().Publish(this);
    // A copy runs: the callback may start this activity again and store a new one.
    if (FinishDelegate) {
        const FinishCallback callback = FinishDelegate;
        callback(this);
    }
    _state = ActivityState::Finished;
}

}  // namespace TB::QL::Core

#pragma once

#include "TBFramework/TBBase/EventAggregator/TBBaseEventBase.h"
#include "app/activities/IActivity.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Core {

class Activity;

// Published on the framework bus as each activity starts and finishes.
class ActivityStartEvent : public Base::EventAggregator::TBBaseEventBase<Activity*> {};
class ActivityFinishEvent : public Base::EventAggregator::TBBaseEventBase<Activity*> {};

// The base of every activity. A subclass prepares itself in Initialize, starts in DoStart,
// switches its interaction in DoToggleEnable and ends only by calling DoFinish, which publishes
// ActivityFinishEvent and calls back whoever started it. The state only moves forward:
// NotInitialize → Initialized → InProgress → Finished. An activity that finishes inside DoStart
// is still set InProgress afterwards, and its start event follows its finish event.
// Main thread only.
class Activity : public engine::Behaviour, public IActivity {
public:
    enum class ActivityState { NotInitialize = 0, Initialized = 1, InProgress = 2, Finished = 3 };

    ActivityState State() const { return _state; }

    IActivity* PreviousActivity() const final { return _previousActivity; }
    void SetPreviousActivity(IActivity* activity) final { _previousActivity = activity; }
    IActivity* NextActivity() const final { return _nextActivity; }
    void SetNextActivity(IActivity* activity) final { _nextActivity = activity; }
    void ToggleEnable(bool enable) final { DoToggleEnable(enable); }
    void InitializeActivity() final;
    void StartActivity(FinishCallback callback) final;
    bool IsMainActivity() const final { return IsMainActivityProperty(); }
    void Skip() final { DoSkip(); }

protected:
    // Overridden to true by the activities that count as having learnt the sector's character.
    virtual bool IsMainActivityProperty() const { return false; }
    virtual void Initialize() = 0;
    virtual void DoStart() = 0;
    virtual void DoToggleEnable(bool enable) = 0;
    // The one way an activity ends; once per start: a second call (a subclass's flow and a skip
    // both finishing) is ignored.
    virtual void DoFinish();
    virtual void DoSkip() {}
    // The common end of DoFinish: the finish event, the callback, the Finished state.
    void DoCommonFinishLogic();

    FinishCallback FinishDelegate;

private:
    ActivityState _state = ActivityState::NotInitialize;
    bool _finishedThisRun = false;
    IActivity* _previousActivity = nullptr;
    IActivity* _nextActivity = nullptr;

    ENGINE_FIELDS()
};

}  // namespace TB::QL::Core

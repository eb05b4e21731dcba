#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventBase.h"
#include "app/activities/ActivityHolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {

class IActivity;

// Published on the framework bus as a manager begins, with its current character id.
class ActivityManagerStartEvent : public Base::EventAggregator::TBBaseEventBase<int> {};

// At the root of a tree of activities: finds them depth first (a child carrying its own manager
// keeps its subtree to itself), links them in order, prepares them a batch per frame and runs them
// one at a time: each is enabled, started, disabled when it reports its finish, and followed by
// the next. The begin's caller hears when the last main activity has finished and when the run
// has ended. The manager holds its activities by reference only and never destroys one.
//
// Run: FindActivities (or InitList), InitializeActivities awaited to its end, BeginActivity. A run
// is going on while the all-finished callback is set. Main thread only.
class ActivityManager : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* ClassName = "ActivityManager";
    static constexpr int ParallelInitCount = 20;

    engine::Event<ActivityManager*> OnActivityManagerBegin;
    engine::Event<ActivityManager*> OnActivityManagerFinish;

    // The activity any manager started last; none once a manager's run has ended.
    static IActivity* LastRunningActivity() { return _lastRunningActivity; }
    // Skips LastRunningActivity (the QA panel).
    static void SkipCurrentActivity();
    static void DisposeStaticField();

    // The live list: a caller may insert activities after FindActivities and before
    // BeginActivity (they get no previous/next links; the run looks successors up by position).
    std::vector<IActivity*>& ActivityList() { return _activityList; }
    const std::vector<ActivityHolder>& ActivityHolderList() const { return _activityHolderList; }
    // The last scene-reset activity met in the tree.
    IActivity* CurrentResetActivity() const { return _currentResetActivity; }
    int CurrentCharacterId() const { return _currentCharacterId; }

    void InitList();
    virtual void FindActivities(const std::vector<IActivity*>* excludeActivities = nullptr);
    // Prepares the activities: the first alone in one frame, then ParallelInitCount a frame.
    engine::Routine InitializeActivities(int characterId);
    // Either callback may be empty; an empty list ends the run at once (main callback first).
    void BeginActivity(Callback allFinishCallback, Callback mainActivityFinishCallback);
    // Ends a run early (the main callback too, when not reported yet); false without a run.
    bool StopActivity();
    // No further activity starts in this manager, for good.
    void SetActivityInterrupted() { _interrupted = true; }

    // The current activity's index in the list ("-1" when gone from it), or "no activity
    // running" before the first start. Both keep naming the last activity after the end.
    std::string GetCurrentActivityID() const;
    std::string GetCurrentActivityType() const;

protected:
    virtual bool FindPreviousActivity(IActivity* activity, IActivity*& previousActivity);
    virtual bool FindNextActivity(IActivity* activity, IActivity*& nextActivity);

private:
    void Walk(engine::Transform* parent, const std::vector<IActivity*>* excludeActivities);
    void FindLastMainActivity();
    void StartActivity(IActivity* activity);
    void OnActivityFinish(IActivity* activity);
    void ToggleActivities(IActivity* enabledActivity);
    void OnAllActivitiesFinish();

    static void SetLastRunningActivity(IActivity* activity);

    static inline IActivity* _lastRunningActivity = nullptr;

    std::vector<IActivity*> _activityList;
    std::vector<ActivityHolder> _activityHolderList;
    IActivity* _currentResetActivity = nullptr;
    Callback _allFinishCallback;
    Callback _mainActivityFinishCallback;
    IActivity* _currentActivity = nullptr;
    // The current activity's finish has been handled: a repeated one changes nothing.
    bool _currentFinishHandled = false;
    IActivity* _lastMainActivity = nullptr;
    bool _interrupted = false;
    int _currentCharacterId = 0;

    ENGINE_FIELDS()
};

}  // namespace TB::QL::Core

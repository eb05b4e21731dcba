/*
 * Finds the activities below a manager, links them in tree order and runs them one at a time. The
 * expected order of calls is FindActivities, InitializeActivities, then BeginActivity. From there
 * each activity's finish callback starts its successor, and the last one ends the run. The lesson
 * hooks, the bus and analytics are told along the way. The last running activity is shared by all
 * managers, so a skip needs no manager at hand.
 */
#include "app/activities/ActivityManager.h"

#include <algorithm>
#include <utility>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/activities/ActivityLinks.h"
#include "app/activities/ActivityLoader.h"
#include "app/activities/IActivity.h"
#include "app/analytics/QLAnalytics.h"
#include "app/core/QLLogger.h"
#include "app/utils/StaticFieldManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"

namespace TB::QL::Core {
namespace {

// One delegate object serves both registering and unregistering, so the two calls pass the same
// value.
const engine::Delegate<void()>& DisposeMethod() {
    static const engine::Delegate<void()> method(&ActivityManager::DisposeStaticField);
    return method;
}

// Calls a stored callback and clears it after it returns, so one stored from inside it goes too.
void InvokeAndClear(ActivityManager::Callback& callback) {
    if (!callback) return;
    // The copy keeps the running function alive if the code it calls assigns a new one to the
    // member.
    const ActivityManager::Callback copy = callback;
    copy();
    callback = nullptr;
}

}  // namespace

void ActivityManager::SetLastRunningActivity(IActivity* activity) {
    // A fresh world per test forgets it.
    static const engine::StaticStateReset reset("TB::QL::Core::ActivityManager", [] { _lastRunningActivity = nullptr; });
    _lastRunningActivity = activity;
}

// Acts on the activity started last by any manager, and does nothing when none is running.
void ActivityManager::SkipCurrentActivity() {
    if (_lastRunningActivity) _lastRunningActivity->Skip();
}

void ActivityManager::DisposeStaticField() {
    ::Utils::StaticFieldManager::UnregisterDisposeMethod(DisposeMethod());
    _lastRunningActivity = nullptr;
}

void ActivityManager::InitList() {
    _activityList.clear();
    _activityHolderList.clear();
}

// Exclusions are removed after the walk and before linking, so the neighbours of a removed
// activity join up: with A, B, C and B excluded, C follows A. Loaders have placed their copies by
// then, also those of excluded activities.
void ActivityManager::FindActivities(const std::vector<IActivity*>* excludeActivities) {
    InitList();
    Walk(transform(), excludeActivities);
    if (excludeActivities) {
        for (IActivity* excluded : *excludeActivities) std::erase(_activityList, excluded);
    }
    for (IActivity* activity : _activityList) {
        IActivity* previous = nullptr;
        IActivity* next = nullptr;
        FindPreviousActivity(activity, previous);
        // This lookup also calls the lesson's hook, so linking three activities reports (0, 3) and
        // (1, 3) before anything has started.
        FindNextActivity(activity, next);
        activity->SetPreviousActivity(previous);
        activity->SetNextActivity(next);
    }
    QLLogger::Log(ClassName, engine::Format("{0} find {1} activities.", gameObject()->name(), _activityList.size()));
}

// Goes depth first and takes a parent before its children, which sets the running order. The
// manager's own object is not examined, only what lies below it.
void ActivityManager::Walk(engine::Transform* parent, const std::vector<IActivity*>* excludeActivities) {
    // Indexes: a loader adds its activity's copy below itself while we walk.
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (auto* manager = child->GetComponent<ActivityManager>()) {
            manager->FindActivities(excludeActivities);
            // A nested manager collects its own subtree, so its activities do not enter this list
            // as well.
            continue;
        }
        if (auto* loader = child->GetComponent<ActivityLoader>()) {
            _activityHolderList.push_back(loader->holder);
            // Must come before the descent at the end of the loop, which is what finds the new
            // copy.
            loader->LoadActivity();
        }
        if (auto* activity = child->GetComponent<IActivity>()) {
            _activityList.push_back(activity);
            if (ActivityLinks::IsResetSceneActivity(activity)) _currentResetActivity = activity;
        }
        Walk(child->transform(), excludeActivities);
    }
}

bool ActivityManager::FindPreviousActivity(IActivity* activity, IActivity*& previousActivity) {
    previousActivity = nullptr;
    // Starts at 1 because the first entry has no predecessor.
    for (std::size_t i = 1; i < _activityList.size(); ++i) {
        if (_activityList[i] == activity) previousActivity = _activityList[i - 1];
    }
    return previousActivity != nullptr;
}

bool ActivityManager::FindNextActivity(IActivity* activity, IActivity*& nextActivity) {
    nextActivity = nullptr;
    const int count = static_cast<int>(_activityList.size());
    // Stops one short of the end: the last activity has no successor, and the hook is not called
    // for it.
    for (int i = 0; i + 1 < count; ++i) {
        if (_activityList[static_cast<std::size_t>(i)] != activity) continue;
        nextActivity = _activityList[static_cast<std::size_t>(i) + 1];
        ActivityLinks::HandleFindNextActivity(i, count);
    }
    return nextActivity != nullptr;
}

engine::Routine ActivityManager::InitializeActivities(int characterId) {
    _currentCharacterId = characterId;
    for (std::size_t i = 0; i < _activityList.size(); ++i) {
        _activityList[i]->InitializeActivity();
        // Each activity waits disabled until StartActivity enables it.
        _activityList[i]->ToggleEnable(false);
        // Spreads the work over frames. Index 0 always passes the test, so the first pause comes
        // after a single activity; with a count of 5 the next would follow indexes 5 and 10.
        if (i % ParallelInitCount == 0) co_await engine::NextFrame();
    }
}

// With an empty list the run ends inside this call, and both callbacks fire before it returns.
void ActivityManager::BeginActivity(Callback allFinishCallback, Callback mainActivityFinishCallback) {
    OnActivityManagerBegin.Invoke(this);
    // Assets are held by reference and go when the last holder lets go; the previous sector's
    // are released with its tree, so there is nothing left to unload or collect here.
    _allFinishCallback = std::move(allFinishCallback);
    _mainActivityFinishCallback = std::move(mainActivityFinishCallback);
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<ActivityManagerStartEvent>().Publish(_currentCharacterId);
    // The lambdas may be kept beyond the manager's life; the reference lets them do nothing once
    // it is gone.
    engine::Ref<ActivityManager> self(this);
    ActivityLinks::HandleActivityManagerStart(
        this, [self](IActivity* enabled) { if (self) self->ToggleActivities(enabled); },
        [self] { if (self) self->OnAllActivitiesFinish(); });
    if (_activityList.empty()) {
        OnAllActivitiesFinish();
    } else {
        // Settled before the first start, since that activity may already finish inside it.
        if (_mainActivityFinishCallback) FindLastMainActivity();
        StartActivity(_activityList.front());
    }
    ::Utils::StaticFieldManager::RegisterDisposeMethod(DisposeMethod());
}

// Searches from the end. For main flags yes, no, yes, no it picks the third; with no main activity
// it takes the last. The list must not be empty, because back() is undefined then.
void ActivityManager::FindLastMainActivity() {
    const auto main = std::find_if(_activityList.rbegin(), _activityList.rend(),
                                   [](IActivity* activity) { return activity->IsMainActivity(); });
    _lastMainActivity = main != _activityList.rend() ? *main : _activityList.back();
}

void ActivityManager::StartActivity(IActivity* activity) {
    if (_interrupted) return;
    _currentActivity = activity;
    // Both fields are set before the start, so a finish that arrives from inside it is taken as
    // the current one's.
    _currentFinishHandled = false;
    SetLastRunningActivity(activity);
    ActivityLinks::HandleActivityStart(activity);
    activity->ToggleEnable(true);
    engine::Ref<ActivityManager> self(this);
    activity->StartActivity([self](IActivity* finished) {
        if (self) self->OnActivityFinish(finished);
    });
    // When the activity finished inside its start, the current one is its successor by now.
    const auto position = std::find(_activityList.begin(), _activityList.end(), activity) - _activityList.begin();
    QLAnalytics::LogActivityStart(IActivity::FullTypeName(*_currentActivity), static_cast<int>(position) + 1);
}

void ActivityManager::OnActivityFinish(IActivity* activity) {
    if (_currentActivity) QLAnalytics::LogActivityEnd(IActivity::FullTypeName(*_currentActivity));
    ActivityLinks::HandleActivityFinish(activity);
    // A late or repeated finish still reaches the hook and analytics, but cannot move the run on
    // twice.
    if (activity != _currentActivity || _currentFinishHandled) return;
    _currentFinishHandled = true;
    activity->ToggleEnable(false);
    if (activity == _lastMainActivity) {
        QLLogger::Log(ClassName, gameObject()->name() + "'s last main activity " + IActivity::ShortTypeName(*activity) + " finish.");
        // Runs before the successor starts, and the cleared callback is not run again when the
        // whole list ends.
        InvokeAndClear(_mainActivityFinishCallback);
    }
    IActivity* next = nullptr;
    if (FindNextActivity(activity, next)) {
        // The successor starts inside its predecessor's finish callback, so activities that finish
        // at once nest their calls.
        StartActivity(next);
    } else {
        OnAllActivitiesFinish();
    }
}

void ActivityManager::ToggleActivities(IActivity* enabledActivity) {
    for (IActivity* activity : _activityList) activity->ToggleEnable(activity == enabledActivity);
}

void ActivityManager::OnAllActivitiesFinish() {
    ActivityLinks::HandleActivityManagerFinish();
    OnActivityManagerFinish.Invoke(this);
    // Fires here only if it has not run yet, for example after an early stop, and so still comes
    // before the final callback.
    InvokeAndClear(_mainActivityFinishCallback);
    // Cleared before the final callback, which may begin another manager; clearing later would
    // wipe that manager's activity.
    _lastRunningActivity = nullptr;
    InvokeAndClear(_allFinishCallback);
}

bool ActivityManager::StopActivity() {
    // The stored final callback is the sign of a run in progress, so a run begun without one
    // cannot be stopped here.
    if (!_allFinishCallback) return false;
    if (_currentActivity) _currentActivity->ToggleEnable(false);
    OnAllActivitiesFinish();
    return true;
}

std::string ActivityManager::GetCurrentActivityID() const {
    if (!_currentActivity) return "no activity running";
    const auto it = std::find(_activityList.begin(), _activityList.end(), _currentActivity);
    // The index counts from zero, unlike the position sent to analytics, which starts at 1.
    return it == _activityList.end() ? "-1" : std::to_string(it - _activityList.begin());
}

std::string ActivityManager::GetCurrentActivityType() const {
    return _currentActivity ? IActivity::ShortTypeName(*_currentActivity) : "no activity running";
}

}  // namespace TB::QL::Core

#pragma once

#include <functional>

#include "app/core/AreaLink.h"

namespace TB::QL::Core {

class ActivityManager;
class IActivity;

// What the activity model asks of the lesson area (see AreaLink): the skip controller follows
// every manager through five hooks, and the lesson's scene-reset activity is remembered by the
// manager that finds it. Without a lesson nothing listens and no activity is a reset activity.
struct ActivityLinks {
    // A manager begins: `toggleActivities` enables the one activity it is given (none: all off),
    // `allFinished` ends the manager's run.
    static inline AreaLink<void(ActivityManager* manager, std::function<void(IActivity*)> toggleActivities,
                                std::function<void()> allFinished)>
        HandleActivityManagerStart{"lesson", [](ActivityManager*, std::function<void(IActivity*)>, std::function<void()>) {}};
    static inline AreaLink<void(IActivity* activity)> HandleActivityStart{"lesson", [](IActivity*) {}};
    static inline AreaLink<void(IActivity* activity)> HandleActivityFinish{"lesson", [](IActivity*) {}};
    // A successor looked up at `currentIndex` of `totalCount`.
    static inline AreaLink<void(int currentIndex, int totalCount)> HandleFindNextActivity{"lesson", [](int, int) {}};
    static inline AreaLink<void()> HandleActivityManagerFinish{"lesson", [] {}};
    // Whether the activity is the lesson's scene-reset activity (or derived from it).
    static inline AreaLink<bool(const IActivity* activity)> IsResetSceneActivity{"lesson",
                                                                                [](const IActivity*) { return false; }};
};

}  // namespace TB::QL::Core

#pragma once

#include "app/activities/ActivityHolder.h"

namespace TB::QL::Core {
class IActivity;
}

namespace TB::QL::Lesson {

// What the skip controller needs of a sector: its ending and reward activity templates, so a
// skip in a lesson's last sector can hand them to the common ending (and back).
class ISkipSector {
public:
    // Whether an activity is of the asked kind (or derived from it).
    using ActivityTypeTest = bool (*)(const Core::IActivity* activity);

    virtual ~ISkipSector() = default;
    // The last holder of the main manager whose template activity passes the test; false when none.
    virtual bool GetLastHolder(ActivityTypeTest isType, Core::ActivityHolder& holder) = 0;
    // The last activity loader below the sector whose template passes the test takes `holder`.
    virtual void SetLastHolder(ActivityTypeTest isType, const Core::ActivityHolder& holder) = 0;
    // Sectors with a skip of their own do it here; false: nothing done.
    virtual bool DoSkipLogic(bool confirm) = 0;
};

}  // namespace TB::QL::Lesson

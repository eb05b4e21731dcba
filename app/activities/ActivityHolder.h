#pragma once

#include "engine/core/AssetRef.h"
#include "engine/text/Json.h"

namespace TB::QL::Core {

class IActivity;

// The template of one activity, put into a manager's tree by an ActivityLoader.
struct ActivityHolder {
    // A prefab by resource path; unset: the holder loads nothing.
    engine::AssetRef activityPrefab;

    // A copy of the template at the scene root, and in `activity` the first activity on the copy
    // or below it. False (the copy left in the scene) when the copy carries no activity; false and
    // no copy when the template is unset or cannot be found.
    bool LoadActivity(IActivity*& activity) const;
};

ENGINE_JSON_RECORD(ActivityHolder, activityPrefab)

}  // namespace TB::QL::Core

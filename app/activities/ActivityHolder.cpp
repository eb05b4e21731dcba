/*
 * Copies an activity template into the scene and hands back the activity found on the copy.
 */
#include "app/activities/ActivityHolder.h"

#include "app/activities/IActivity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

bool ActivityHolder::LoadActivity(IActivity*& activity) const {
    // Cleared first, so the caller gets null on each failing path and never a stale pointer.
    activity = nullptr;
    if (activityPrefab.path.empty()) return false;
    const engine::Prefab* prefab =
        activityPrefab.source == engine::AssetRef::Source::Resource ? engine::Resources::LoadPrefab(activityPrefab.path) : nullptr;
    if (!prefab) {
        // Addressed templates come loaded through remote content; a loader takes built-in ones.
        engine::Debug::LogError("ActivityHolder: no activity template at " + activityPrefab.path);
        return false;
    }
    engine::GameObject* copy = prefab->Instantiate();
    if (!copy) return false;
    // The search goes by the interface, so a component that implements IActivity without deriving
    // from Activity is found too.
    activity = copy->GetComponentInChildren<IActivity>(true);
    return activity != nullptr;
}

}  // namespace TB::QL::Core

/*
 * Places a fresh copy of the holder's template under the loader and removes the earlier one.
 */
#include "app/activities/ActivityLoader.h"

#include "app/activities/Activity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Core {

void ActivityLoader::LoadActivity() {
    Clear();
    IActivity* loaded = nullptr;
    if (!holder.LoadActivity(loaded)) return;
    activity = loaded;
    if (auto* component = dynamic_cast<engine::Component*>(loaded)) {
        _activityObject = component;
        engine::Transform* placed = component->transform();
        // The parent is set first, because the local position and scale written next are relative
        // to it. Rotation is not set here.
        placed->SetParent(transform(), false);
        placed->SetLocalPosition(engine::Vector3::zero());
        placed->SetLocalScale(engine::Vector3::one());
    }
}

void ActivityLoader::Clear() {
    // A copy already gone, or one that is no Activity, stays referenced.
    auto* loaded = dynamic_cast<Core::Activity*>(_activityObject.get());
    if (!loaded) return;
    // Destroys the activity's own object, which may sit below the root of the copied template.
    engine::Destroy(loaded->gameObject());
    activity = nullptr;
    _activityObject = nullptr;
}

}  // namespace TB::QL::Core

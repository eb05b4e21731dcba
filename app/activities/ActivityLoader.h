#pragma once

#include "app/activities/ActivityHolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {

class IActivity;

// Puts a copy of its holder's activity template below itself when its manager looks for
// activities, so the manager finds the copy there. It owns the copy it made.
class ActivityLoader : public engine::Behaviour {
public:
    ActivityHolder holder;

    // The copy it made, while that exists.
    IActivity* Activity() const { return _activityObject ? activity : nullptr; }

    // Drops an earlier copy, then places a new one at zero local position and unit scale.
    virtual void LoadActivity();
    // Destroys the copy when it still exists.
    void Clear();

protected:
    IActivity* activity = nullptr;

private:
    // The component behind `activity`, to know whether the copy still exists.
    engine::Ref<engine::Component> _activityObject;

    ENGINE_FIELDS(holder)
};

}  // namespace TB::QL::Core

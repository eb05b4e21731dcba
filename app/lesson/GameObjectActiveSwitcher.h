#pragma once

#include <vector>

#include "app/activities/Activity.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// What a review of one character switches in a sector: objects on, then objects off (an object
// in both lists ends off).
class GameObjectActiveSwitcher : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _activeTargets;
    std::vector<engine::Ref<engine::GameObject>> _deActiveTargets;
    std::vector<engine::Ref<Core::Activity>> _excludeActivities;

    void SwitchActive();
    const std::vector<engine::Ref<Core::Activity>>& GetExcludeActivities() const { return _excludeActivities; }

private:
    ENGINE_FIELDS(_activeTargets, _deActiveTargets, _excludeActivities)
};

}  // namespace TB::QL::Lesson

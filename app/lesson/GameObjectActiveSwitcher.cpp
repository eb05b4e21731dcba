/*
 * Switches two lists of objects on and off in one call, skipping empty entries; _excludeActivities
 * is not touched.
 */
#include "app/lesson/GameObjectActiveSwitcher.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void GameObjectActiveSwitcher::SwitchActive() {
    for (auto& target : _activeTargets)
        if (target) target->SetActive(true);
    for (auto& target : _deActiveTargets)
        if (target) target->SetActive(false);
}

}  // namespace TB::QL::Lesson

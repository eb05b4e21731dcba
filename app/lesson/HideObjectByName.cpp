/*
 * Counts the mascot holders below this object that are still empty and waits for each to report
 * its mascot; the listed objects are hidden when the count is back at zero, or at once when no
 * holder was pending.
 */
#include "app/lesson/HideObjectByName.h"

#include <algorithm>

#include "app/lesson/LessonAnimalHolder.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Utils {

void HideObjectByName::Start() {
    for (auto* holder : GetComponentsInChildren<Lesson::LessonAnimalHolder>()) {
        if (holder->Animal()) continue;
        ++animalHolderCounter;
        holder->OnAnimalInstantiateFinish.Add(engine::Bind(this, &HideObjectByName::HandleAnimalInstantiated));
    }
    if (animalHolderCounter == 0) HideObjects();
}

void HideObjectByName::HandleAnimalInstantiated(Lesson::LessonAnimalHolder* holder) {
    // Detaching first makes a holder count down once: two pending holders go 2, 1, 0.
    holder->OnAnimalInstantiateFinish.Remove(engine::Bind(this, &HideObjectByName::HandleAnimalInstantiated));
    if (--animalHolderCounter == 0) HideObjects();
}

void HideObjectByName::HideObjects() {
    for (auto* t : GetComponentsInChildren<engine::Transform>()) {
        auto* go = t->gameObject();
        if (go->activeSelf() && std::find(_objectNames.begin(), _objectNames.end(), go->name()) != _objectNames.end()) {
            go->SetActive(false);
        }
    }
}

}  // namespace TB::QL::Utils

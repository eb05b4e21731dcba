/*
 * Switches off objects by name under a chosen root in two passes: a walk collects the matches,
 * then a loop deactivates them. With no root set, the search starts from the component's own
 * object.
 */
#include "app/activities/HideObjectBehavior.h"

#include <algorithm>

#include "app/utils/CommonUtils.h"

namespace TB::QL::Core {

void HideObjectBehavior::Start() {
    if (!_fromGameObject) _fromGameObject = gameObject();
    if (_hideOnStart) Hide();
}

void HideObjectBehavior::Hide() {
    engine::GameObject* root = _fromGameObject ? _fromGameObject.get() : gameObject();
    std::vector<engine::GameObject*> hidden;
    Utils::CommonUtils::ForEachChild(
        root->transform(),
        [&](engine::Transform* transform) {
            engine::GameObject* object = transform->gameObject();
            // Names must match exactly, and an empty list hides nothing.
            if (object->activeInHierarchy() &&
                std::find(_hidingNames.begin(), _hidingNames.end(), object->name()) != _hidingNames.end())
                hidden.push_back(object);
        },
        true);
    // After the walk: deactivating changes what is active below.
    for (auto* object : hidden) object->SetActive(false);
}

}  // namespace TB::QL::Core

/*
 * Ties a UI component to its object's RectTransform: waking lists it there once, which is how the
 * UI's passes find it, and destruction takes it off again.
 */
#include "engine/ui/UIBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

UIBehaviour::UIBehaviour(detail::UIKind kind) : _uiKind(kind) { UISystem::Install(); }

UIBehaviour::~UIBehaviour() {
    UISystem::UnregisterLayoutController(this);
    if (RectTransform* rect = _registeredOn.get()) std::erase(rect->uiComponents(), static_cast<Component*>(this));
}

void UIBehaviour::Awake() {
    RectTransform* rect = RectTransform::Ensure(gameObject());
    // Waking twice must not list it twice.
    if (!_registeredOn) {
        _registeredOn = rect;
        rect->uiComponents().push_back(this);
    }
}

RectTransform* UIBehaviour::rectTransform() const { return RectTransform::Ensure(gameObject()); }

}  // namespace engine::ui

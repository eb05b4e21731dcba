#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

UIBehaviour::UIBehaviour(detail::UIKind kind) : _uiKind(kind) { UISystem::Install(); }

void UIBehaviour::Awake() { RectTransform::Ensure(gameObject()); }

RectTransform* UIBehaviour::rectTransform() const { return RectTransform::Ensure(gameObject()); }

}  // namespace engine::ui

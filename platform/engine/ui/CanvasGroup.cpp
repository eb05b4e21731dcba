/*
 * Stores a group's settings and passes changes on to UISystem, which gets both a geometry mark and
 * a group notification through Changed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UISystem.h"

namespace engine::ui {

// Clamps to 0 to 1 and does not call Changed, so fading neither marks geometry nor notifies.
void CanvasGroup::SetAlpha(float alpha) { _alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }

void CanvasGroup::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (_blocksRaycasts == value) return;
    _blocksRaycasts = value;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (_ignoreParentGroups == value) return;
    _ignoreParentGroups = value;
    Changed();
}

void CanvasGroup::Changed() {
    UISystem::MarkGeometryDirty(rectTransform());
    UISystem::NotifyCanvasGroupChanged(gameObject());
}

}  // namespace engine::ui

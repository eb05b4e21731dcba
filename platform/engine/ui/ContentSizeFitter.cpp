/*
 * Keeps a rect at the size its content asks for. While enabled it is registered with UISystem as a
 * layout controller; changed modes and dimensions mark the layout dirty, and the SetLayout calls
 * end in Fit, which does the resizing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    // Setting the same mode again costs no layout pass.
    if (_horizontalFit == mode) return;
    _horizontalFit = mode;
    UISystem::MarkLayoutDirty(rectTransform());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_verticalFit == mode) return;
    _verticalFit = mode;
    UISystem::MarkLayoutDirty(rectTransform());
}

void ContentSizeFitter::OnEnable() { UISystem::RegisterLayoutController(this); }

void ContentSizeFitter::OnDisable() { UISystem::UnregisterLayoutController(this); }

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    if (IsActive()) UISystem::MarkLayoutDirty(rectTransform());
}

void ContentSizeFitter::Fit(int axis) {
    // An unconstrained axis keeps whatever size it has, so one axis can be fitted alone.
    if (ModeOf(axis) == FitMode::Unconstrained) return;
    RectTransform* rect = rectTransform();
    const float size = ModeOf(axis) == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                      : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine::ui

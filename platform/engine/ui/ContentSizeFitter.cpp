#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (_fit[0] == mode) return;
    _fit[0] = mode;
    UISystem::MarkLayoutDirty(rectTransform());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_fit[1] == mode) return;
    _fit[1] = mode;
    UISystem::MarkLayoutDirty(rectTransform());
}

void ContentSizeFitter::OnEnable() { UISystem::RegisterLayoutController(this); }

void ContentSizeFitter::OnDisable() { UISystem::UnregisterLayoutController(this); }

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    if (IsActive()) UISystem::MarkLayoutDirty(rectTransform());
}

void ContentSizeFitter::Fit(int axis) {
    if (_fit[axis] == FitMode::Unconstrained) return;
    RectTransform* rect = rectTransform();
    const float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                      : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine::ui

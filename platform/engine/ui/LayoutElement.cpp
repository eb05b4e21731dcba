/*
 * Stores layout overrides and marks the object's rect for layout when one really changes; the
 * float setters share one compare-and-store helper, while the ignore flag and the priority repeat
 * its steps for their own types.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UISystem.h"

namespace engine::ui {

void LayoutElement::SetDirty() { UISystem::MarkLayoutDirty(rectTransform()); }

// `field` is one of this object's own members, so the helper writes it in place; storing an equal
// value returns early and causes no layout work.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (_ignoreLayout == value) return;
    _ignoreLayout = value;
    SetDirty();
}

void LayoutElement::SetMinWidth(float value) { Set(_minWidth, value); }
void LayoutElement::SetMinHeight(float value) { Set(_minHeight, value); }
void LayoutElement::SetPreferredWidth(float value) { Set(_preferredWidth, value); }
void LayoutElement::SetPreferredHeight(float value) { Set(_preferredHeight, value); }
void LayoutElement::SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
void LayoutElement::SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }

void LayoutElement::SetLayoutPriority(int value) {
    if (_layoutPriority == value) return;
    _layoutPriority = value;
    SetDirty();
}

}  // namespace engine::ui

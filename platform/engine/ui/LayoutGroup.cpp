/*
 * Gathers the children a layout group places and supplies the size, offset and anchor arithmetic
 * for placing them. CalculateLayoutInputHorizontal refills the child list, SetLayoutInputForAxis
 * stores the totals that the group reports as a layout element, and the SetChildAlongAxis
 * overloads all end in the one function that writes to the child. Property changes don't move
 * children at once, they only mark the layout dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

// One active component asking to be ignored is enough; a switched-off one has no say. The cast
// relies on uiComponents() holding nothing but UIBehaviours.
bool Ignored(const RectTransform* rect) {
    for (Component* component : rect->uiComponents()) {
        auto* ui = static_cast<UIBehaviour*>(component);
        ILayoutIgnorer* ignorer = ui->AsLayoutIgnorer();
        if (ignorer && ui->IsActive() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::SetDirty() {
    // A change made while inactive marks nothing; OnEnable marks the layout when the group comes
    // back.
    if (IsActive()) UISystem::MarkLayoutDirty(rectTransform());
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (padding == _padding) return;
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment == _childAlignment) return;
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::OnEnable() {
    UISystem::RegisterLayoutController(this);
    SetDirty();
}

void LayoutGroup::OnDisable() { UISystem::UnregisterLayoutController(this); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    const Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        RectTransform* rect = RectTransform::Cast(self->GetChild(i));
        if (!rect || !rect->gameObject()->activeInHierarchy() || Ignored(rect)) continue;
        _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(_childAlignment);
    // Anchors count row by row, three to a row: value 5 gives column 5 % 3 = 2, so 1.0 across, and
    // row 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // With 200 available, padding 10 + 10 and children needing 100, the surplus is 80, so centred
    // children start at 10 + 40 = 50. Children that don't fit make it negative, which moves a
    // centred start back past the padding.
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) const {
    SetChildAlongAxisWithScale(child, axis, position, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) const {
    SetChildAlongAxisWithScale(child, axis, position, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float position, float scaleFactor) const {
    if (!child) return;
    SetChildAlongAxisWithScale(child, axis, position, child->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float position, float size,
                                             float scaleFactor) const {
    if (!child) return;
    child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));  // the group's top-left corner
    Vector2 sizeDelta = child->sizeDelta();
    // Just this axis is replaced, here and in the position below, so the value set for the other
    // axis survives.
    sizeDelta[axis] = size;
    child->SetSizeDelta(sizeDelta);
    Vector2 anchored = child->anchoredPosition();
    const float pivot = child->pivot()[axis];
    // Local y grows upward while `position` counts down from the top, hence the minus signs:
    // position 10, size 40, pivot 0.5 and scale 1 give x = 30 or y = -30.
    anchored[axis] = axis == 0 ? position + size * pivot * scaleFactor : -position - size * (1.0f - pivot) * scaleFactor;
    child->SetAnchoredPosition(anchored);
}

}  // namespace engine::ui

/*
 * Measures and places children in a line for both row and column groups, one axis at a time.
 * CalcAlongAxis adds up the children's sizes into the group's own totals, and SetChildrenAlongAxis
 * later reads those totals back to share out the actual rect, so the inputs of an axis must be
 * computed before its placement. Both take child sizes from ChildSizes, which keeps measuring and
 * placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (spacing == _spacing) return;
    _spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::Set(bool& field, bool value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

// A child whose size is not controlled reports its size delta as both minimum and preferred, so it
// has no range to shrink in. Force-expand still applies to it: its slot may grow while the child
// keeps its size.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (ControlSize(axis)) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = preferred = child->sizeDelta()[axis];
        flexible = 0.0f;
    }
    if (ForceExpand(axis)) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    // True for axis 0 of a row and axis 1 of a column. Sizes are summed along the main axis, while
    // across it the largest child decides.
    const bool mainAxis = isVertical == (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    for (RectTransform* child : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(child, axis, min, preferred, flexible);
        if (UseScale(axis)) {
            const float scale = child->localScale()[axis];
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (mainAxis) {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        } else {
            totalMin = std::max(totalMin, min + padding);
            totalPreferred = std::max(totalPreferred, preferred + padding);
            totalFlexible = std::max(totalFlexible, flexible);
        }
    }
    if (mainAxis && !rectChildren().empty()) {
        // Takes off the spacing added after the last child: three children of 50 with spacing 10
        // sum to 180, less 10 is 170. An empty group has none to remove.
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    const float alignment = GetAlignmentOnAxis(axis);
    const bool mainAxis = isVertical == (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());

    if (!mainAxis) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(child, axis, min, preferred, flexible);
            const float scale = UseScale(axis) ? child->localScale()[axis] : 1.0f;
            // With inner 200, a child of minimum 20 and preferred 80 gets 80, or the full 200 if
            // it is flexible. A minimum of 250 wins over the inner size, and the child overflows.
            const float room = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, room * scale);
            if (ControlSize(axis)) {
                SetChildAlongAxisWithScale(child, axis, start, room, scale);
            } else {
                const float offsetInCell = (room - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    float flexibleShare = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // Nothing can absorb the surplus, so the children are aligned as one block. The total
            // includes padding, which is taken off to leave the block's own size.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // With 400 of room, 300 preferred and a flexible total of 2, each unit of flexible
            // size earns 50 extra.
            flexibleShare = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Short of room, every child gets the same fraction of the way from its minimum to its
    // preferred size.
    float towardsPreferred = 0.0f;
    // Equal totals would divide by zero. Otherwise, a size of 250 between totals of 200 and 300
    // gives 0.5; below the minimum total it stays 0 and the children overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        towardsPreferred = std::clamp(
            (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
    }
    for (int n = 0; n < count; ++n) {
        // Reversing changes only which child comes next; positions still advance from the left or
        // top.
        RectTransform* child = children[static_cast<size_t>(_reverse ? count - 1 - n : n)];
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(child, axis, min, preferred, flexible);
        const float scale = UseScale(axis) ? child->localScale()[axis] : 1.0f;
        const float childSize = min + (preferred - min) * towardsPreferred + flexible * flexibleShare;
        if (ControlSize(axis)) {
            SetChildAlongAxisWithScale(child, axis, position, childSize, scale);
        } else {
            // The child keeps its own size and is aligned in its slot: 100 in a slot of 150 at
            // alignment 0.5 moves by 25.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, position + offsetInCell, scale);
        }
        // Advances by the scaled size, so the next child starts where this one ends on screen,
        // plus an unscaled spacing.
        position += childSize * scale + _spacing;
    }
}

}  // namespace engine::ui

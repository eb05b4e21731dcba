#pragma once

#include "engine/core/Fields.h"
#include <vector>

#include "engine/ui/FontStyle.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Base of the groups that place their children (the active rect transforms among them, less
// those that ask to be ignored) inside their rect, less the padding. A group drives its
// children's anchors (to its top-left corner), positions and, where it controls them, sizes,
// in the UI's layout pass; switched off, it leaves them where they are. As a layout element it
// asks for the room its children need. Axis 0 is horizontal, 1 vertical.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutController* AsLayoutController() override { return this; }
    bool isLayoutGroup() const override { return true; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    // The children it lays out, as the last pass found them.
    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // 0, 0.5 or 1: where the alignment puts children along an axis.
    float GetAlignmentOnAxis(int axis) const;
    // Where children needing this much room (padding aside) start along an axis, from the left
    // or top edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `position` from the left (axis 0) or top (axis 1) edge, keeping its size or
    // giving it `size`; a scale factor counts its local scale in.
    void SetChildAlongAxis(RectTransform* child, int axis, float position) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float position, float size) const;
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float position, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform* child, int axis, float position, float size,
                                    float scaleFactor) const;
    void SetDirty();

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};

    ENGINE_FIELDS(_padding, _childAlignment)
};

}  // namespace engine::ui

#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children one after another along the group's main axis, `spacing` apart; across it each
// child spans what the group has (or its own size, aligned). Where the group controls a size it
// gives each child between its minimum and preferred size as the room allows, and shares any
// room left over by the children's flexible sizes (force-expand makes each at least 1).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { Set(_childForceExpandWidth, value); }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { Set(_childForceExpandHeight, value); }
    bool childControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { Set(_childControlWidth, value); }
    bool childControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { Set(_childControlHeight, value); }
    bool childScaleWidth() const { return _childScaleWidth; }
    void SetChildScaleWidth(bool value) { Set(_childScaleWidth, value); }
    bool childScaleHeight() const { return _childScaleHeight; }
    void SetChildScaleHeight(bool value) { Set(_childScaleHeight, value); }
    bool reverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool value) { Set(_reverse, value); }

protected:
    // The inputs and placement along one axis, for a vertical group or a horizontal one.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void Set(bool& field, bool value);
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    float _spacing = 0.0f;
    bool ForceExpand(int axis) const { return axis == 0 ? _childForceExpandWidth : _childForceExpandHeight; }
    bool ControlSize(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
    bool UseScale(int axis) const { return axis == 0 ? _childScaleWidth : _childScaleHeight; }

    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
    bool _reverse = false;

    ENGINE_DERIVED_FIELDS(LayoutGroup, _spacing, _childForceExpandWidth, _childForceExpandHeight, _childControlWidth, _childControlHeight, _childScaleWidth, _childScaleHeight, _reverse)
};

}  // namespace engine::ui

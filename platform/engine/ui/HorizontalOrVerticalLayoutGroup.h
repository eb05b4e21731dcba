#pragma once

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
    bool childForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool value) { Set(_forceExpand[0], value); }
    bool childForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool value) { Set(_forceExpand[1], value); }
    bool childControlWidth() const { return _controlSize[0]; }
    void SetChildControlWidth(bool value) { Set(_controlSize[0], value); }
    bool childControlHeight() const { return _controlSize[1]; }
    void SetChildControlHeight(bool value) { Set(_controlSize[1], value); }
    bool childScaleWidth() const { return _useScale[0]; }
    void SetChildScaleWidth(bool value) { Set(_useScale[0], value); }
    bool childScaleHeight() const { return _useScale[1]; }
    void SetChildScaleHeight(bool value) { Set(_useScale[1], value); }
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
    bool _forceExpand[2] = {true, true};
    bool _controlSize[2] = {true, true};
    bool _useScale[2] = {false, false};
    bool _reverse = false;
};

}  // namespace engine::ui

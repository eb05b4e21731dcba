/*
 * Binds the shared layout code to a row by passing isVertical as false in every call, which makes
 * axis 0 the main axis and axis 1 the cross axis.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children left to right (right to left when reversed).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    ENGINE_DERIVED_FIELDS(HorizontalOrVerticalLayoutGroup)
};

}  // namespace engine::ui

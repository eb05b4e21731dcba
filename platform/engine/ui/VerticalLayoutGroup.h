/*
 * Arranges children in a column by handing all four layout passes to the base class's helpers,
 * with axis 0 for widths, 1 for heights and the same flag throughout.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children top to bottom (bottom to top when reversed).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

    ENGINE_DERIVED_FIELDS(HorizontalOrVerticalLayoutGroup)
};

}  // namespace engine::ui

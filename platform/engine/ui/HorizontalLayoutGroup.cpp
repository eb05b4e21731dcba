/*
 * Computes the row's width inputs once the base class's own step has run.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::ui {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

}  // namespace engine::ui

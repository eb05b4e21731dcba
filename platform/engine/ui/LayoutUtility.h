#pragma once

#include "engine/core/RectTransform.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

// What the layout elements on an object ask for, axis 0 horizontal and 1 vertical. Of the
// active elements with an opinion (a value of 0 or more), the highest priority wins, the
// largest value among equal priorities. Read during the layout pass, after the inputs.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    // Never less than the minimum.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);

    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    // The winning value of one property, or `defaultValue` when no element has an opinion.
    static float GetLayoutProperty(const RectTransform* rect, float (ILayoutElement::*property)() const,
                                   float defaultValue);
};

}  // namespace engine::ui

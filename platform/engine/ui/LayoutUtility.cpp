/*
 * Resolves one size from the layout elements on an object: the getters pick a member function by
 * axis and hand it to GetLayoutProperty, which finds the winner in a single scan of the
 * components.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, float (ILayoutElement::*property)() const,
                                       float defaultValue) {
    if (!rect) return defaultValue;
    float value = defaultValue;
    int priority = -1 << 30;
    bool found = false;
    for (Component* component : rect->uiComponents()) {
        auto* ui = static_cast<UIBehaviour*>(component);
        if (!ui->IsActive()) continue;
        ILayoutElement* element = ui->AsLayoutElement();
        if (!element) continue;
        const float candidate = (element->*property)();
        // Skipped before its priority is looked at, so an override left at -1 doesn't hide a lower
        // element's answer.
        if (candidate < 0.0f) continue;  // no opinion
        const int p = element->layoutPriority();
        // Answers of 50 at priority 0, then 30 and 40 at priority 1, take the value from 50 to 30
        // to 40.
        if (!found || p > priority) {
            value = candidate;
            priority = p;
            found = true;
        } else if (p == priority) {
            value = std::max(value, candidate);
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred =
        GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.0f);
    // The two may come from different elements, so a minimum of 80 can meet a preferred 50; the
    // result is then 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

}  // namespace engine::ui

/*
 * Passes positions from the scroll area to the slider and back through two listeners that live
 * from Start to OnDestroy. A slider move sets the view's position; the notification this raises
 * ends in SetValueWithoutNotify, which tells no listener, so the circle closes there.
 */
#include "TBFramework/common/Scrolling/ScrollRectSliderConnecter.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace TBCommon {

void ScrollRectSliderConnecter::Start() {
    if (!ScrollView || !ScrollSlider) return;
    _onScroll = engine::Bind(this, &ScrollRectSliderConnecter::OnScrollChanged);
    _onSlider = engine::Bind(this, &ScrollRectSliderConnecter::OnSliderChanged);
    ScrollView->onValueChanged().AddListener(_onScroll);
    ScrollSlider->onValueChanged().AddListener(_onSlider);
}

void ScrollRectSliderConnecter::OnDestroy() {
    // The delegates are empty when Start returned early, and removal needs the same ones that were
    // added.
    if (ScrollView && _onScroll) ScrollView->onValueChanged().RemoveListener(_onScroll);
    if (ScrollSlider && _onSlider) ScrollSlider->onValueChanged().RemoveListener(_onSlider);
}

void ScrollRectSliderConnecter::OnScrollChanged(engine::Vector2 value) {
    // Exact comparison: only the very value just set is an echo.
    if (value.x == m_LastViewValue.x && value.y == m_LastViewValue.y) return;
    m_LastViewValue = value;
    if (!ScrollSlider) return;
    const float along = ScrollDirection == Direction::Vertical ? value.y : value.x;
    ScrollSlider->SetValueWithoutNotify(Reverse ? 1.0f - along : along);
}

void ScrollRectSliderConnecter::OnSliderChanged(float value) {
    if (value == m_LastSliderValue) return;
    m_LastSliderValue = value;
    if (!ScrollView) return;
    // With Reverse a slider at 0.75 puts the view at 0.25, and OnScrollChanged turns 0.25 back
    // into 0.75.
    const float position = Reverse ? 1.0f - value : value;
    if (ScrollDirection == Direction::Vertical) {
        ScrollView->SetVerticalNormalizedPosition(position);
    } else {
        ScrollView->SetHorizontalNormalizedPosition(position);
    }
}

}  // namespace TBCommon

/*
 * Shifts an element along x by the gap between the right edges of the safe area and the screen.
 */
#include "TBFramework/common/Layout/UguiSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

namespace TBCommon {

void UguiSafeArea::UpdatePosition() {
    auto* rect = engine::RectTransform::Ensure(gameObject());
    const float inset = static_cast<float>(engine::Screen::width()) - engine::Screen::safeArea().xMax();
    auto position = rect->anchoredPosition();
    // Added to the present position, so a further call shifts again. With width 2400 and xMax 2300
    // the shift is 100.
    position.x += _isAnchorLeft ? inset : -inset;
    rect->SetAnchoredPosition(position);
}

}  // namespace TBCommon

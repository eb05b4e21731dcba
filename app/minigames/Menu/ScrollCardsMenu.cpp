/*
 * Turns each card's logical distance from Pointer into a world x, a scale and a sorting order,
 * while the touch overrides pass the touch to an optional listener before the base carousel
 * handles it.
 */
#include "app/minigames/Menu/ScrollCardsMenu.h"

#include <cmath>

namespace TB::QL::MainHub {

void ScrollCardsMenu::SetCardInterval(float interval, float centerScale, float scaleDistance, int initialIndex) {
    cardInterval = interval;
    BigSizeScale = centerScale;
    changeScaleMaxDistance = scaleDistance;
    SetPointerValue(static_cast<float>(initialIndex) * Step);
    ScaleCenterCard();
}

void ScrollCardsMenu::HandleOnTouching(TBCommon::TBTouch* touch) {
    if (onTouchingEvent) onTouchingEvent(touch);
    RotateCardsMenu::HandleOnTouching(touch);
}

void ScrollCardsMenu::HandleOnTouchUp(TBCommon::TBTouch* touch) {
    if (onTouchingUpEvent) onTouchingUpEvent(touch);
    RotateCardsMenu::HandleOnTouchUp(touch);
}

void ScrollCardsMenu::UpdateCardsPosition() {
    for (Card& card : Cards) {
        const float offset = static_cast<float>(card.index) * Step - Pointer;
        _lastOffset = offset;
        // Neighbours are one Step apart in offset, so at cardInterval 1 they stand 1.6 world units
        // from each other.
        _lastPosition = Center.x + offset * cardInterval;
        // Measured where the card stands before this update moves it.
        const float scale = card.CaculateScale(BigSizeScale, changeScaleMaxDistance);
        // Rounds the distance to a whole number: offset 0 gives order 25, 1.6 gives 23 and 3.2
        // gives 22, so nearer cards draw on top.
        card.Place(_lastPosition, Center.y, Depth(), scale, 25 - static_cast<int>(std::floor(std::fabs(offset) + 0.5f)));
    }
}

}  // namespace TB::QL::MainHub

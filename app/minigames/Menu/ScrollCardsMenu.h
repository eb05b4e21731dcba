#pragma once

#include <functional>
#include <vector>

#include "app/minigames/Menu/RotateCardsMenu.h"

namespace TB::QL::MainHub {

// The flat carousel of the mini-game menu: cards side by side `cardInterval` world units per
// card, growing towards `BigSizeScale` as they near the screen centre.
class ScrollCardsMenu : public RotateCardsMenu {
public:
    using RotateCardsMenu::RotateCardsMenu;

    float cardInterval = 1.0f;
    float changeScaleMaxDistance = 1.0f;
    std::function<void(TBCommon::TBTouch*)> onTouchingEvent;
    std::function<void(TBCommon::TBTouch*)> onTouchingUpEvent;

    // Lays the cards out from `initialIndex` and snaps to the card nearest the centre.
    void SetCardInterval(float interval, float centerScale, float scaleDistance, int initialIndex);

protected:
    void HandleOnTouching(TBCommon::TBTouch* touch) override;
    void HandleOnTouchUp(TBCommon::TBTouch* touch) override;
    void UpdateCardsPosition() override;

private:
    float _lastOffset = 0.0f;
    float _lastPosition = 0.0f;
};

}  // namespace TB::QL::MainHub

/*
 * Switches a scene button's visual, taps and hint separately, and tolerates a missing visual or
 * checker.
 */
#include "app/hub/MainhubUIButton.h"

#include <utility>

#include "app/activities/TapChecker.h"
#include "app/utils/InteractTweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::MainHub {

void MainhubUIButton::Setup() {
    if (tapChecker) tapChecker->Setup();
    // Taken once, so the hint keeps this place even if the visual moves later; call Setup while
    // the visual is at rest.
    if (buttonVisual) hintPosition = buttonVisual->transform()->position();
}

void MainhubUIButton::ToggleButtonVisual(bool on) {
    if (buttonVisual) buttonVisual->SetActive(on);
}

void MainhubUIButton::ToggleButtonFunction(bool on) {
    if (tapChecker) tapChecker->ToggleEnable(on);
}

void MainhubUIButton::ToggleHint(bool on) { UIButton::ToggleTapHint(on, showingHint, hintID, hintPosition); }

void MainhubUIButton::ShowAppearAnimation(UIButton::AppearDirection direction, std::function<void()> completion) {
    // Without a visual the completion is not called.
    if (!buttonVisual) return;
    buttonVisual->SetActive(true);
    // FromTop gives -3 as the vertical offset, any other direction +3.
    const float rise = direction == UIButton::AppearDirection::FromTop ? -3.0f : 3.0f;
    UIButton::Appear(buttonVisual->transform(), {0.0f, rise, 0.0f}, std::move(completion));
}

void MainhubUIButton::PlayBounce() {
    // A tap during a bounce is ignored until the tween's callback clears the mark.
    if (!buttonVisual || _bouncing) return;
    _bouncing = true;
    engine::Ref<MainhubUIButton> self(this);
    Utils::InteractTweener::Bounce(buttonVisual->transform(), [self] {
        if (self) self->_bouncing = false;
    });
}

bool MainhubUIButton::IsVisible() const { return buttonVisual && buttonVisual->activeSelf(); }

void MainhubUIButton::OnDestroy() { ToggleHint(false); }

}  // namespace TB::QL::MainHub

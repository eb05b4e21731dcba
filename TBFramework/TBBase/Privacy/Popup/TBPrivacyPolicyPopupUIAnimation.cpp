/*
 * Fades the images under the popup's background container in and out. Initialize must run first,
 * since both fades walk the list it collects.
 */
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace TB::Base {

void TBPrivacyPolicyPopupUIAnimation::Initialize() {
    auto* container = _backgroundContainer ? _backgroundContainer : transform();
    // The list is taken once, so images added under the container afterwards stay out of the fades
    // until Initialize runs again.
    _backgroundImages = container->gameObject()->GetComponentsInChildren<engine::ui::Image>(true);
    FadeTo(_defaultAlpha, _initDuration);
}

void TBPrivacyPolicyPopupUIAnimation::AnimateIn() { FadeTo(_targetAlpha, _animateInDuration); }

void TBPrivacyPolicyPopupUIAnimation::AnimateOut() { FadeTo(_defaultAlpha, _animateOutDuration); }

void TBPrivacyPolicyPopupUIAnimation::FadeTo(float alpha, float duration) {
    for (auto* image : _backgroundImages) image->CrossFadeAlpha(alpha, duration, false);
}

}  // namespace TB::Base

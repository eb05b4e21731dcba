/*
 * Plays a panel's entrance by scaling its target up and raises OnPopupAnimateInDone at the end,
 * which tells the panel to start answering.
 */
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUIPanelAnimation.h"

#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/Transform.h"

namespace TB::Base {

void TBPrivacyPolicyPopupUIPanelAnimation::AnimateIn() {
    auto* target = _popupTransform ? _popupTransform : transform();
    // A tween still running from an earlier entrance would compete with the new one for the scale.
    TBCommon::TBTweenTransform::StopAll(target);
    target->SetLocalScale(_defaultScale);
    TBCommon::TBTweenTransform::TBScale(target, _TargetScale, _animateInDuration, TBCommon::TBTweenEaseType::BackOut,
                                        engine::Bind(this, &TBPrivacyPolicyPopupUIPanelAnimation::HandleAnimateInDone));
}

void TBPrivacyPolicyPopupUIPanelAnimation::Dispose() {
    TBCommon::TBTweenTransform::StopAll(_popupTransform ? _popupTransform : transform());
}

}  // namespace TB::Base

/*
 * Scales a button's visual between nothing and its own size, handing any tween back to the caller
 * to keep and kill, and reads the review flag.
 */
#include "app/shell/Buttons/ButtonVisual.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core {

tween::Tween ButtonVisual::Toggle(engine::Transform* visual, const engine::Vector3& originalScale, bool on, bool withTween) {
    if (!visual) return {};
    // The full size comes from the caller because a hidden visual stands at zero and no longer
    // tells it.
    const engine::Vector3 target = on ? originalScale : engine::Vector3::zero();
    if (withTween) return tween::Scale(visual, target, ToggleDuration).SetEase(on ? tween::Ease::OutBounce : tween::Ease::InBack);
    visual->SetLocalScale(target);
    return {};
}

bool ButtonVisual::InReviewMode() {
    return Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.reviewMode;
}

}  // namespace TB::QL::Core

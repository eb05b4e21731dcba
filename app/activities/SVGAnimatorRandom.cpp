/*
 * Plays the target animator on start, then moves it to a fixed startProgress, written back
 * clamped; no random number is drawn.
 */
#include "app/activities/SVGAnimatorRandom.h"

#include <algorithm>

namespace TB::QL::Core {

void SVGAnimatorRandom::Start() {
    if (!tarAnimator) tarAnimator = engine::Ref<SVGAnimator>(GetComponent<SVGAnimator>());
    if (!playOnStart || !tarAnimator) return;
    tarAnimator->Play(true);
    startProgress = std::clamp(startProgress, 0.0f, 1.0f);
    tarAnimator->SetProgress(startProgress);
}

}  // namespace TB::QL::Core

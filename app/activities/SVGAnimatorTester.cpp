/*
 * Drives the referenced animator by hand through two entry points, each logging the progress it
 * leaves behind.
 */
#include "app/activities/SVGAnimatorTester.h"

#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL::Core {

void SVGAnimatorTester::testInit() {
    auto* animator = svgAnimator.get();
    if (!animator) return;
    animator->Play(AnimationName, true);
    animator->Stop();
    LogProgress();
}

void SVGAnimatorTester::testNextFrame() {
    auto* animator = svgAnimator.get();
    if (!animator) return;
    animator->GotoNextFrame();
    LogProgress();
}

// Uses svgAnimator without a null test, so a caller has to check it first, as both do.
void SVGAnimatorTester::LogProgress() const {
    engine::Debug::Log(engine::Format("animator.Progress = {0}", svgAnimator->Progress()));
}

}  // namespace TB::QL::Core

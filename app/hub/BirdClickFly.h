#pragma once

#include <string>

#include "app/activities/SVGAnimator.h"
#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {
class TapChecker;
struct TapInfo;
}  // namespace TB::QL::Core

namespace TB::QL::MainHub {

// A bird of the hub's landscape that flies off and comes back when tapped; taps during the
// flight are ignored. Main thread only.
class BirdClickFly : public engine::Behaviour {
public:
    // Scene data; the tap checker, animation and frame animator default to the bird's own.
    engine::Ref<Core::TapChecker> tapper;
    engine::Ref<engine::Animation> flyAnimation;
    engine::Ref<Core::SVGAnimator> svgAnimator;
    std::string flyAnimaClipName;
    std::string idleAnimaClipName;

    void onTap(const Core::TapInfo& tapInfo);

protected:
    void Start() override;

private:
    engine::Routine Fly();

    bool _subscribed = false;
    bool _flying = false;
};

}  // namespace TB::QL::MainHub

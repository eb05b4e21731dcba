/*
 * Base of the view transitions: it answers the type set on the template and holds their timings in
 * seconds, leaving the playing to subclasses.
 */
#pragma once

#include "app/shell/Transition/ICameraTransition.h"
#include "engine/core/Behaviour.h"

namespace TB::QL::Common {

class CameraTransition : public engine::Behaviour, public ICameraTransition {
public:
    static constexpr float ANIMATE_DURATION = 0.4f;
    static constexpr float WAIT_TIME = 0.3f;

    // Set on the template.
    CameraTransitionType type = CameraTransitionType::None;

    CameraTransitionType GetTransitionType() const override { return type; }
};

}  // namespace TB::QL::Common

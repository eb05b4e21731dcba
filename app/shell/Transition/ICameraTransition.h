#pragma once

#include <functional>

#include "app/shell/Transition/CameraTransitionType.h"

namespace TB::QL::Common {

// Covers and uncovers the view inside a scene; the lesson background loader picks one by type.
class ICameraTransition {
public:
    virtual ~ICameraTransition() = default;
    virtual CameraTransitionType GetTransitionType() const = 0;
    virtual void PlayTransitionIn(std::function<void()> onTransitionIn = {}) = 0;
    virtual void PlayTransitionOut(std::function<void()> finishCallback = {}) = 0;
    virtual bool InTransition() const = 0;
};

}  // namespace TB::QL::Common

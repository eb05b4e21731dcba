#pragma once

#include "engine/core/Behaviour.h"

namespace TBCommon {

// Moves a UI element sideways by the safe area's right-hand inset when its object is created:
// to the right when anchored left, to the left otherwise. The inset is in pixels, added to the
// anchored position without canvas scaling.
class UguiSafeArea : public engine::Behaviour {
public:
    bool _isAnchorLeft = false;

    void UpdatePosition();

protected:
    void Awake() override { UpdatePosition(); }
};

}  // namespace TBCommon

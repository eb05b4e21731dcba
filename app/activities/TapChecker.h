#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace TB::QL::Activities {

// One tap: where the finger went down and came up, and how long it stayed.
struct TapRecord {
    int fingerId = 0;
    engine::Vector2 downPosition;
    engine::Vector2 upPosition;
    float duration = 0.0f;
};

// Reports a tap on its touch receiver: one finger down and released on it within the checker's
// distance and time limits while taps are allowed. The touch kit feeds it.
class TapChecker : public engine::Behaviour {
public:
    engine::Event<const TapRecord&> OnTap;
};

}  // namespace TB::QL::Activities

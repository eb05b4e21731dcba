#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Fixed values: touch records carry them and app code compares them.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

const char* ToString(TouchPhase phase);

enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

// One finger (or pointer) on the screen in this frame. Positions are pixels from the
// bottom-left corner of the screen, y upwards.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // Where the touch was in the frame it began.
    Vector2 rawPosition;
    // The move since the frame before; zero in the frame it began.
    Vector2 deltaPosition;
    // Seconds since the touch last changed (unscaled frame time).
    float deltaTime = 0.0f;
    int tapCount = 1;
    float pressure = 1.0f;
    TouchType type = TouchType::Direct;
};

}  // namespace engine

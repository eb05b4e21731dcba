#pragma once

#include "engine/math/Color.h"

namespace TB::Painting {

// A colour that runs round the hue circle as time is added to it: once per second of steps.
class RainbowColorProvider {
public:
    engine::Color GetRainbowColors(float timeAdd);
    float Position() const { return _position; }

private:
    float _position = 0.0f;
};

}  // namespace TB::Painting

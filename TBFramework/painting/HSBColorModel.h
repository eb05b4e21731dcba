#pragma once

#include "engine/math/Color.h"

namespace TB::Painting {

// Hue, saturation and lightness to RGB, in whole bytes.
class HSBColorModel {
public:
    // alpha 0..255, hue 0..360, saturation and brightness 0..1; outside: std::out_of_range
    // naming the argument and its value.
    static engine::Color FromAhsb(int alpha, float hue, float saturation, float brightness);
};

}  // namespace TB::Painting

#pragma once

#include "engine/math/Color.h"

// Colours from hue, saturation and brightness, brightness read as HSL lightness: 0.5 gives the
// pure hue, 1 white.
class HSBColorModel {
public:
    // An 8-bit colour. Throws std::out_of_range naming the argument when alpha is outside
    // 0 … 255, hue outside 0 … 360, or saturation or brightness outside 0 … 1.
    static engine::Color32 FromAhsb(int alpha, float hue, float saturation, float brightness);
};

/*
 * Turns hue, saturation and lightness into a colour by finding the highest, middle and lowest
 * channel and dealing them to red, green and blue by the hue's 60-degree sector. Arguments are
 * checked first, so the arithmetic can rely on their ranges. Channels are cut down to whole bytes
 * before they become floats from 0 to 1.
 */
#include "TBFramework/painting/HSBColorModel.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace TB::Painting {

namespace {
[[noreturn]] void OutOfRange(const char* name, float value, const char* range) {
    throw std::out_of_range(std::string(name) + " (" + std::to_string(value) + "): Value must be within a range of " +
                            range + ".");
}

engine::Color FromBytes(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}
}  // namespace

engine::Color HSBColorModel::FromAhsb(int alpha, float hue, float saturation, float brightness) {
    if (alpha < 0 || alpha > 255) OutOfRange("alpha", static_cast<float>(alpha), "0 - 255");
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(hue >= 0.0f && hue <= 360.0f)) OutOfRange("hue", hue, "0 - 360");
    if (!(saturation >= 0.0f && saturation <= 1.0f)) OutOfRange("saturation", saturation, "0 - 1");
    if (!(brightness >= 0.0f && brightness <= 1.0f)) OutOfRange("brightness", brightness, "0 - 1");
    if (saturation == 0.0f) {
        const int grey = static_cast<int>(brightness * 255.0f);
        return FromBytes(grey, grey, grey, alpha);
    }
    const float max = brightness <= 0.5f ? brightness * (1.0f + saturation) : brightness + saturation - brightness * saturation;
    const float min = 2.0f * brightness - max;
    // Hue 360 gives k = 6, which k % 6 below folds back into the first sector, the same red as hue
    // 0.
    const int k = static_cast<int>(std::floor(hue / 60.0f));
    const float h = hue >= 300.0f ? hue - 360.0f : hue;
    // t runs from 0 to 1 in even sectors and from -1 to 0 in odd ones, so mid climbs or falls
    // between min and max. Hue 90, saturation 1, brightness 0.5 gives k 1, t -0.5, mid 0.5 and the
    // bytes 127, 255, 0.
    const float t = h / 60.0f - 2.0f * std::floor(static_cast<float>((k + 1) % 6) / 2.0f);
    const float mid = k % 2 == 0 ? min + t * (max - min) : min - t * (max - min);
    const int hi = static_cast<int>(std::floor(max * 255.0f));
    const int md = static_cast<int>(std::floor(mid * 255.0f));
    const int lo = static_cast<int>(std::floor(min * 255.0f));
    switch (k % 6) {
        case 0: return FromBytes(hi, md, lo, alpha);
        case 1: return FromBytes(md, hi, lo, alpha);
        case 2: return FromBytes(lo, hi, md, alpha);
        case 3: return FromBytes(lo, md, hi, alpha);
        case 4: return FromBytes(md, lo, hi, alpha);
        default: return FromBytes(hi, lo, md, alpha);
    }
}

}  // namespace TB::Painting

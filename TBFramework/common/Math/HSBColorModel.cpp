/*
 * Converts by finding the largest and smallest channel from brightness and saturation,
 * interpolating the middle one from the hue's place in its 60-degree sextant, and letting the
 * sextant decide which of red, green and blue gets which value.
 */
#include "TBFramework/common/Math/HSBColorModel.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/text/Format.h"

namespace {

[[noreturn]] void OutOfRange(const char* argument, const std::string& value, const char* range) {
    throw std::out_of_range(std::string("Value must be within a range of ") + range + ". (Parameter '" + argument +
                            "') Actual value was " + value + ".");
}

// Rounds down: 0.5 gives 127 and 1 gives 255.
uint8_t Byte(float fraction) { return static_cast<uint8_t>(std::floor(fraction * 255.0f)); }

}  // namespace

engine::Color32 HSBColorModel::FromAhsb(int alpha, float hue, float saturation, float brightness) {
    if (alpha < 0 || alpha > 255) OutOfRange("alpha", std::to_string(alpha), "0 - 255");
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected as
    // well.
    if (!(hue >= 0.0f && hue <= 360.0f)) OutOfRange("hue", engine::Format("{0}", hue), "0 - 360");
    if (!(saturation >= 0.0f && saturation <= 1.0f)) OutOfRange("saturation", engine::Format("{0}", saturation), "0 - 1");
    if (!(brightness >= 0.0f && brightness <= 1.0f)) OutOfRange("brightness", engine::Format("{0}", brightness), "0 - 1");
    const auto a = static_cast<uint8_t>(alpha);
    if (saturation == 0.0f) {
        const uint8_t grey = Byte(brightness);
        return {grey, grey, grey, a};
    }
    float max, min;
    // Both branches keep max + min at twice the brightness. At full saturation, brightness 0.25
    // gives 0.5 and 0, and 0.75 gives 1 and 0.5.
    if (brightness <= 0.5f) {
        max = brightness * (1.0f + saturation);
        min = brightness * (1.0f - saturation);
    } else {
        max = brightness + saturation - brightness * saturation;
        min = brightness - saturation + brightness * saturation;
    }
    const int sextant = static_cast<int>(std::floor(hue / 60.0f));
    // Hues from 300 become negative so that f stays continuous across red. f runs from 0 to 1 in
    // even sextants and from -1 to 0 in odd ones, hence the sign change in mid. Hue 330 gives h =
    // -30, f = -0.5 and a mid halfway between min and max.
    const float h = hue >= 300.0f ? hue - 360.0f : hue;
    const float f = h / 60.0f - 2.0f * std::floor(static_cast<float>((sextant + 1) % 6) / 2.0f);
    const float mid = sextant % 2 == 0 ? min + f * (max - min) : min - f * (max - min);
    const uint8_t hi = Byte(max), md = Byte(mid), lo = Byte(min);
    switch (sextant) {
        case 1: return {md, hi, lo, a};
        case 2: return {lo, hi, md, a};
        case 3: return {lo, md, hi, a};
        case 4: return {md, lo, hi, a};
        case 5: return {hi, lo, md, a};
        // Takes sextant 0 and also 6, which only hue 360 reaches; there f is 0, giving the same
        // colour as hue 0.
        default: return {hi, md, lo, a};
    }
}

/*
 * Converts colours between float channels, bytes and HTML text. Writing goes through Color32, so
 * the clamping and rounding in ToByte decide the digits. Reading takes two paths: text starting
 * with '#' goes to TryParseHex, anything else is looked up in the name table, and both build bytes
 * first and then a float colour.
 */
#include "engine/math/Color.h"

#include <array>
#include <cmath>

#include "engine/text/Utf.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // also NaN
    if (channel >= 1.0f) return 255;
    // Rounds rather than truncates: 0.5 gives 127.5 and so 128. The tests above keep the product
    // within a byte, which the narrowing cast needs.
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

void AppendHex(std::string& out, std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[value >> 4];
    out += kDigits[value & 0x0F];
}

// rgb is packed as 0xRRGGBB and carries no alpha; the lookup supplies 255.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The HTML names; note "green" is #008000 here, unlike Color::green.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 0xFF0000},     {"cyan", 0x00FFFF},    {"blue", 0x0000FF},      {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},   {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},   {"silver", 0xC0C0C0},    {"grey", 0x808080},
    {"gray", 0x808080},    {"black", 0x000000},   {"orange", 0xFFA500},    {"brown", 0xA52A2A},
    {"maroon", 0x800000},  {"green", 0x008000},   {"olive", 0x808000},     {"navy", 0x000080},
    {"teal", 0x008080},    {"aqua", 0x00FFFF},    {"magenta", 0xFF00FF},
}};

// "#" already stripped. Short forms repeat each digit (#F80 is #FF8800).
bool TryParseHex(std::string_view digits, Color32& out) {
    size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return false;
    bool shortForm = length <= 4;
    // Alpha starts at 255, so the three and six digit forms, which never write the fourth channel,
    // come out opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    size_t channelCount = shortForm ? length : length / 2;
    for (size_t i = 0; i < channelCount; ++i) {
        int value;
        if (shortForm) {
            int digit = Utf::HexDigitValue(digits[i]);
            if (digit < 0) return false;
            // Times 17 repeats the hex digit: 8 becomes 136, which is 0x88, and 15 becomes 255.
            value = digit * 17;
        } else {
            int high = Utf::HexDigitValue(digits[2 * i]);
            int low = Utf::HexDigitValue(digits[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            value = high * 16 + low;
        }
        channels[i] = static_cast<std::uint8_t>(value);
    }
    // Written only once every digit has been read, so a failed parse leaves `out` as it was.
    out = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

// Dividing by 255 is undone exactly by ToByte's multiply and round, so a byte colour survives the
// trip to floats and back.
Color::Color(const Color32& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}

Color32::Color32(const Color& color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

std::string Color::ToHtmlStringRGB(const Color& color) {
    Color32 bytes(color);
    std::string out;
    out.reserve(6);
    AppendHex(out, bytes.r);
    AppendHex(out, bytes.g);
    AppendHex(out, bytes.b);
    return out;
}

std::string Color::ToHtmlStringRGBA(const Color& color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHex(out, Color32(color).a);
    return out;
}

bool Color::TryParseHtmlString(std::string_view text, Color& color) {
    // Cleared before parsing, so each failing return leaves the zeroed colour and not the caller's
    // old one.
    color = Color();
    Color32 bytes;
    if (!text.empty() && text.front() == '#') {
        if (!TryParseHex(text.substr(1), bytes)) return false;
        color = Color(bytes);
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (Utf::EqualsIgnoreCaseAscii(text, named.name)) {
            // Each cast keeps the low eight bits: for orange, 0xFFA500 shifted by 8 is 0xFFA5,
            // which narrows to 0xA5.
            color = Color(Color32(static_cast<std::uint8_t>(named.rgb >> 16), static_cast<std::uint8_t>(named.rgb >> 8),
                                  static_cast<std::uint8_t>(named.rgb), 255));
            return true;
        }
    }
    return false;
}

}  // namespace engine

#pragma once

#include <string_view>

namespace engine::JsonTokenRules {

// The length of the multi-byte UTF-8 character at `p`, or 0 when it is not one: no overlong
// forms, no surrogates, nothing past U+10FFFF.
[[gnu::always_inline]] inline int Utf8Length(const char* p, const char* end) {
    const auto lead = static_cast<unsigned char>(*p);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (end - p < length) return 0;
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(p[i]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// A number token as the reader judges it: false when it overflows a double, true when it only
// underflows towards zero.
bool FitsDouble(std::string_view token);

// Roughly the power of ten of a number token's leading digit: positive for huge values,
// negative or zero for tiny ones.
long long DecimalMagnitude(std::string_view token);

}  // namespace engine::JsonTokenRules

/*
 * Converts bytes to Base64 and back by passing groups of 24 bits through one integer: three bytes
 * on one side, four 6-bit digits on the other. Decode refuses text that Encode could not have
 * produced, so each byte sequence has exactly one accepted spelling.
 */
#include "engine/text/Base64.h"

namespace engine {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of Alphabet; -1 marks any other character, including '=', which Decode handles by
// position.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += Alphabet[(group >> 6) & 63];
        out += Alphabet[group & 63];
    }
    const size_t left = bytes.size() - i;
    // One leftover byte gives two digits and "==", two give three digits and "=". The missing low
    // bits stay zero, as Decode requires.
    if (left > 0) {
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (left == 2) group |= uint32_t{bytes[i + 1]} << 8;
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += left == 2 ? Alphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text, std::string* error) {
    if (text.size() % 4 != 0) {
        Fail(error, "the length " + std::to_string(text.size()) + " is not a multiple of 4");
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        // The second '=' counts only if the last character is one too, so in "AA=A" the padding is
        // 0 and the loop below reports the stray '='.
        if (last) padding = (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=');
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (k >= 4 - static_cast<size_t>(padding)) {
                // Padding shifts in six zero bits, so the bytes sit at the same positions as in a
                // full group.
                group <<= 6;
                continue;
            }
            const int value = DigitValue(c);
            if (value < 0) {
                Fail(error, c == '=' ? "padding before the end at offset " + std::to_string(i + k)
                                     : "a character outside the alphabet at offset " + std::to_string(i + k));
                return std::nullopt;
            }
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        // "TQ==" gives 0x4D0000 and decodes to "M"; "TR==" gives 0x4D1000, whose low 16 bits are
        // not zero, and is refused.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
            Fail(error, "bits left over before the padding");
            return std::nullopt;
        }
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(group));
    }
    return out;
}

}  // namespace engine

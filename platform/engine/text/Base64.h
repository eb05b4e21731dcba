#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base64 of RFC 4648, section 4 (the standard alphabet with "+" and "/", padded with "=").
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Strict: the length is a multiple of 4, every character is of the alphabet, "=" pads only
    // the last group (at most two), and the bits the padding drops are zero. Empty on anything
    // else, with `error` saying why.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text, std::string* error = nullptr);
};

}  // namespace engine

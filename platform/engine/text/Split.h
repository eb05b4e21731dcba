#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Whether Split keeps the empty pieces: those between two separators in a row, before a leading
// one, after a trailing one, and the one piece of an empty text.
enum class SplitEmpty : std::uint8_t { Keep, Skip };

// The pieces of `text` between each `separator`, as views into `text`, in order. With Keep, n
// separators always give n + 1 pieces: "a,,b," is "a", "", "b", "" and "" is one empty piece; with
// Skip the empty ones are left out ("a", "b"; nothing for ""). An empty separator leaves the text
// whole (one piece, or none when it is empty and empties are skipped). The separator is matched
// byte for byte, so any UTF-8 separator splits UTF-8 text at character boundaries.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                    SplitEmpty empty = SplitEmpty::Keep);

}  // namespace engine

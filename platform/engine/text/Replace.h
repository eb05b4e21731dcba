#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text with every occurrence of `from`, left to right and not overlapping, replaced by `to`;
// what `to` brings in is not searched again. An empty `from` leaves the text as it is. Matched
// byte for byte, so UTF-8 placeholders ("[number]", "《") replace whole characters.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine

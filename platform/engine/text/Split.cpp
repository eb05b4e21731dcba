/*
 * Walks the text once, passing each piece through one filter for empties.
 */
#include "engine/text/Split.h"

namespace engine {

std::vector<std::string_view> Split(std::string_view text, std::string_view separator, SplitEmpty empty) {
    std::vector<std::string_view> pieces;
    auto add = [&](std::string_view piece) {
        if (!piece.empty() || empty == SplitEmpty::Keep) pieces.push_back(piece);
    };
    // An empty separator would be found at 0 each time and the loop would not advance.
    if (separator.empty()) {
        add(text);
        return pieces;
    }
    for (;;) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) break;
        add(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator is a piece too, even when empty.
    add(text);
    return pieces;
}

}  // namespace engine

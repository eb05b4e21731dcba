#pragma once

#include <string>
#include <string_view>

namespace engine {

// How log text written with the engine's rich-text tags (<color=orange>…</color>, <b>, <i>,
// <size=…>) reaches a console: as terminal colours, or with the tags taken out. Text that only
// looks like a tag ("a < b", "<unknown>") is left as it is.
enum class ConsoleStyle { Plain, Colour };

class ConsoleText {
public:
    static std::string Render(std::string_view text, ConsoleStyle style);
    // Colour when `fd` is a terminal and NO_COLOR is unset or empty; plain otherwise.
    static ConsoleStyle StyleFor(int fd);
};

}  // namespace engine

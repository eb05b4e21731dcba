/*
 * Turns log text with rich-text tags into console output, and supplies the stderr sink that prints
 * it. The sink settles its style once, when added; each message at or above its threshold then
 * goes through a fresh Renderer. That scans for tags, holding open colours on a stack and bold and
 * italic as nesting counts. Both styles recognise the same tags, but only Colour writes escape
 * codes for them.
 */
#include "engine/diagnostics/ConsoleText.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

struct Rgb {
    uint8_t r, g, b;
};

struct NamedColour {
    std::string_view name;
    Rgb rgb;
};

// The colour names rich text knows.
constexpr std::array<NamedColour, 22> NamedColours{{
    {"aqua", {0, 255, 255}},     {"black", {0, 0, 0}},          {"blue", {0, 0, 255}},
    {"brown", {165, 42, 42}},    {"cyan", {0, 255, 255}},       {"darkblue", {0, 0, 160}},
    {"fuchsia", {255, 0, 255}},  {"green", {0, 128, 0}},        {"grey", {128, 128, 128}},
    {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},      {"magenta", {255, 0, 255}},
    {"maroon", {128, 0, 0}},     {"navy", {0, 0, 128}},         {"olive", {128, 128, 0}},
    {"orange", {255, 165, 0}},   {"purple", {128, 0, 128}},     {"red", {255, 0, 0}},
    {"silver", {192, 192, 192}}, {"teal", {0, 128, 128}},       {"white", {255, 255, 255}},
    {"yellow", {255, 255, 0}},
}};

// Gives -1 for anything that is not a hex digit, which callers must check before combining digits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts a name or a # with six or eight hex digits, optionally in matching quotes. "#ff8000"
// gives 15*16+15 = 255, 8*16+0 = 128 and 0. Names must match the table exactly, case included.
std::optional<Rgb> ParseColour(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        const auto hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint8_t channels[3];
        for (int i = 0; i < 3; ++i) {
            const int high = HexValue(hex[2 * i]), low = HexValue(hex[2 * i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[i] = static_cast<uint8_t>(high * 16 + low);
        }
        // Alpha has to be valid hex but is then dropped, as the terminal code carries only red,
        // green and blue.
        if (hex.size() == 8 && (HexValue(hex[6]) < 0 || HexValue(hex[7]) < 0)) return std::nullopt;
        return Rgb{channels[0], channels[1], channels[2]};
    }
    for (const auto& named : NamedColours)
        if (named.name == value) return named.rgb;
    return std::nullopt;
}

// Decides whether an unparsed value still passes for a colour name. "orang" does, so its tag is
// removed; "#12" does not, so its tag stays in the text.
bool IsColourWord(std::string_view value) {
    if (value.empty() || value.size() > 32) return false;
    for (char c : value)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

std::string Foreground(const Rgb& c) {
    char buffer[32];
    // The longest result, with three channels of 255, is 19 characters and fits the buffer with
    // its terminator.
    std::snprintf(buffer, sizeof buffer, "\x1b[38;2;%u;%u;%um", c.r, c.g, c.b);
    return buffer;
}

// Good for one text only: Run moves the output away and leaves the stacks and counts as they
// ended.
class Renderer {
public:
    explicit Renderer(ConsoleStyle style) : _colour(style == ConsoleStyle::Colour) {}

    std::string Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const size_t close = text.find('>', i + 1);
                // When the tag is rejected only the '<' is copied and scanning resumes right
                // behind it. In "<x <b>" the first try reads "x <b" and fails, yet the <b> is
                // still found.
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            _out += text[i++];
        }
        // An unclosed tag must not colour the lines printed after this one.
        if (_colour && (!_colours.empty() || _bold > 0 || _italic > 0)) _out += "\x1b[0m";
        return std::move(_out);
    }

private:
    // Answers whether `tag` (the text between < and >) is a rich-text tag, and renders it.
    bool Tag(std::string_view tag) {
        if (tag.starts_with("color=")) {
            const auto value = tag.substr(6);
            const auto rgb = ParseColour(value);
            if (!rgb) {
                // A colour name rich text does not know still reads as a tag: it goes, and the
                // colour stays as it was.
                if (!IsColourWord(value)) return false;
                // Repeats the current colour, or white if none is open, so that the matching
                // closing tag has an entry to pop. No code is written.
                _colours.push_back(_colours.empty() ? Rgb{255, 255, 255} : _colours.back());
                _unknownDepth.push_back(_colours.size());
                return true;
            }
            _colours.push_back(*rgb);
            if (_colour) _out += Foreground(*rgb);
            return true;
        }
        if (tag == "/color") {
            // Closing an unknown name writes nothing, since opening it wrote nothing. In
            // <color=red>a<color=foo>b</color>c</color> the depth 2 is recorded, so the first
            // close is silent and the second, at depth 1, restores the default foreground.
            if (!_unknownDepth.empty() && _unknownDepth.back() == _colours.size()) {
                _unknownDepth.pop_back();
                _colours.pop_back();
                return true;
            }
            // A stray closing tag finds the stack empty, so the check is needed before popping.
            if (!_colours.empty()) _colours.pop_back();
            if (_colour) _out += _colours.empty() ? std::string("\x1b[39m") : Foreground(_colours.back());
            return true;
        }
        if (tag == "b" || tag == "/b") return Toggle(tag == "b", _bold, "\x1b[1m", "\x1b[22m");
        if (tag == "i" || tag == "/i") return Toggle(tag == "i", _italic, "\x1b[3m", "\x1b[23m");
        // Size has no terminal counterpart, but answering true takes the tag out of the text.
        return tag.starts_with("size=") || tag == "/size";
    }

    // Only the outermost closing tag switches the style off: two nested <b> count 1, 2, 1, 0, and
    // the off code comes at 0. The count never drops below zero.
    bool Toggle(bool open, int& depth, const char* on, const char* off) {
        depth = open ? depth + 1 : (depth > 0 ? depth - 1 : 0);
        if (_colour && (open || depth == 0)) _out += open ? on : off;
        return true;
    }

    bool _colour;
    std::string _out;
    // Open colours, innermost last, tracked in Plain style too.
    std::vector<Rgb> _colours;
    std::vector<size_t> _unknownDepth;  // depths of the colour stack opened by unknown names
    int _bold = 0;
    int _italic = 0;
};

// An empty string means the level has no colour of its own; the sink tests for that.
const char* LevelColour(LogType type) {
    switch (type) {
        case LogType::Warning: return "\x1b[33m";
        case LogType::Log: return "";
        default: return "\x1b[31m";
    }
}

}  // namespace

std::string ConsoleText::Render(std::string_view text, ConsoleStyle style) { return Renderer(style).Run(text); }

ConsoleStyle ConsoleText::StyleFor(int fd) {
    const char* noColor = std::getenv("NO_COLOR");
    if (noColor && *noColor) return ConsoleStyle::Plain;
    return isatty(fd) ? ConsoleStyle::Colour : ConsoleStyle::Plain;
}

int Debug::AddStderrSink(LogType minimum) {
    // Compares severities, not enum values: a minimum of Warning gives 1, so Log at 0 is dropped
    // while errors, asserts and exceptions at 2 pass.
    const int threshold = Severity(minimum);
    // Captured by the sink, so a later change to NO_COLOR or to where stderr leads does not alter
    // it.
    const ConsoleStyle style = ConsoleText::StyleFor(STDERR_FILENO);
    return AddSink([threshold, style](LogType type, const std::string& message) {
        if (Severity(type) < threshold) return;
        const std::string text = ConsoleText::Render(message, style);
        // The reset after the label keeps the level's colour out of the message, which brings its
        // own codes.
        if (style == ConsoleStyle::Colour && *LevelColour(type)) {
            std::fprintf(stderr, "%s[%s]\x1b[0m %s\n", LevelColour(type), ToString(type), text.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s\n", ToString(type), text.c_str());
        }
    });
}

}  // namespace engine

/*
 * Turns the text of a touch script into a list of timed events, and such a list back into text.
 * TryLoad checks a file's size, reads it and hands the text to TryParse, which cuts each line's
 * comment, splits the rest into words, reads the time and lets the event's name decide how the
 * remaining words are read. The small parsers share one contract: false plus a reason, to which
 * TryParse adds the line number and TryLoad the path. A refused line empties the script, so no
 * half-read one is left.
 */
#include "engine/input/TouchScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/file/FileReader.h"
#include "engine/text/Split.h"
#include "engine/text/Utf.h"

namespace engine {
namespace {

// Apart from MaxFrame, the refusals below spell these limits out as fixed text, so a changed limit
// needs its message changed too.
constexpr double MaxSeconds = 1.0e6;
constexpr long long MaxFrame = 1000000000LL;
constexpr float MaxPixels = 1.0e5f;
constexpr float MaxPercent = 1000.0f;
constexpr float MaxDuration = 3600.0f;

// The words are views into line, not copies; TryParse relies on that to find where an event's free
// text starts. Trailing blanks leave j equal to i and add no empty word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// The end check refuses leftovers, so "12px" fails instead of reading as 12. from_chars accepts
// "inf" and "nan"; isfinite turns them away, as a nan would pass range checks such as value >
// limit.
bool Number(std::string_view text, double& out) {
    if (text.empty() || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// "1.5" stops at the point and a number too large for long long is an error, so both are refused,
// not cut down.
bool Integer(std::string_view text, long long& out) {
    if (text.empty() || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Invisible and control characters come out escaped, so a refusal shows what it saw.
std::string Quote(std::string_view word) { return "'" + Utf::LogExcerpt(word, 40) + "'"; }

// The last letter picks the unit: "120f" sets atFrame and frame 120, while "2.5s" and "2.5" both
// give seconds 2.5. A lone "f" or "s" leaves no number and is refused.
bool ParseTime(std::string_view word, TouchScript::Event& event, std::string& error) {
    if (!word.empty() && word.back() == 'f') {
        long long frame = 0;
        if (!Integer(word.substr(0, word.size() - 1), frame) || frame < 0 || frame > MaxFrame) {
            error = "the frame " + Quote(word) + " is not a whole number from 0 to " + std::to_string(MaxFrame);
            return false;
        }
        event.atFrame = true;
        event.frame = frame;
        return true;
    }
    if (!word.empty() && word.back() == 's') word.remove_suffix(1);
    double seconds = 0.0;
    if (!Number(word, seconds) || seconds < 0.0 || seconds > MaxSeconds) {
        error = "the time " + Quote(word) + " is not seconds from 0 to 1000000 (or a frame such as 120f)";
        return false;
    }
    event.seconds = seconds;
    return true;
}

// A percentage stays as written, "50%" as value 50 with percent set, because the screen's size
// comes in only when Resolve is called. The limit follows the unit: "2000" passes as pixels,
// "2000%" does not. Negative values pass, so a point may lie off the screen.
bool ParseCoordinate(std::string_view word, TouchScript::Coordinate& out, std::string& error) {
    out.percent = !word.empty() && word.back() == '%';
    if (out.percent) word.remove_suffix(1);
    double value = 0.0;
    const double limit = out.percent ? MaxPercent : MaxPixels;
    if (!Number(word, value) || std::fabs(value) > limit) {
        error = "the coordinate " + Quote(word) + " is not pixels within ±100000 or a percentage within ±1000%";
        return false;
    }
    out.value = static_cast<float>(value);
    return true;
}

bool ParseDuration(std::string_view word, float& out, std::string& error) {
    if (!word.empty() && word.back() == 's') word.remove_suffix(1);
    double value = 0.0;
    if (!Number(word, value) || value < 0.0 || value > MaxDuration) {
        error = "the duration " + Quote(word) + " is not seconds from 0 to 3600";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// The range is checked before the cast, so a huge number is refused rather than wrapped. Stopping
// at 99 keeps these fingers apart from the ones the player gives to taps and drags.
bool ParseFinger(std::string_view word, int& out, std::string& error) {
    long long finger = 0;
    if (!Integer(word, finger) || finger < 0 || finger > TouchScript::MaxFinger) {
        error = "the finger " + Quote(word) + " is not a number from 0 to 99";
        return false;
    }
    out = static_cast<int>(finger);
    return true;
}

// The shortest text that reads back as the same number.
template <class T>
std::string Format(T value) {
    // to_chars writes no closing NUL, so result.ptr marks the end. The shortest form may be
    // scientific, 100000 as "1e+05", which Number reads back because it refuses a '+' only at the
    // front.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Format(const TouchScript::Coordinate& c) { return Format(c.value) + (c.percent ? "%" : ""); }

}  // namespace

// These must stay the same words that TryParse compares with, since TouchScript::ToString writes
// them into text meant to be parsed again.
const char* ToString(TouchScript::Kind kind) {
    switch (kind) {
        case TouchScript::Kind::Down: return "down";
        case TouchScript::Kind::Move: return "move";
        case TouchScript::Kind::Up: return "up";
        case TouchScript::Kind::Cancel: return "cancel";
        case TouchScript::Kind::Tap: return "tap";
        case TouchScript::Kind::Drag: return "drag";
        case TouchScript::Kind::Back: return "back";
        case TouchScript::Kind::After: return "after";
        case TouchScript::Kind::Type: return "type";
        case TouchScript::Kind::Key: return "key";
    }
    return "?";
}

namespace {

// ParseKey and KeyName share this table, so a key added here can be both read and written. Names
// are matched exactly, in lower case.
constexpr std::pair<std::string_view, KeyCode> KeyNames[] = {
    {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow}, {"home", KeyCode::Home},
    {"end", KeyCode::End},        {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete},
    {"return", KeyCode::Return},  {"a", KeyCode::A},         {"c", KeyCode::C},
    {"x", KeyCode::X},            {"v", KeyCode::V},
};

// Letters are keys only with Control: select all, copy, cut and paste.
bool IsControlLetter(KeyCode key) { return key == KeyCode::A || key == KeyCode::C || key == KeyCode::X || key == KeyCode::V; }

// Modifiers come off in either order, each at most once: "ctrl+shift+left" sets both and leaves
// "left", while "shift+shift+left" leaves "shift+left", which is no name in the table and is
// refused.
bool ParseKey(std::string_view word, TouchScript::Event& event, std::string& error) {
    std::string_view rest = word;
    for (bool more = true; more;) {
        more = false;
        if (rest.starts_with("shift+") && !event.shift) {
            event.shift = true;
            rest.remove_prefix(6);
            more = true;
        } else if (rest.starts_with("ctrl+") && !event.control) {
            event.control = true;
            rest.remove_prefix(5);
            more = true;
        }
    }
    for (const auto& [name, key] : KeyNames) {
        if (rest != name) continue;
        // A plain "a" and "shift+ctrl+a" both leave the loop here for the refusal below; the other
        // keys take any mix of modifiers.
        if (IsControlLetter(key) && (!event.control || event.shift)) break;
        event.key = key;
        return true;
    }
    error = "the key " + Quote(word) +
            " is not left, right, home, end, backspace, delete or return (with shift+ or ctrl+), nor ctrl+a, ctrl+c, ctrl+x or ctrl+v";
    return false;
}

std::string KeyName(const TouchScript::Event& event) {
    std::string out = std::string(event.shift ? "shift+" : "") + (event.control ? "ctrl+" : "");
    for (const auto& [name, key] : KeyNames)
        if (key == event.key) return out + std::string(name);
    return out;
}

}  // namespace

// The old events go first, so a refused text leaves script empty, not holding an earlier one. A
// text of nothing but comments and blank lines is accepted and gives no events.
bool TouchScript::TryParse(std::string_view text, TouchScript& script, std::string& error) {
    script._events.clear();
    if (text.size() > MaxBytes) {
        error = "the script is larger than 1 MiB";
        return false;
    }
    if (text.find('\0') != std::string_view::npos) {
        error = "the script holds a NUL byte: it is not text";
        return false;
    }
    if (text.starts_with(Utf::ByteOrderMark)) text.remove_prefix(Utf::ByteOrderMark.size());
    int lineNumber = 0;
    for (auto line : Split(text, "\n")) {
        ++lineNumber;
        // A comment takes any '\r' behind it along. Without a comment the '\r' of a CRLF ending
        // has to go separately, or the last word would be "back\r" and match no event.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = Words(line);
        if (words.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            script._events.clear();
            return false;
        };
        if (script._events.size() >= MaxEvents) return fail("more than 10000 events");
        Event event;
        event.line = lineNumber;
        std::string why;
        if (!ParseTime(words[0], event, why)) return fail(why);
        if (words.size() < 2) return fail("a time needs an event after it (down, move, up, cancel, tap, drag, back, after, type or key)");
        const std::string_view action = words[1];
        const size_t args = words.size() - 2;
        // Has to come before any words[n] in the && chains below, as it keeps the index in range:
        // "2 tap 50%" has one argument, so arity(2, 3) fails and words[3] is never read.
        auto arity = [&](size_t low, size_t high, const char* usage) {
            if (args >= low && args <= high) return true;
            why = std::string("'") + std::string(action) + "' takes " + usage;
            return false;
        };
        bool ok = true;
        if (action == "down" || action == "move") {
            event.kind = action == "down" ? Kind::Down : Kind::Move;
            ok = arity(3, 3, "FINGER X Y") && ParseFinger(words[2], event.finger, why) &&
                 ParseCoordinate(words[3], event.x, why) && ParseCoordinate(words[4], event.y, why);
            event.hasPosition = true;
        } else if (action == "up") {
            event.kind = Kind::Up;
            // One or three arguments pass, two do not. arity is asked only when the count is not
            // one, so its usage text names both forms.
            ok = (args == 1 || arity(3, 3, "FINGER, or FINGER X Y")) && ParseFinger(words[2], event.finger, why);
            if (ok && args == 3) {
                event.hasPosition = true;
                ok = ParseCoordinate(words[3], event.x, why) && ParseCoordinate(words[4], event.y, why);
            }
        } else if (action == "cancel") {
            event.kind = Kind::Cancel;
            ok = arity(1, 1, "FINGER") && ParseFinger(words[2], event.finger, why);
        } else if (action == "tap") {
            event.kind = Kind::Tap;
            event.hasPosition = true;
            ok = arity(2, 3, "X Y [HOLD]") && ParseCoordinate(words[2], event.x, why) &&
                 ParseCoordinate(words[3], event.y, why) && (args == 2 || ParseDuration(words[4], event.duration, why));
        } else if (action == "drag") {
            event.kind = Kind::Drag;
            event.hasPosition = true;
            ok = arity(5, 5, "X1 Y1 X2 Y2 SECONDS") && ParseCoordinate(words[2], event.x, why) &&
                 ParseCoordinate(words[3], event.y, why) && ParseCoordinate(words[4], event.x2, why) &&
                 ParseCoordinate(words[5], event.y2, why) && ParseDuration(words[6], event.duration, why);
        } else if (action == "back") {
            event.kind = Kind::Back;
            ok = arity(0, 0, "nothing");
        } else if (action == "after" || action == "type") {
            event.kind = action == "after" ? Kind::After : Kind::Type;
            // The rest of the line as written, inner spaces kept.
            const size_t from = static_cast<size_t>(words[1].data() + words[1].size() - line.data());
            // words[1] is a view into line, so the pointer difference is an offset. In "2 type a
            // b" the word starts at 2 and is 4 long: from is 6, and trimming the ends leaves "a
            // b" with both inner spaces.
            std::string_view text = line.substr(from);
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
            const std::string name(action);
            if (text.empty()) {
                ok = false;
                why = event.kind == Kind::After ? "'after' takes the TEXT of a log line to wait for" : "'type' takes the TEXT to type";
            } else if (text.size() > MaxAfterText) {
                ok = false;
                why = "the text of '" + name + "' is longer than 200 bytes";
            } else if (std::any_of(text.begin(), text.end(), [](char c) {
                           // Where char is signed, the bytes of a non-ASCII letter are negative
                           // and would count as below 0x20; the cast keeps such text from being
                           // refused. A tab inside the text is allowed.
                           const auto u = static_cast<unsigned char>(c);
                           return (u < 0x20 && c != '\t') || u == 0x7F;
                       })) {
                ok = false;
                why = "the text of '" + name + "' holds a control character: " + Quote(text);
            } else if (event.kind == Kind::Type && !Utf::IsValid(text)) {
                // Asked of typed text only; the text of an 'after' is just searched for, byte by
                // byte, in log messages.
                ok = false;
                why = "the text of 'type' is not UTF-8: " + Quote(text);
            } else {
                // Copied, because the views point into the caller's text, which in TryLoad is a
                // local that ends with the call.
                event.text = std::string(text);
            }
        } else if (action == "key") {
            event.kind = Kind::Key;
            ok = arity(1, 1, "KEY") && ParseKey(words[2], event, why);
        } else {
            return fail("unknown event " + Quote(action) + " (down, move, up, cancel, tap, drag, back, after, type or key)");
        }
        if (!ok) return fail(why);
        script._events.push_back(event);
    }
    return true;
}

bool TouchScript::TryLoad(const std::filesystem::path& path, TouchScript& script, std::string& error) {
    std::error_code fsError;
    const auto size = std::filesystem::file_size(path, fsError);
    if (fsError) {
        error = path.string() + ": " + fsError.message();
        return false;
    }
    // Checked before reading, so an oversized file is not loaded. TryParse checks again, on the
    // bytes that were really read.
    if (size > MaxBytes) {
        error = path.string() + ": the script is larger than 1 MiB";
        return false;
    }
    std::string text;
    std::error_code readError;
    if (!FileReader::Read(path, text, nullptr, &readError)) {
        error = path.string() + ": cannot be read: " + readError.message();
        return false;
    }
    if (!TryParse(text, script, error)) {
        error = path.string() + ", " + error;
        return false;
    }
    return true;
}

// Comments, blank lines and the original line numbers are not kept. Defaults are written out: "2s
// tap 50% 50%" becomes "2 tap 50% 50% 0", with the 's' dropped and the hold of 0 shown.
std::string TouchScript::ToString() const {
    std::string out;
    for (const Event& e : _events) {
        out += e.atFrame ? std::to_string(e.frame) + "f" : Format(e.seconds);
        out += " ";
        out += engine::ToString(e.kind);
        switch (e.kind) {
            case Kind::Down:
            case Kind::Move: out += " " + std::to_string(e.finger) + " " + Format(e.x) + " " + Format(e.y); break;
            case Kind::Up:
                out += " " + std::to_string(e.finger);
                if (e.hasPosition) out += " " + Format(e.x) + " " + Format(e.y);
                break;
            case Kind::Cancel: out += " " + std::to_string(e.finger); break;
            case Kind::Tap: out += " " + Format(e.x) + " " + Format(e.y) + " " + Format(e.duration); break;
            case Kind::Drag:
                out += " " + Format(e.x) + " " + Format(e.y) + " " + Format(e.x2) + " " + Format(e.y2) + " " +
                       Format(e.duration);
                break;
            case Kind::Back: break;
            case Kind::After:
            // The text can go out unescaped: TryParse let no '#', line break or other control
            // character but a tab into it, and trimmed its ends.
            case Kind::Type: out += " " + e.text; break;
            case Kind::Key: out += " " + KeyName(e); break;
        }
        out += "\n";
    }
    return out;
}

}  // namespace engine

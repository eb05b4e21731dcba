#include "TBFramework/TBBase/Language/TBBaseLanguageFileParser.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

// Splits text into lines the way the files are written on any system: "\n", "\r" or "\r\n".
// The next line feed and carriage return are found with memchr scans and remembered until
// passed, so each byte is scanned once whichever line ending a file uses.
class LineReader {
public:
    explicit LineReader(std::string_view text)
        : _text(text), _nextLineFeed(text.find('\n')), _nextCarriageReturn(text.find('\r')) {}

    bool Next(std::string_view& line) {
        if (_position >= _text.size()) return false;
        if (_nextLineFeed != std::string_view::npos && _nextLineFeed < _position) {
            _nextLineFeed = _text.find('\n', _position);
        }
        if (_nextCarriageReturn != std::string_view::npos && _nextCarriageReturn < _position) {
            _nextCarriageReturn = _text.find('\r', _position);
        }
        const std::size_t end = std::min({_nextLineFeed, _nextCarriageReturn, _text.size()});
        line = _text.substr(_position, end - _position);
        _position = end;
        if (_position < _text.size()) {
            if (_text[_position] == '\r' && _position + 1 < _text.size() && _text[_position + 1] == '\n') ++_position;
            ++_position;
        }
        ++_lineNumber;
        return true;
    }
    int lineNumber() const { return _lineNumber; }

private:
    std::string_view _text;
    std::size_t _position = 0;
    std::size_t _nextLineFeed;
    std::size_t _nextCarriageReturn;
    int _lineNumber = 0;
};

// The text without its last character (a whole UTF-8 sequence, not one byte of it).
std::string_view WithoutLastCharacter(std::string_view text) {
    if (text.empty()) return text;
    std::size_t last = text.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
    return text.substr(0, last);
}

// One code point at `position`; an invalid byte reads as itself, one byte long.
char32_t DecodeAt(std::string_view text, std::size_t position, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t count = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (count == 0 || position + count > text.size()) {
        length = 1;
        return lead;
    }
    char32_t codePoint = count == 1 ? lead : count == 2 ? (lead & 0x1F) : count == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t i = 1; i < count; ++i) {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    length = count;
    return codePoint;
}

struct Range {
    char32_t first;
    char32_t last;
};

// Letters, combining marks, digits and connectors outside ASCII, by block: the scripts the
// framework's languages are written in and their neighbours. A backslash before one of them is
// an error, as it is before an ASCII letter.
// clang-format off
constexpr std::array<Range, 40> NonAsciiWordRanges = {{
    {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
    {0x00F8, 0x036F},  // Latin extensions, IPA, modifier letters, combining marks
    {0x0370, 0x0374}, {0x0376, 0x037D}, {0x037F, 0x0383}, {0x0386, 0x0386}, {0x0388, 0x0481},
    {0x0483, 0x058F},  // Greek, Cyrillic, Armenian
    {0x0591, 0x05F2}, {0x0610, 0x061A}, {0x0620, 0x0669}, {0x066E, 0x06D3}, {0x06D5, 0x06FF},
    {0x0900, 0x0963}, {0x0966, 0x0DFF},  // Indic scripts
    {0x0E01, 0x0E3A}, {0x0E40, 0x0E4E}, {0x0E50, 0x0E59}, {0x0E81, 0x0EDF},  // Thai, Lao
    {0x10A0, 0x11FF},  // Georgian, Hangul Jamo
    {0x1E00, 0x1FBC}, {0x1FC2, 0x1FFC},  // Latin and Greek extended
    {0x200C, 0x200D}, {0x203F, 0x2040},
    {0x3005, 0x3007}, {0x3021, 0x302F}, {0x3031, 0x3035}, {0x3041, 0x30FA}, {0x30FC, 0x318E},
    {0x3400, 0x4DBF}, {0x4E00, 0xA4CF},  // CJK ideographs, Yi
    {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    {0xFF10, 0xFF19}, {0xFF21, 0xFF5A}, {0x20000, 0x3134F},  // full-width forms, CJK extensions
}};
// clang-format on

bool IsWordCharacter(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    for (const auto& range : NonAsciiWordRanges) {
        if (c < range.first) return false;  // the table is sorted
        if (c <= range.last) {
            // Full-width punctuation between the full-width letters is not a word character.
            if (range.first == 0xFF21 && c > 0xFF3A && c < 0xFF41 && c != 0xFF3F) return false;
            return true;
        }
    }
    return false;
}

// Exactly `digits` hex digits at `position`.
bool ReadHex(std::string_view text, std::size_t position, int digits, char32_t& value) {
    if (position + static_cast<std::size_t>(digits) > text.size()) return false;
    value = 0;
    for (int i = 0; i < digits; ++i) {
        const int digit = engine::Utf::HexDigitValue(text[position + static_cast<std::size_t>(i)]);
        if (digit < 0) return false;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return true;
}

// Empty or white space only. Without allocating: it runs once per entry on the parse thread.
bool IsBlank(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            ++i;
            continue;
        }
        std::size_t length = 1;
        const char32_t codePoint = DecodeAt(text, i, length);
        const bool space = codePoint == 0x85 || codePoint == 0xA0 || codePoint == 0x1680 ||
                           (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 || codePoint == 0x2029 ||
                           codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
        if (!space) return false;
        i += length;
    }
    return true;
}

// Entries in a file, for sizing its table once.
std::size_t CountEntries(std::string_view text) {
    std::size_t count = text.starts_with(TBBaseLanguageFileParser::PrefixMsgId) ? 1 : 0;
    for (auto at = text.find("\nmsgid \""); at != std::string_view::npos; at = text.find("\nmsgid \"", at + 1)) ++count;
    return count;
}

}  // namespace

bool TBBaseLanguageFileParser::TryUnescape(std::string_view text, std::string& out, std::string& error) {
    out.clear();
    if (text.find('\\') == std::string_view::npos) {
        out.assign(text);
        return true;
    }
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (++i >= text.size()) {
            error = "the text ends with a lone backslash";
            return false;
        }
        const char e = text[i];
        if (e >= '0' && e <= '7') {
            // Up to three octal digits; like the unescaping it follows, only the low byte counts.
            char32_t value = 0;
            for (int digits = 0; digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++digits, ++i) {
                value = value * 8 + static_cast<char32_t>(text[i] - '0');
            }
            out += engine::Utf::FromCodePoint(value & 0xFF);
            continue;
        }
        switch (e) {
            // clang-format off
            case 'n': out.push_back('\n'); ++i; continue;
            case 'r': out.push_back('\r'); ++i; continue;
            case 't': out.push_back('\t'); ++i; continue;
            case 'f': out.push_back('\f'); ++i; continue;
            case 'v': out.push_back('\v'); ++i; continue;
            case 'a': out.push_back('\a'); ++i; continue;
            case 'e': out.push_back('\x1B'); ++i; continue;
            case 'b': out.push_back('\b'); ++i; continue;
            // clang-format on
            case 'x':
            case 'u': {
                const int digits = e == 'x' ? 2 : 4;
                char32_t value = 0;
                if (!ReadHex(text, i + 1, digits, value)) {
                    error = std::string("too few hex digits after \\") + e;
                    return false;
                }
                i += 1 + static_cast<std::size_t>(digits);
                // A UTF-16 pair written as two \u escapes is one character.
                char32_t low = 0;
                if (e == 'u' && value >= 0xD800 && value <= 0xDBFF && i + 1 < text.size() && text[i] == '\\' &&
                    text[i + 1] == 'u' && ReadHex(text, i + 2, 4, low) && low >= 0xDC00 && low <= 0xDFFF) {
                    value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
                out += engine::Utf::FromCodePoint(value);
                continue;
            }
            case 'c': {
                if (i + 1 >= text.size()) {
                    error = "a control letter is missing after \\c";
                    return false;
                }
                char letter = text[i + 1];
                if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
                if (letter < '@' || letter > '_') {
                    error = "unrecognised control character after \\c: " + engine::Utf::LogExcerpt(text.substr(i + 1, 1));
                    return false;
                }
                out.push_back(static_cast<char>(letter - '@'));
                i += 2;
                continue;
            }
            default:
                break;
        }
        std::size_t length = 1;
        const char32_t escaped = DecodeAt(text, i, length);
        if (IsWordCharacter(escaped)) {
            error = "unrecognised escape \\" + engine::Utf::LogExcerpt(text.substr(i, length));
            return false;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return true;
}

void TBBaseLanguageFileParser::Parse(std::string_view text, Table& table, std::vector<Problem>& problems) {
    table.reserve(table.size() + CountEntries(text));
    LineReader reader(text);
    std::string_view line;
    std::string key;
    std::string error;
    while (reader.Next(line)) {
        if (!line.starts_with(PrefixMsgId)) continue;
        const int keyLine = reader.lineNumber();
        if (line.size() <= PrefixMsgId.size()) {
            problems.push_back({keyLine, "the msgid line has no key"});
            continue;
        }
        const std::string_view rawKey = WithoutLastCharacter(line.substr(PrefixMsgId.size()));

        // Only the very next line can hold the text; it is consumed either way.
        std::string_view textLine;
        const bool hasTextLine = reader.Next(textLine) && textLine.starts_with(PrefixMsgStr);
        const int textLineNumber = reader.lineNumber();

        // The key is looked up by the source text as the code writes it, so its escapes are
        // resolved as a text's are: msgid "a \"b\"" is the source text a "b".
        if (!TryUnescape(rawKey, key, error)) {
            problems.push_back({keyLine, "the key \"" + engine::Utf::LogExcerpt(rawKey) + "\" cannot be read: " + error});
            continue;
        }

        // The entry's slot is taken at once and given back when no text is stored in it.
        const auto [entry, added] = table.try_emplace(key);
        if (!added) {
            problems.push_back(
                {keyLine, "the key \"" + engine::Utf::LogExcerpt(entry->first) + "\" is already in the table; the first text is kept"});
            continue;
        }
        bool stored = false;
        if (hasTextLine) {
            if (textLine.size() <= PrefixMsgStr.size()) {
                problems.push_back({textLineNumber, "the msgstr line of the key \"" + engine::Utf::LogExcerpt(entry->first) + "\" has no text"});
            } else if (!TryUnescape(WithoutLastCharacter(textLine.substr(PrefixMsgStr.size())), entry->second, error)) {
                problems.push_back(
                    {textLineNumber, "the text of the key \"" + engine::Utf::LogExcerpt(entry->first) + "\" cannot be read: " + error});
            } else {
                stored = !IsBlank(entry->second);
            }
        }
        if (!stored) table.erase(entry);
    }
}

}  // namespace TB::Base

#include "engine/text/Utf.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls visit(codePoint, bytes) for each code point; an invalid byte is visited alone as
// U+FFFD, with `bytes` empty so callers that rebuild text write the replacement instead.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
    auto it = text.begin();
    const auto end = text.end();
    while (it != end) {
        const auto bad = utf8::find_invalid(it, end);
        while (it != bad) {
            const auto start = it;
            const char32_t codePoint = utf8::unchecked::next(it);
            visit(codePoint, std::string_view(&*start, static_cast<size_t>(it - start)));
        }
        if (bad != end) {
            visit(kReplacement, std::string_view());
            it = bad + 1;
        }
    }
}

bool IsEncodable(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

void AppendCodePoint(std::string& out, char32_t codePoint) {
    utf8::unchecked::append(IsEncodable(codePoint) ? codePoint : kReplacement, std::back_inserter(out));
}

void AppendVisited(std::string& out, char32_t codePoint, std::string_view bytes) {
    if (bytes.empty()) {
        AppendCodePoint(out, codePoint);
    } else {
        out.append(bytes);
    }
}

int Utf16Units(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

bool IsAsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// Characters (above DEL) a log line cannot show as themselves: C1 controls and the line and
// paragraph separators would break the line; the rest show as nothing or as a plain space, so a
// reader could not tell they were there.
bool IsUnseenInALogLine(char32_t c) {
    return (c >= 0x80 && c <= 0xA0) || c == 0xAD || c == 0x061C || c == 0x1680 || c == 0x180E ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) ||
           c == 0x3000 || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace

std::u16string Utf::ToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t codePoint, std::string_view) {
        if (codePoint >= 0x10000) {
            const char32_t offset = codePoint - 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(codePoint));
        }
    });
    return result;
}

std::string Utf::FromUtf16(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            const char32_t low = text[++i];
            AppendCodePoint(result, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            AppendCodePoint(result, unit);  // a lone surrogate comes out as U+FFFD
        }
    }
    return result;
}

int Utf::Utf16Length(std::string_view text) {
    int length = 0;
    ForEachCodePoint(text, [&](char32_t codePoint, std::string_view) { length += Utf16Units(codePoint); });
    return length;
}

std::string Utf::Utf16Substring(std::string_view text, int start, int length) {
    const int total = Utf16Length(text);
    const int first = std::clamp(start, 0, total);
    int count = length == -1 ? total - first : std::clamp(length, 0, total - first);
    const int last = first + count;

    std::string result;
    int position = 0;
    ForEachCodePoint(text, [&](char32_t codePoint, std::string_view bytes) {
        const int units = Utf16Units(codePoint);
        if (position >= first && position + units <= last) AppendVisited(result, codePoint, bytes);
        position += units;
    });
    return result;
}

int Utf::Utf16IndexOf(std::string_view haystack, std::string_view needle, int start) {
    const std::u16string hay = ToUtf16(haystack);
    const std::u16string find = ToUtf16(needle);
    const size_t from = static_cast<size_t>(std::max(start, 0));
    if (from > hay.size()) return -1;
    const size_t found = std::u16string_view(hay).find(find, from);
    return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
}

std::vector<char32_t> Utf::CodePoints(std::string_view text) {
    std::vector<char32_t> result;
    result.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t codePoint, std::string_view) { result.push_back(codePoint); });
    return result;
}

std::string Utf::FromCodePoint(char32_t codePoint) {
    std::string result;
    AppendCodePoint(result, codePoint);
    return result;
}

int Utf::CodePointCount(std::string_view text) {
    int count = 0;
    ForEachCodePoint(text, [&](char32_t, std::string_view) { ++count; });
    return count;
}

bool Utf::IsValid(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string Utf::Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string result;
    result.reserve(text.size() + 8);
    ForEachCodePoint(text, [&](char32_t codePoint, std::string_view bytes) {
        AppendVisited(result, codePoint, bytes);
    });
    return result;
}

std::string Utf::LogExcerpt(std::string_view text, std::size_t maxCodePoints) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(std::min(text.size(), maxCodePoints * 4) + 24);
    std::size_t count = 0;
    auto appendByte = [&out](unsigned char byte) {
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0x0F];
    };
    // A character is at most 4 bytes, so nothing past this window can be written.
    const std::string_view window = text.substr(0, std::min(text.size(), maxCodePoints * 4));
    auto it = window.begin();
    const auto end = window.end();
    while (it != end && count < maxCodePoints) {
        const auto bad = utf8::find_invalid(it, end);
        while (it != bad && count < maxCodePoints) {
            const auto start = it;
            const char32_t codePoint = utf8::unchecked::next(it);
            if (codePoint < 0x20 || codePoint == 0x7F) {
                appendByte(static_cast<unsigned char>(codePoint));
            } else if (IsUnseenInALogLine(codePoint)) {
                out += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4) out += hex[(codePoint >> shift) & 0x0F];
            } else {
                out.append(&*start, static_cast<std::size_t>(it - start));
            }
            ++count;
        }
        if (it == bad && bad != end && count < maxCodePoints) {
            appendByte(static_cast<unsigned char>(*bad));
            ++it;
            ++count;
        }
    }
    if (static_cast<std::size_t>(it - window.begin()) < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

bool Utf::IsCjk(char32_t codePoint) {
    return (codePoint >= 0x4E00 && codePoint <= 0x9FFF) || (codePoint >= 0x3400 && codePoint <= 0x4DBF);
}

std::string Utf::ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string Utf::ToUpperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

bool Utf::EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char ca = a[i];
        char cb = b[i];
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<char>(cb - 'A' + 'a');
        if (ca != cb) return false;
    }
    return true;
}

int Utf::HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Utf::IsBlank(std::string_view text) {
    while (!text.empty()) {
        if (IsAsciiSpace(static_cast<unsigned char>(text.front()))) {
            text.remove_prefix(1);
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
        } else {
            return false;
        }
    }
    return true;
}

std::string Utf::Trim(std::string_view text) {
    for (;;) {
        if (!text.empty() && IsAsciiSpace(static_cast<unsigned char>(text.front()))) {
            text.remove_prefix(1);
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!text.empty() && IsAsciiSpace(static_cast<unsigned char>(text.back()))) {
            text.remove_suffix(1);
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    return std::string(text);
}

}  // namespace engine

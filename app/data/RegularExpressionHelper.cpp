/*
 * Pulls numbers, words, Chinese text and tags out of strings with hand-written left-to-right
 * scanners. Those that look only for ASCII walk the bytes, which works on UTF-8 because no byte of
 * a multi-byte character is in the ASCII range; those that judge other scripts decode to code
 * points first. Runs carries both the Chinese and the English lists, and the flags of GetBoolArray
 * come from the English one. Matches never overlap and come out in text order.
 */
#include "app/data/RegularExpressionHelper.h"

#include <charconv>
#include <cstdlib>

#include "engine/diagnostics/Debug.h"
#include "engine/text/Split.h"
#include "engine/text/Utf.h"

namespace TB::QL {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLatin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A word character: letters, digits and "_", in any script.
bool IsWord(char32_t c) {
    // ASCII is settled here by listing what counts. From 0x80 up the logic turns round: the ranges
    // below list what does not count, and everything else is a word character.
    if (c < 0x80) return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_';
    if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows, shapes
    if (c >= 0x3000 && c <= 0x303F) return false;  // CJK punctuation
    if (c >= 0xFF00 && c <= 0xFF0F) return false;  // full-width punctuation
    // The gaps between these full-width ranges are the full-width digits and letters, which stay
    // word characters.
    if (c >= 0xFF1A && c <= 0xFF20) return false;
    if (c >= 0xFF3B && c <= 0xFF40) return false;
    if (c >= 0xFF5B && c <= 0xFF65) return false;
    // Of the signs from 0xA0 to 0xBF only ª, µ and º count as letters; × and ÷ sit among the
    // accented letters and are excluded one by one.
    if (c == 0xA0 || (c >= 0xA1 && c <= 0xBF && c != 0xAA && c != 0xB5 && c != 0xBA) || c == 0xD7 || c == 0xF7) {
        return false;
    }
    return true;
}

// Runs of characters that pass `keep`, as texts.
template <class Keep>
std::vector<std::string> Runs(std::string_view s, Keep keep) {
    std::vector<std::string> runs;
    std::string current;
    for (char32_t c : engine::Utf::CodePoints(s)) {
        if (keep(c)) {
            current += engine::Utf::FromCodePoint(c);
        } else if (!current.empty()) {
            // A moved-from string has an unspecified value, so it must be cleared before the next
            // run is collected.
            runs.push_back(std::move(current));
            current.clear();
        }
    }
    // A run that reaches the end of the text has no following character to close it.
    if (!current.empty()) runs.push_back(std::move(current));
    return runs;
}

std::string Remove(std::string_view text, std::string_view what) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // An empty `what` would match everywhere and advance by 0, so without the first test the
        // loop would never end.
        if (!what.empty() && text.substr(i, what.size()) == what) {
            i += what.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

std::vector<int> RegularExpressionHelper::GetIntArray(std::string_view s) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < s.size();) {
        if (!IsDigit(s[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < s.size() && IsDigit(s[end])) ++end;
        int value = 0;
        // Reports a value out of range instead of wrapping: 2147483647 is kept, 2147483648 is
        // skipped. A minus sign is not part of the run, so "-5" gives 5.
        const auto result = std::from_chars(s.data() + i, s.data() + end, value);
        if (result.ec == std::errc()) {
            numbers.push_back(value);
        } else {
            engine::Debug::LogWarning("RegularExpressionHelper: " + std::string(s.substr(i, end - i)) +
                                      " is too long for a 32-bit integer and is skipped");
        }
        i = end;
    }
    return numbers;
}

std::vector<float> RegularExpressionHelper::GetFloatArray(std::string_view s) {
    std::vector<float> numbers;
    for (std::size_t i = 0; i < s.size();) {
        // A minus counts whenever a digit follows directly, whatever stands before it: "3-5" gives
        // 3 and -5.
        const bool negative = s[i] == '-' && i + 1 < s.size() && IsDigit(s[i + 1]);
        if (!negative && !IsDigit(s[i])) {
            ++i;
            continue;
        }
        std::size_t end = negative ? i + 1 : i;
        while (end < s.size() && IsDigit(s[end])) ++end;
        // The point belongs to the number only with a digit behind it: "5." gives 5, and "1.2.3"
        // gives 1.2 and then 3.
        if (end + 1 < s.size() && s[end] == '.' && IsDigit(s[end + 1])) {
            ++end;
            while (end < s.size() && IsDigit(s[end])) ++end;
        }
        // strtof needs a terminated string, which a slice of a view is not, hence the copy.
        const std::string match(s.substr(i, end - i));
        numbers.push_back(std::strtof(match.c_str(), nullptr));
        i = end;
    }
    return numbers;
}

std::vector<std::string> RegularExpressionHelper::GetChineseArray(std::string_view s) {
    return Runs(s, [](char32_t c) { return JudgeIsChinese(c); });
}

std::vector<std::string> RegularExpressionHelper::GetCharacterArray(std::string_view s) {
    std::vector<std::string> characters;
    for (char32_t c : engine::Utf::CodePoints(s)) {
        if (JudgeIsChinese(c)) characters.push_back(engine::Utf::FromCodePoint(c));
    }
    return characters;
}

std::vector<std::string> RegularExpressionHelper::GetEnglishArray(std::string_view s) {
    // The range test must come before the cast: U+0141 cut down to one byte would be 0x41, the
    // letter "A".
    return Runs(s, [](char32_t c) { return c < 0x80 && IsLatin(static_cast<char>(c)); });
}

std::vector<std::string> RegularExpressionHelper::SplitStringBySymbol(std::string_view s, std::string_view symbol) {
    // Only the ordinary space is dropped; tabs and line breaks stay in the pieces. A symbol that
    // contains a space can never match afterwards.
    const std::string text = Remove(s, " ");
    const auto pieces = engine::Split(text, symbol);
    return {pieces.begin(), pieces.end()};
}

std::vector<bool> RegularExpressionHelper::GetBoolArray(std::string_view s) {
    std::vector<bool> flags;
    // The comparison is case-sensitive and digits form no run: "true,True,1" gives true, false and
    // no third entry.
    for (const auto& word : GetEnglishArray(s)) flags.push_back(word == "true");
    return flags;
}

std::string RegularExpressionHelper::GetFileName(std::string_view filePath) {
    const auto points = engine::Utf::CodePoints(filePath);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] != U'/') continue;
        std::size_t end = i + 1;
        while (end < points.size() && IsWord(points[end])) ++end;
        // The word must be non-empty and end right at a dot, otherwise the search goes on at the
        // next slash. "/a/b/cat.png" gives "cat", while "/my-pic.png" gives an empty text because
        // "-" ends the word.
        if (end > i + 1 && end < points.size() && points[end] == U'.') {
            std::string name;
            for (std::size_t k = i + 1; k < end; ++k) name += engine::Utf::FromCodePoint(points[k]);
            return name;
        }
    }
    return {};
}

std::string RegularExpressionHelper::RemoveRichTextSymbols(std::string_view s, bool withSplitter) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            std::size_t end = i + 1;
            // The shortest run of non-blank characters closed by ">".
            while (end < s.size() && s[end] != '>' && !(s[end] == ' ' || s[end] == '\t' || s[end] == '\n' ||
                                                      s[end] == '\r' || s[end] == '\f' || s[end] == '\v')) {
                ++end;
            }
            // A blank before the closing bracket means this is no tag, so "a < b" stays whole.
            // "<>" does count as one. With the splitter each tag becomes one space: "<b>hi</b>"
            // turns into " hi ".
            if (end < s.size() && s[end] == '>') {
                if (withSplitter) out += ' ';
                i = end + 1;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

bool RegularExpressionHelper::IsPunctuation(char32_t c) {
    // Full-width and typographic marks only; an ASCII comma or full stop is not found here.
    static constexpr std::u32string_view Marks = U"，。？：；‘’！“”—…、";
    return Marks.find(c) != std::u32string_view::npos;
}

// The full-width yen sign counts as Chinese too, so GetChineseArray and GetCharacterArray also
// return it.
bool RegularExpressionHelper::JudgeIsChinese(char32_t c) { return (c >= 0x4E00 && c <= 0x9FA5) || c == U'￥'; }

std::string RegularExpressionHelper::RemoveSizeFromRichText(std::string_view richText) {
    std::string out;
    for (std::size_t i = 0; i < richText.size();) {
        if (richText.substr(i, 7) == "</size>") {
            i += 7;
            continue;
        }
        if (richText.substr(i, 6) == "<size=") {
            std::size_t end = i + 6;
            while (end < richText.size() && IsDigit(richText[end])) ++end;
            // At least one digit and then ">" are required, so "<size=>" and "<size=1.5>" are
            // copied as ordinary text, while "<size=20>" is dropped.
            if (end > i + 6 && end < richText.size() && richText[end] == '>') {
                i = end + 1;
                continue;
            }
        }
        out += richText[i++];
    }
    return out;
}

}  // namespace TB::QL

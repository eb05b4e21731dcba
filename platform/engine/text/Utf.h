#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Character-level work on UTF-8 text. Lengths and indexes that the app counts are UTF-16 code
// units, as the app's original runtime counts them: a Chinese character in the Basic
// Multilingual Plane counts one, an emoji counts two.
//
// Nothing here throws. An invalid byte in the input reads as one U+FFFD (so it counts one
// UTF-16 unit and comes back as U+FFFD from anything that rebuilds text).
class Utf {
public:
    // What editors may write at the very start of a UTF-8 text; it is not part of the text.
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    static std::u16string ToUtf16(std::string_view text);
    // An unpaired surrogate becomes U+FFFD.
    static std::string FromUtf16(std::u16string_view text);

    static int Utf16Length(std::string_view text);
    // Start and length are UTF-16 units; length -1 runs to the end. Start clamps to
    // [0, length of text]; length clamps to what is left, and any other negative length reads
    // as 0. A surrogate pair cut by either end is dropped whole, so the result is valid UTF-8.
    static std::string Utf16Substring(std::string_view text, int start, int length = -1);
    // Ordinal search; answers the UTF-16 index of the first match at or after `start`, or -1.
    // A negative start reads as 0; an empty needle is found at `start` when it is in range.
    static int Utf16IndexOf(std::string_view haystack, std::string_view needle, int start = 0);

    static std::vector<char32_t> CodePoints(std::string_view text);
    // A surrogate or a value above U+10FFFF gives U+FFFD.
    static std::string FromCodePoint(char32_t codePoint);
    static int CodePointCount(std::string_view text);
    static bool IsValid(std::string_view text);
    // Each invalid byte becomes U+FFFD; valid text comes back unchanged.
    static std::string Sanitize(std::string_view text);
    // Outside input made fit for a log line: at most `maxCodePoints` characters, each C0 control
    // and invalid byte written as "\xNN", each character that would break the line or show as
    // nothing or as a plain space (C1 controls, line separators, byte-order marks, zero-width and
    // direction marks, no-break and other wide spaces) as "\uXXXX", and a cut text ending in
    // "... (N bytes)".
    static std::string LogExcerpt(std::string_view text, std::size_t maxCodePoints = 64);

    // The app matches U+4E00..U+9FA5; extension A and the rest of the unified block count too.
    static bool IsCjk(char32_t codePoint);

    // ASCII letters only; every other byte is left as it is.
    static std::string ToLowerAscii(std::string_view text);
    static std::string ToUpperAscii(std::string_view text);
    // Equal when only ASCII letters differ in case.
    static bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);
    // The value of one hexadecimal digit (either case), or -1.
    static int HexDigitValue(char c);
    // Strips ASCII white space and U+3000 (ideographic space) from both ends.
    static std::string Trim(std::string_view text);
    // Empty, or nothing but what Trim strips.
    static bool IsBlank(std::string_view text);
};

}  // namespace engine

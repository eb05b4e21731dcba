/*
 * Runs the Utf helpers over small tables of input and expected output; the tests share only the
 * encoded U+FFFD constant, so they do not depend on one another. The Utf16 functions take and
 * return positions in UTF-16 units, not bytes, so a character outside the basic plane counts as
 * two. A byte that is not part of valid UTF-8 is read as one U+FFFD, except in the case, trim and
 * log helpers, which keep or escape the raw byte.
 */
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// "😀" is U+1F600: two UTF-16 units. "\xE4\xB8" is "汉" cut after two bytes.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

TEST(UtfTest, Utf16LengthCountsUnitsAndInvalidBytes) {
    struct Case {
        std::string text;
        int length;
    };
    // "a😀汉" gives 1 + 2 + 1 = 4 units. The cut character gives 2, one for each stray byte, not 1
    // for the whole fragment. The literal before "A" is split because a hex escape takes every hex
    // digit that follows, so the letter would otherwise join the escape.
    const std::vector<Case> cases = {
        {"", 0},
        {"abc", 3},
        {"汉字", 2},
        {"😀", 2},
        {"a😀汉", 4},
        {"\xFF", 1},
        {"\xE4\xB8", 2},
        {"\xE4\xB8" "A", 3},
        {"\xED\xA0\x80", 3},  // an encoded surrogate is not valid UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf::Utf16Length(c.text), c.length) << c.text;
    }
}

TEST(UtfTest, Utf16SubstringClampsAndNeverSplitsACodePoint) {
    struct Case {
        std::string text;
        int start;
        int length;
        std::string expected;
    };
    // In "a😀b" the units are a = 0, the pair = 1 and 2, b = 3. A length of -1 means up to the end,
    // while -5 gives nothing. A negative start becomes 0 before the length is applied, so start -3
    // with length 1 still yields the first character.
    const std::vector<Case> cases = {
        {"汉字学习", 1, 2, "字学"},
        {"汉字学习", 2, -1, "学习"},
        {"汉字", 0, -1, "汉字"},
        {"a😀b", 1, 2, "😀"},
        {"a😀b", 0, 2, "a"},   // ends inside the pair: the high half is dropped
        {"a😀b", 2, 2, "b"},   // starts inside the pair: the low half is dropped
        {"a😀b", 2, 1, ""},
        {"汉字", -3, 1, "汉"},
        {"汉字", 5, -1, ""},
        {"汉字", 1, 100, "字"},
        {"汉字", 0, -5, ""},
        {"a\xFF" "b", 1, 1, kReplacement},
        {"a\xFF" "b", 0, -1, std::string("a") + kReplacement + "b"},
    };
    for (const auto& c : cases) {
        const std::string result = Utf::Utf16Substring(c.text, c.start, c.length);
        EXPECT_EQ(result, c.expected) << c.text << " start " << c.start << " length " << c.length;
        // Holds for the rows with a stray byte too: the result carries U+FFFD in its place, never
        // the byte itself.
        EXPECT_TRUE(Utf::IsValid(result));
    }
}

TEST(UtfTest, Utf16IndexOfCountsUnits) {
    struct Case {
        std::string haystack;
        std::string needle;
        int start;
        int expected;
    };
    // The emoji row expects 2 because the pair takes two units, although the match lies four bytes
    // in. A negative start searches from 0, a start past the end finds nothing, and an empty
    // needle is found at the start itself.
    const std::vector<Case> cases = {
        {"我爱中文", "中文", 0, 2},
        {"😀中", "中", 0, 2},
        {"中a中", "中", 1, 2},
        {"中a中", "中", -4, 0},
        {"中文", "英", 0, -1},
        {"中文", "中", 3, -1},
        {"中文", "", 1, 1},
        {"a\xFF" "b", "b", 0, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf::Utf16IndexOf(c.haystack, c.needle, c.start), c.expected)
            << c.haystack << " / " << c.needle << " from " << c.start;
    }
}

TEST(UtfTest, Utf16ConversionRoundTripsAndReplacesLoneSurrogates) {
    EXPECT_EQ(Utf::ToUtf16("a汉😀"), std::u16string(u"a汉\U0001F600"));
    EXPECT_EQ(Utf::FromUtf16(u"a汉\U0001F600"), "a汉😀");
    EXPECT_EQ(Utf::ToUtf16("\xFF"), std::u16string(u"\uFFFD"));
    // Built from numbers because a string literal may not name a surrogate with an escape. The
    // high half is followed by "b" and the low half follows "b", so neither has a partner and each
    // becomes its own U+FFFD.
    const std::u16string lone = {u'a', char16_t(0xD83D), u'b', char16_t(0xDE00)};
    EXPECT_EQ(Utf::FromUtf16(lone), std::string("a") + kReplacement + "b" + kReplacement);
}

TEST(UtfTest, CodePointsReadEachInvalidByteAsReplacement) {
    EXPECT_EQ(Utf::CodePoints("a汉😀"), (std::vector<char32_t>{U'a', U'汉', U'\U0001F600'}));
    // The two bytes of the cut character become two replacements, and reading picks up again at
    // "A" without swallowing it.
    EXPECT_EQ(Utf::CodePoints("\xE4\xB8" "A"), (std::vector<char32_t>{0xFFFD, 0xFFFD, U'A'}));
    EXPECT_EQ(Utf::CodePointCount("a汉😀"), 3);
    EXPECT_EQ(Utf::CodePointCount("\xC0\xAF"), 2);  // overlong "/"
}

TEST(UtfTest, FromCodePointEncodesOrReplaces) {
    EXPECT_EQ(Utf::FromCodePoint(U'汉'), "汉");
    EXPECT_EQ(Utf::FromCodePoint(U'\U0001F600'), "😀");
    // The first surrogate, and below it the first value past U+10FFFF, are the two kinds of number
    // that have no UTF-8 encoding.
    EXPECT_EQ(Utf::FromCodePoint(0xD800), kReplacement);
    EXPECT_EQ(Utf::FromCodePoint(0x110000), kReplacement);
}

TEST(UtfTest, SanitizeReplacesInvalidBytesAndKeepsValidText) {
    EXPECT_TRUE(Utf::IsValid("汉字😀"));
    EXPECT_FALSE(Utf::IsValid("\xE4\xB8"));
    EXPECT_EQ(Utf::Sanitize("汉字😀"), "汉字😀");
    EXPECT_EQ(Utf::Sanitize("a\xFF汉\xE4\xB8"),
              std::string("a") + kReplacement + "汉" + kReplacement + kReplacement);
    EXPECT_TRUE(Utf::IsValid(Utf::Sanitize("\xC0\xAF\xED\xA0\x80")));
}

TEST(UtfTest, IsCjkCoversTheMatchedRangeAndItsNeighbours) {
    struct Case {
        char32_t codePoint;
        bool cjk;
    };
    // Both accepted blocks are tested at their edges: 0x3400 to 0x4DBF with 0x33FF and 0x4DC0
    // outside, and 0x4E00 to 0x9FFF with 0xA000 outside. Ideographic space, fullwidth comma and
    // the supplementary ideographs from 0x20000 do not count.
    const std::vector<Case> cases = {
        {0x4E00, true},  {0x9FA5, true},  {0x9FA6, true},  {0x9FFF, true},   {0x3400, true},
        {0x4DBF, true},  {0x4DC0, false}, {0xA000, false}, {0x3000, false},  {U'A', false},
        {0x33FF, false}, {0xFF0C, false}, {0x20000, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf::IsCjk(c.codePoint), c.cjk) << std::hex << static_cast<uint32_t>(c.codePoint);
    }
}

TEST(UtfTest, CaseMappingTouchesAsciiLettersOnly) {
    EXPECT_EQ(Utf::ToLowerAscii("Hello 汉字 ÄB 1!"), "hello 汉字 Äb 1!");
    EXPECT_EQ(Utf::ToUpperAscii("hello 汉字 äb 1!"), "HELLO 汉字 äB 1!");
    // Invalid bytes pass through unchanged here; case mapping does not sanitize.
    EXPECT_EQ(Utf::ToLowerAscii("\xC3\xFF"), "\xC3\xFF");
    EXPECT_TRUE(Utf::EqualsIgnoreCaseAscii("Content-TYPE", "content-type"));
    // The second bytes, 0x84 and 0xA4, differ by 0x20, just as "A" and "a" do, and so do "[" and
    // "{" below. A fold that flips that bit without first checking for a letter would call them
    // equal.
    EXPECT_FALSE(Utf::EqualsIgnoreCaseAscii("\xC3\x84", "\xC3\xA4")) << "only ASCII letters fold";
    EXPECT_FALSE(Utf::EqualsIgnoreCaseAscii("ab", "abc"));
    EXPECT_FALSE(Utf::EqualsIgnoreCaseAscii("[", "{")) << "punctuation near the letters does not fold";
}

TEST(UtfTest, HexDigitValueReadsBothCasesAndRefusesTheRest) {
    EXPECT_EQ(Utf::HexDigitValue('0'), 0);
    EXPECT_EQ(Utf::HexDigitValue('9'), 9);
    EXPECT_EQ(Utf::HexDigitValue('a'), 10);
    EXPECT_EQ(Utf::HexDigitValue('F'), 15);
    // Apart from the space, these are the direct neighbours of the three digit ranges, where an
    // off-by-one bound would show.
    for (const char c : {'g', 'G', '/', ':', '@', '`', ' '}) EXPECT_EQ(Utf::HexDigitValue(c), -1) << c;
}

TEST(UtfTest, TrimStripsAsciiAndIdeographicSpace) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"  \t汉字\r\n", "汉字"},
        {"\u3000汉 字\u3000 ", "汉 字"},
        {"\u3000\u3000", ""},
        {"", ""},
        {"a\u3000", "a"},
        {"\xE3\x80", "\xE3\x80"},  // a cut ideographic space is not a space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf::Trim(c.text), c.expected) << c.text;
        // A text is blank exactly when trimming leaves nothing, so one table serves both
        // functions; the empty text is blank.
        EXPECT_EQ(Utf::IsBlank(c.text), c.expected.empty()) << c.text;
    }
}

}  // namespace
TEST(UtfTest, LogExcerptIsShortPrintableAndSaysHowLongTheTextWas) {
    const struct {
        std::string text;
        // Limits the characters taken from the text, not the bytes or the length of the excerpt:
        // with 3, "汉字ok" keeps three characters and reports its full 3 + 3 + 2 = 8 bytes. Four
        // invalid bytes fill a limit of 4 although their escapes take sixteen characters.
        std::size_t max;
        std::string excerpt;
    } cases[] = {
        {"plain", 64, "plain"},
        {"汉字ok", 3, "汉字o... (8 bytes)"},
        {std::string("a\0b\n\x7f", 5), 64, "a\\x00b\\x0A\\x7F"},
        {"\xff\xfe\xe6\xb1", 64, "\\xFF\\xFE\\xE6\\xB1"},
        {"\xc2\x85\xe2\x80\xa8", 64, "\\u0085\\u2028"},
        // Marks and spaces a reader could not see: a byte-order mark, a no-break space, a
        // zero-width space, a right-to-left mark and an ideographic space.
        {"\xef\xbb\xbf" "a\xc2\xa0" "b\xe2\x80\x8b\xe2\x80\x8f\xe3\x80\x80" "汉", 64, "\\uFEFFa\\u00A0b\\u200B\\u200F\\u3000汉"},
        {std::string(100000, '\xff'), 4, "\\xFF\\xFF\\xFF\\xFF... (100000 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf::LogExcerpt(c.text, c.max), c.excerpt) << c.text.substr(0, 20);
}

}  // namespace engine

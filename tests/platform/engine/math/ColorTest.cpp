/*
 * Checks colours as floats and as bytes, and the HTML text forms that lead in and out of them.
 * Arithmetic runs on float channels, while formatting and the parsing checks go through 8-bit
 * values, so rounding and clamping decide much of what is expected. Rejected text must also leave
 * a known colour in the output.
 */
#include "engine/math/Color.h"

#include <ostream>

#include <gtest/gtest.h>

namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these must stay in namespace engine
// with the colour types and not move into the unnamed namespace.
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The casts print numbers; an 8-bit channel streamed directly would come out as a character.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace {

TEST(ColorTest, ConstructionDefaults) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    Color zeroed;
    EXPECT_EQ(zeroed.r + zeroed.g + zeroed.b + zeroed.a, 0.0f);
    EXPECT_EQ(Color(), Color::clear());
    EXPECT_EQ(Color::grey(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST(ColorTest, LerpClampsAndOperatorsWorkPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    // Alpha is interpolated like the other channels, so halfway from red to clear both red and
    // alpha are 0.5.
    EXPECT_EQ(Color::Lerp(Color::red(), Color::clear(), 0.5f), Color(0.5f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color(0.5f, 0.5f, 0.5f, 1.0f), 2.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Color(0.5f, 1.0f, 0.2f, 1.0f) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.25f, 0.5f, 0.1f, 0.5f));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(ColorTest, Color32ConversionRoundsToNearestAndClamps) {
    // Half of 255 is 127.5 and goes up to 128, while 0.499 of a step goes down to 0.
    EXPECT_EQ(Color32(Color(0.5f, 1.0f / 255.0f, 0.499f / 255.0f, 1.0f)), Color32(128, 1, 0, 255));
    // Out-of-range channels clamp to 255 and 0; 0.998 times 255 is 254.49 and gives 254, and 0.002
    // gives 0.51 and rounds to 1.
    EXPECT_EQ(Color32(Color(1.7f, -0.3f, 0.998f, 0.002f)), Color32(255, 0, 254, 1));
    // Every byte survives a trip through float.
    for (int value = 0; value < 256; ++value) {
        std::uint8_t byte = static_cast<std::uint8_t>(value);
        Color32 original(byte, byte, 255, byte);
        EXPECT_EQ(Color32(Color(original)), original) << value;
    }
}

TEST(ColorTest, HtmlStringsAreUppercaseHexWithoutHash) {
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f, 0.0f)), "ABCDEF00");
    // Clamping comes before formatting, so a channel cannot spill past its two digits.
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(2.0f, -1.0f, 0.0f)), "FF0000");
}

TEST(ColorTest, ParsesHexAndNamedColours) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit: in #f80c, 8 becomes 0x88 or 136, and c becomes 0xCC or 204.
    // Without alpha digits the colour is opaque, and names match in either case.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},    {"#ff8000", {255, 128, 0, 255}},  {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"#F80", {255, 136, 0, 255}},       {"#f80c", {255, 136, 0, 204}},    {"#000", {0, 0, 0, 255}},
        {"red", {255, 0, 0, 255}},          {"TEAL", {0, 128, 128, 255}},     {"green", {0, 128, 0, 255}},
        {"lightblue", {173, 216, 230, 255}}, {"Grey", {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, parsed));
        EXPECT_EQ(Color32(parsed), c.expected);
    }
    Color parsed;
    // These channels are whole byte steps, 51, 102, 153 and 204 out of 255, so passing through hex
    // loses nothing.
    ASSERT_TRUE(Color::TryParseHtmlString("#" + Color::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), parsed));
    EXPECT_EQ(parsed, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(ColorTest, RejectsBadInputWithAZeroedColour) {
    // The accepted digit counts are 3, 4, 6 and 8. The entries with signs, spaces or 0x have a
    // permitted length, so they catch a parser that hands the digits to a lenient number routine.
    const char* bad[] = {"",        "#",        "#1",      "#12",       "#12345",   "#1234567", "#123456789",
                         "FF0000",  "#GG0000",  "#12 456", "# 123456",  "#ff00zz",  "reddish",  " red",
                         "red ",    "#+1+2+3",  "#0x1234", "rgb(1,2,3)"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // The colour starts non-zero, so the comparison with Color() proves that a failed parse
        // overwrites it.
        Color parsed(0.3f, 0.3f, 0.3f, 0.3f);
        EXPECT_FALSE(Color::TryParseHtmlString(text, parsed));
        EXPECT_EQ(parsed, Color());
    }
}

}  // namespace
}  // namespace engine

/*
 * Pins down the exact text that Format and FormatNumber produce, and the ties-to-even rounding of
 * RoundHalfToEven. The formatting tests run through a fixture whose log sink gathers warnings for
 * the length of one test, so a case can check both the text and whether a warning was raised. For
 * the bad input tried here, Format leaves the placeholder as written and FormatNumber falls back
 * to the default text, with one warning per call.
 */
#include "engine/text/Format.h"

#include "engine/diagnostics/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// Captures the warnings Format logs.
class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this fixture's address, so the sink has to be removed in TearDown,
        // before the fixture is destroyed.
        _sink = Debug::AddSink([this](LogType type, const std::string& message) {
            if (type == LogType::Warning) warnings.push_back(message);
        });
    }
    void TearDown() override { Debug::RemoveSink(_sink); }

    std::vector<std::string> warnings;

private:
    int _sink = 0;
};

struct PatternCase {
    std::string pattern;
    std::string expected;
};

TEST_F(FormatTest, PlaceholdersEscapesAndAlignment) {
    const std::vector<PatternCase> cases = {
        {"{0}", "42"},
        {"{1}{0}", "汉字42"},
        {"{0}+{0}", "42+42"},
        {"no placeholders", "no placeholders"},
        {"{{0}}", "{0}"},
        {"{{{0}}}", "{42}"},
        {"a}}b{{", "a}b{"},
        {"[{0,5}]", "[   42]"},
        {"[{0,-5}]", "[42   ]"},
        {"[{1,4}]", "[  汉字]"},  // width counts UTF-16 units
        {"[{1,1}]", "[汉字]"},
        {"[{0,5:D4}]", "[ 0042]"},
        {"[{0 , -4 :X}]", "[2A  ]"},
        {"{2}|{3}|{4:D3}", "2.5|True|-007"},
    };
    for (const auto& c : cases) {
        // The five arguments answer to indexes 0 to 4. In "{{{0}}}" the first two braces give one
        // literal brace, {0} gives 42 and the last two give the closing brace.
        EXPECT_EQ(Format(c.pattern, 42, "汉字", 2.5, true, -7), c.expected) << c.pattern;
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(FormatTest, BadPlaceholdersAreKeptAsWrittenWithOneWarning) {
    const std::vector<PatternCase> cases = {
        {"{5}", "{5}"},
        {"{0} {9,3:F2}", "42 {9,3:F2}"},
        {"{5} and {6}", "{5} and {6}"},
        {"{x}", "{x}"},
        {"{ 0}", "{ 0}"},
        {"{0,}", "{0,}"},
        {"{0;1}", "{0;1}"},
        {"{0", "{0"},
        {"a { {0}", "a { 42"},
        {"a } b {0}", "a } b 42"},
        {"{0:Z}", "{0:Z}"},
        {"{1:D2}", "{1:D2}"},  // D is for integers
        {"{0:F100}", "{0:F100}"},
        {"{0:0%}", "{0:0%}"},
    };
    for (const auto& c : cases) {
        // The list grows with each warning, so it is emptied per case to count for this pattern
        // alone; "{5} and {6}" has two bad placeholders yet must add one warning.
        warnings.clear();
        EXPECT_EQ(Format(c.pattern, 42, 2.5), c.expected) << c.pattern;
        // ASSERT rather than EXPECT, because warnings[0] is read next and needs an element to be
        // there.
        ASSERT_EQ(warnings.size(), 1u) << c.pattern;
        EXPECT_EQ(warnings[0].rfind("Format: ", 0), 0u) << warnings[0];
    }
    warnings.clear();
    EXPECT_EQ(Format("{0}"), "{0}");
    EXPECT_EQ(warnings.size(), 1u);
}

// A caller's own type: Format takes its text from the const ToString member.
struct Named {
    std::string ToString() const { return "named"; }
};

TEST_F(FormatTest, ArgumentKinds) {
    const std::string text = "s";
    const std::string_view view = "v";
    const char* none = nullptr;
    // int8_t is written as a number although it is a character type underneath, while 'c' stays a
    // character. The null const char* gives an empty text, seen as the two bars side by side.
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", int8_t{-5}, std::numeric_limits<uint64_t>::max(), 'c', text,
                     view, none, "lit"),
              "-5|18446744073709551615|c|s|v||lit");
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", Named{}, U'汉', false, short{-3}), "named|汉|False|-3");
    // Texts and bools ignore format strings, as the runtime's do.
    EXPECT_EQ(Format("{0:F2}|{1:D3}|{2:X}", "abc", true, Named{}), "abc|True|named");
    // Negative hexadecimal shows the argument's own width.
    EXPECT_EQ(Format("{0:X}|{1:X}|{2:x}|{3:X}", -1, int8_t{-1}, int64_t{-2}, uint16_t{0xBEEF}),
              "FFFFFFFF|FF|fffffffffffffffe|BEEF");
    EXPECT_EQ(Format("{0:d2}:{1:d2}", 5, 9), "05:09");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(FormatTest, DefaultTextsOfFloatsAndDoubles) {
    // At most seven significant digits are shown, so 16777216 becomes 1.677722E+07 and a third
    // stops after seven threes. Negative zero loses its sign.
    const std::vector<std::pair<float, std::string>> floats = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {1e20f, "1E+20"},
        {1.5e-5f, "1.5E-05"},
        {0.0001f, "0.0001"},
        {16777216.0f, "1.677722E+07"},
        {100.0f, "100"},
        {-2.5f, "-2.5"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, expected] : floats) EXPECT_EQ(Format("{0}", value), expected) << expected;

    // Doubles show at most fifteen significant digits: 0.1 + 0.2 is stored as 0.30000000000000004
    // and comes out as 0.3. The 0.1f entry shows the float's error once widened.
    const std::vector<std::pair<double, std::string>> doubles = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1e-5, "1E-05"},
        {0.1f, "0.100000001490116"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, expected] : doubles) EXPECT_EQ(Format("{0}", value), expected) << expected;
}

struct NumberCase {
    std::string formatString;
    double value;
    std::string expected;
};

TEST_F(FormatTest, StandardFormatsOfDoubles) {
    // Ties go away from zero, as 2.5 to 3 and -2.5 to -3, and they are judged on the decimal
    // digits: 2.675 is stored slightly below that value yet gives 2.68. P multiplies by 100 first,
    // so 12.345 becomes 1234.5 and then 1,235. G turns to an exponent once it reaches the
    // precision or drops below -4: G3 writes 1234.5 as 1.23E+03, while 0.00012345 stays plain.
    const std::vector<NumberCase> cases = {
        {"F2", 2.675, "2.68"},
        {"F2", 0.125, "0.13"},
        {"F0", 2.5, "3"},
        {"F0", -2.5, "-3"},
        {"F0", 0.5, "1"},
        {"F", 1.0, "1.00"},
        {"f1", -0.04, "0.0"},  // rounds to zero: no sign
        {"F3", 1e-10, "0.000"},
        {"F2", 999.995, "1000.00"},
        {"F1", 1e20, "100000000000000000000.0"},
        {"N1", 1234567.25, "1,234,567.3"},
        {"N", 1234.5, "1,234.50"},
        {"n0", -999.5, "-1,000"},
        {"N2", 0.5, "0.50"},
        {"P", 0.1234, "12.34 %"},
        {"P1", 0.5, "50.0 %"},
        {"p0", 12.345, "1,235 %"},
        {"P0", -0.125, "-13 %"},
        {"E", 1234.56, "1.234560E+003"},
        {"e2", -0.000123456, "-1.23e-004"},
        {"E0", 0.0, "0E+000"},
        {"E1", 9.96, "1.0E+001"},
        {"G", 0.1 + 0.2, "0.3"},
        {"G3", 1234.5, "1.23E+03"},
        {"g3", 1234.5, "1.23e+03"},
        {"G4", 0.00012345, "0.0001235"},
        {"G2", 0.000012, "1.2E-05"},
        {"R", 0.1, "0.1"},
        {"R", 1.0 / 3.0, "0.3333333333333333"},
        {"R", 1e15, "1E+15"},
        {"F2", std::nan(""), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.formatString), c.expected) << c.formatString << " " << c.value;
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(FormatTest, StandardFormatsOfIntegers) {
    struct Case {
        std::string formatString;
        int64_t value;
        std::string expected;
    };
    // The precision of D and X counts digits without the sign, so D5 of -42 is -00042. The
    // smallest int64_t is listed because its magnitude does not fit the signed type.
    const std::vector<Case> cases = {
        {"D", 42, "42"},
        {"D5", -42, "-00042"},
        {"d2", 7, "07"},
        {"D1", 123, "123"},
        {"D", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"X", 255, "FF"},
        {"x4", 255, "00ff"},
        {"X", -1, "FFFFFFFFFFFFFFFF"},
        {"F2", 5, "5.00"},
        {"N0", 1234567, "1,234,567"},
        {"N", -1234, "-1,234.00"},
        {"P0", 1, "100 %"},
        {"E2", 12345, "1.23E+004"},
        {"G", 123456789, "123456789"},
        {"G3", 12345, "1.23E+04"},
        {"R", 77, "77"},
        {"", -3, "-3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.formatString), c.expected) << c.formatString << " " << c.value;
    }
    // Narrower types keep their width and precision.
    EXPECT_EQ(FormatNumber(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(2.675f, "F2"), "2.68");
    EXPECT_EQ(FormatNumber(0.1f, ""), "0.1");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(FormatTest, CustomPatterns) {
    // A "0" pads with zeros where a "#" shows nothing: 0.5 as "#.##" is .5 and zero as "#" is
    // empty. Whole digits beyond the pattern are kept, so 12.5 as ".00" is 12.50.
    const std::vector<NumberCase> cases = {
        {"#0.00", 3.14159, "3.14"},
        {"#0.00", 0.5, "0.50"},
        {"#0.00", 2.675, "2.68"},
        {"#0.00", -0.001, "0.00"},
        {"0.0", 2.25, "2.3"},
        {"0.0", -2.25, "-2.3"},
        {"00", 7, "07"},
        {"00", 123, "123"},
        {"00", 2.5, "03"},
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 12, "12"},
        {"#,##0", 0, "0"},
        {"#,##0.00", 1234.565, "1,234.57"},
        {"0.##", 1.5, "1.5"},
        {"0.##", 2, "2"},
        {"0.##", 2.005, "2.01"},
        {"0.0#", 1.234, "1.23"},
        {"0.0#", 1.2, "1.2"},
        {"#.##", 0.5, ".5"},
        {"#", 0, ""},
        {".00", 12.5, "12.50"},
        {"0.00元", 3, "3.00元"},
        {"0,", 12345, "12"},  // a comma before the point scales by a thousand
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.formatString), c.expected) << c.formatString << " " << c.value;
    }
    EXPECT_EQ(FormatNumber(int64_t{5}, "000"), "005");
    EXPECT_EQ(Format("{0:#0.00}|{1:0.0}", 2.675, 0.25f), "2.68|0.3");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(FormatTest, UnsupportedFormatStringFallsBackToDefaultText) {
    // Three calls with formats that do not suit the value, each adding one warning, hence the
    // count of three below.
    EXPECT_EQ(FormatNumber(2.5, "D2"), "2.5");
    EXPECT_EQ(FormatNumber(0.5, "0%"), "0.5");
    EXPECT_EQ(FormatNumber(int64_t{7}, "Q"), "7");
    ASSERT_EQ(warnings.size(), 3u);
    for (const auto& warning : warnings) EXPECT_EQ(warning.rfind("Format: ", 0), 0u) << warning;
}

TEST(RoundHalfToEvenTest, RoundsTheBinaryValueToEven) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // The value is scaled, rounded and scaled back: 0.125 at 2 decimals is 12.5, then 12, giving
    // 0.12, where F2 above gives 0.13. 1.005 times 100 falls just under 100.5 and yields 1.0.
    const std::vector<Case> cases = {
        {2.5, 0, 2.0},   {3.5, 0, 4.0},   {-2.5, 0, -2.0}, {-3.5, 0, -4.0}, {2.4, 0, 2.0},
        {2.6, 0, 3.0},   {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.005, 2, 1.0},
        {2.675, 2, 2.68},  // 2.675 × 100 rounds to exactly 267.5 in binary
        {1.25, 1, 1.2},  {1e17, 2, 1e17}, {0.5, -1, 0.0},  {1.5, 20, 1.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfToEven(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
    }
    // NaN compares unequal even to itself, so it cannot go in the table.
    EXPECT_TRUE(std::isnan(RoundHalfToEven(std::nan(""))));
}

}  // namespace
}  // namespace engine

/*
 * Pins down the line-based reading of .po text into a table of source text to translation, along
 * with the problems reported on the way. The parser looks at a msgid line and the single line
 * after it, takes what lies between the prefix and the last character, and resolves escapes in
 * both. Most tests go through the local Parse helper, which starts from an empty table; the last
 * two call TryUnescape directly to fix which escapes are accepted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/Language/TBBaseLanguageFileParser.h"

namespace TB::Base {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using Table = TBBaseLanguageFileParser::Table;
using Problem = TBBaseLanguageFileParser::Problem;

struct Parsed {
    Table table;
    std::vector<Problem> problems;
};

// Starts each call with an empty table and problem list. Parse itself adds to the table it is
// given, which KeysAlreadyInTheTableAreKept checks by calling it directly.
Parsed Parse(const std::string& text) {
    Parsed parsed;
    TBBaseLanguageFileParser::Parse(text, parsed.table, parsed.problems);
    return parsed;
}

TEST(TBBaseLanguageFileParserTest, ReadsEntriesAndResolvesEscapesInKeysAndTexts) {
    const auto parsed = Parse(
        "# Translator comment\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "msgid \"Say \\\"hi\\\"\"\n"
        "msgstr \"Sag \\\"hallo\\\"\\njetzt\"\n"
        "msgctxt \"menu\"\n"
        "msgid \"Yes\"\n"
        "msgstr \"是\"\n");
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_THAT(parsed.table, UnorderedElementsAre(Pair("Say \"hi\"", "Sag \"hallo\"\njetzt"), Pair("Yes", "是")))
        << "the key is the source text with plain quotes; the header entry (empty text) is dropped";
}

// Keys are the source texts as the code writes them: quoted link targets in rich text, and the
// two-character backslash-n sequences the account texts use for their line breaks.
TEST(TBBaseLanguageFileParserTest, AnEscapedKeyMatchesItsSourceText) {
    // The C++ literal adds its own layer of escaping: four backslashes and an n here are two
    // backslashes and an n in the file, which unescape to one backslash and an n, not to a line
    // break.
    const auto parsed = Parse(
        "msgid \"Read our <a href=\\\"tos\\\">Terms</a>.\"\n"
        "msgstr \"请阅读<a href=\\\"tos\\\">条款</a>。\"\n"
        "msgid \"<b>Deleted</b>\\\\n\\\\n1. Profile\"\n"
        "msgstr \"<b>已注销</b>\\\\n\\\\n1. 资料\"\n"
        "msgid \"Bad \\q key\"\n"
        "msgstr \"lost\"\n"
        "msgid \"Ends with \\\"\n"
        "msgid \"Consumed as the text line\"\n"
        "msgstr \"lost too\"\n");
    EXPECT_THAT(parsed.table, UnorderedElementsAre(Pair("Read our <a href=\"tos\">Terms</a>.", "请阅读<a href=\"tos\">条款</a>。"),
                                                   Pair("<b>Deleted</b>\\n\\n1. Profile", "<b>已注销</b>\\n\\n1. 资料")));
    ASSERT_EQ(parsed.problems.size(), 2u) << "a key with a bad escape stores nothing and still consumes the next line";
    EXPECT_EQ(parsed.problems[0].line, 5);
    EXPECT_THAT(parsed.problems[0].message, HasSubstr("\\q"));
    EXPECT_EQ(parsed.problems[1].line, 7);
    EXPECT_THAT(parsed.problems[1].message, HasSubstr("lone backslash"));
}

TEST(TBBaseLanguageFileParserTest, OnlyTheVeryNextLineCanHoldTheText) {
    // Each entry breaks the pairing in its own way. "First" takes the "Second" line as its text
    // line and stores nothing, and the msgstr "lost" is then skipped because no key is open.
    // Continuation lines are not joined, and a text of blanks counts as no text.
    const auto parsed = Parse(
        "msgid \"Commented\"\n"
        "# a comment where the text should be\n"
        "msgid \"AfterComment\"\n"
        "msgstr \"read\"\n"
        "msgid \"First\"\n"
        "msgid \"Second\"\n"
        "msgstr \"lost\"\n"
        "msgid \"Third\"\n"
        "msgstr \"kept\"\n"
        "msgid \"MultiLine\"\n"
        "msgstr \"first line \"\n"
        "\"second line\"\n"
        "msgid \"Plural\"\n"
        "msgid_plural \"Plurals\"\n"
        "msgstr[0] \"one\"\n"
        "msgid \"Blank\"\n"
        "msgstr \"   \"\n"
        "msgid \"Unclosed\n"
        "msgstr \"no closing quote\n"
        "msgid \"中文\n"
        "msgstr \"汉字\"");
    // None of these shapes counts as a problem; such entries are left out or cut short silently.
    EXPECT_TRUE(parsed.problems.empty());
    // The closing quote is not checked, so "Unclosed" loses its d. The cut takes a whole
    // character, not a byte: 中文 without its quote becomes 中, still valid UTF-8.
    EXPECT_THAT(parsed.table, UnorderedElementsAre(Pair("AfterComment", "read"), Pair("Third", "kept"),
                                                   Pair("MultiLine", "first line "), Pair("Unclose", "no closing quot"),
                                                   Pair("中", "汉字")))
        << "a msgid line consumed as the text line opens nothing; the last character goes whatever it is";
}

TEST(TBBaseLanguageFileParserTest, LinesEndAtLineFeedCarriageReturnOrBoth) {
    // A carriage return followed by a line feed must count as one line end. Counted as two, it
    // would put an empty line between msgid "A" and its msgstr, and the text would be lost.
    const auto parsed =
        Parse("msgid \"A\"\r\nmsgstr \"1\"\rmsgid \"B\"\nmsgstr \"2\"\r\n\r\nmsgid \"C\"\rmsgstr \"3\"");
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_THAT(parsed.table, UnorderedElementsAre(Pair("A", "1"), Pair("B", "2"), Pair("C", "3")));
}

TEST(TBBaseLanguageFileParserTest, ARepeatedKeyKeepsTheFirstTextAndIsReported) {
    const auto parsed = Parse(
        "msgid \"OK\"\n"
        "msgstr \"好\"\n"
        "msgid \"OK\"\n"
        "msgstr \"确定\"\n"
        "msgid \"OK\"\n");
    EXPECT_THAT(parsed.table, UnorderedElementsAre(Pair("OK", "好")));
    ASSERT_EQ(parsed.problems.size(), 2u) << "with or without a text, a repeat is rejected";
    EXPECT_EQ(parsed.problems[0].line, 3);
    EXPECT_THAT(parsed.problems[0].message, HasSubstr("\"OK\""));
    EXPECT_EQ(parsed.problems[1].line, 5);
}

TEST(TBBaseLanguageFileParserTest, UnreadableEntriesAreReportedAndTheRestIsRead) {
    const auto parsed = Parse(
        "msgid \"BadEscape\"\n"
        "msgstr \"a \\q b\"\n"
        "msgid \"\n"
        "msgid \"NoText\"\n"
        "msgstr \"\n"
        "msgid \"Good\"\n"
        "msgstr \"fine\"\n");
    EXPECT_THAT(parsed.table, UnorderedElementsAre(Pair("Good", "fine")));
    ASSERT_EQ(parsed.problems.size(), 3u);
    // A bad text is reported at its own line, 2, with the key named in the message, while a bad
    // key is reported at the msgid line.
    EXPECT_EQ(parsed.problems[0].line, 2);
    EXPECT_THAT(parsed.problems[0].message, HasSubstr("\\q"));
    EXPECT_THAT(parsed.problems[0].message, HasSubstr("BadEscape"));
    EXPECT_EQ(parsed.problems[1].line, 3) << "a msgid line no longer than its prefix";
    EXPECT_EQ(parsed.problems[2].line, 5) << "a msgstr line no longer than its prefix";
    EXPECT_THAT(parsed.problems[2].message, HasSubstr("NoText"));
}

TEST(TBBaseLanguageFileParserTest, KeysAlreadyInTheTableAreKept) {
    // A key from an earlier call is treated like a repeat within one text: the first value stays
    // and one problem is added.
    Table table{{"Yes", "earlier"}};
    std::vector<Problem> problems;
    TBBaseLanguageFileParser::Parse("msgid \"Yes\"\nmsgstr \"later\"\nmsgid \"No\"\nmsgstr \"否\"\n", table, problems);
    EXPECT_THAT(table, UnorderedElementsAre(Pair("Yes", "earlier"), Pair("No", "否")));
    EXPECT_EQ(problems.size(), 1u);
}

TEST(TBBaseLanguageFileParserTest, UnescapesAsRegularExpressionUnescapingDoes) {
    const struct {
        const char* escaped;
        std::string expected;
    } cases[] = {
        {R"(\n\r\t\f\v\a\e\b)", "\n\r\t\f\v\a\x1B\b"},
        {R"(\x41\x7a)", "Az"},
        {R"(\u4e2d\u6587)", "中文"},
        {R"(\uD83D\uDE00)", "\xF0\x9F\x98\x80"},
        {R"(\101\0x\1234)", std::string("A") + '\0' + "x" + "\x53" + "4"},
        {R"(\cA\cz\c[)", "\x01\x1A\x1B"},
        {R"(\"\\\.\ \。\!)", "\"\\. 。!"},
        {"no escapes at all", "no escapes at all"},
    };
    for (const auto& c : cases) {
        std::string out, error;
        EXPECT_TRUE(TBBaseLanguageFileParser::TryUnescape(c.escaped, out, error)) << c.escaped << ": " << error;
        EXPECT_EQ(out, c.expected) << c.escaped;
    }
}

TEST(TBBaseLanguageFileParserTest, RefusesEscapesOfWordCharactersAndIncompleteOnes) {
    for (const char* escaped : {R"(\q)", R"(\Z)", R"(\8)", R"(\9)", R"(\_)", R"(\中)", R"(\é)", R"(\Ж)", R"(\x4)",
                                R"(\x4g)", R"(\u12)", R"(\c)", R"(\c1)", "ends with \\"}) {
        std::string out, error;
        EXPECT_FALSE(TBBaseLanguageFileParser::TryUnescape(escaped, out, error)) << escaped;
        EXPECT_FALSE(error.empty()) << escaped;
    }
}

}  // namespace
}  // namespace TB::Base

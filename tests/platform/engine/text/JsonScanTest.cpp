/*
 * Checks JsonScan by comparison wherever it can: Json::TryParseDocument decides which texts are
 * well-formed, and the Plain method of ScanObjectMembers is the yardstick for the Indexed and
 * IndexedPortable ones. Inputs come from a shared list of texts, from seeded random edits, and
 * from strings padded so that escapes and faults slide across the 16-byte and 64-byte blocks. A
 * smaller group of tests spells out results directly: what compacting drops, how a sink receives
 * members, which errors and byte offsets are reported, and the nesting limit.
 */
#include "engine/text/JsonScan.h"

#include "engine/text/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using engine::JsonScan;

// The JSON reader is the judge: the scan must accept exactly what it accepts, and the compact
// text must read back to the same value.
using namespace std::string_literals;

// The headings inside are only a guide, since the tests ask the reader for the verdict on each
// text. The s suffix is needed where a NUL byte occurs, because a conversion from a plain literal
// would stop at it.
const std::vector<std::string> Texts = {
    // well-formed
    "0", "-0", "12", "-3.25", "1e5", "1E+2", "2.5e-3", "true", "false", "null", R"("")",
    R"("a\"b\\c\/d\b\f\n\r\t")", R"("\u00e9\u4e2d\ud83d\ude00")", "\"\xe6\xb1\x89\xe5\xad\x97\"",
    "\"\xf0\x9f\x98\x80\"", "[]", "{}", " [ 1 , [ 2 , { } ] ] ", "{\n \"a\" : [ true , null ] ,\"b\":{\"c\":\"d e\"}\n}",
    R"({"a":1,"a":2})",
    // malformed
    "", " ", "01", "-", "1.", ".5", "1e", "+1", "tru", "nul", "True", "[1,]", "[1 2]", "{\"a\"}", "{\"a\":}",
    "{\"a\":1,}", "{a:1}", "{'a':1}", R"("\x")", R"("\u12")", R"("\u12g4")", R"("\ud800")", R"("\udc00")",
    R"("\ud800\u0041")", "\"a\nb\"", "\"abc", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"",
    "\"\xe6\xb1\"", "\"\x80\"", "[1] [2]", "{} x", "[", "{\"a\":[1}", "\"\xff\"", "[1,\f2]",
    // NUL bytes and numbers at the edge of the double range
    "{\"code\":0}\0{}"s, "[\"a\0\"]"s, "\0"s, "1e999", "-1E+400", "[1e308]", "1.7976931348623157e308",
    "1.8e308", "1e-999", "-0.0000001e-400", "0.0001e310", std::string(309, '9'), std::string(308, '9'),
    "1e99999999999999999999", "1e-99999999999999999999",
    // a byte-order mark, only at the very start
    "\xef\xbb\xbf{\"a\":1}", " \xef\xbb\xbf{}", "\xef\xbb{}", "[\"\xef\xbb\xbf\"]",
};

bool ReaderAccepts(const std::string& text) {
    engine::JsonDocument document;
    return engine::Json::TryParseDocument(text, document);
}

TEST(JsonScanTest, AcceptsExactlyWhatTheReaderAcceptsAndCompactsToTheSameValue) {
    for (const auto& text : Texts) {
        const bool accepted = ReaderAccepts(text);
        std::string compact;
        std::string error;
        EXPECT_EQ(JsonScan::Compact(text, compact, &error), accepted) << text;
        if (accepted) {
            // nlohmann's parse throws on malformed text, so values are compared only in the
            // accepted branch.
            EXPECT_EQ(nlohmann::json::parse(compact), nlohmann::json::parse(text)) << text;
            std::string again;
            EXPECT_TRUE(JsonScan::Compact(compact, again));
            EXPECT_EQ(again, compact) << "compacting twice changes nothing more";
            EXPECT_LE(compact.size(), text.size());
        } else {
            EXPECT_NE(error.find("at byte"), std::string::npos) << text << " -> " << error;
            EXPECT_TRUE(compact.empty());
        }
    }
}

// A few bytes replaced, inserted or dropped, drawn from `alphabet`, with a fixed seed.
struct Mutator {
    // Unsigned arithmetic wraps at 32 bits, so one starting state gives the same sequence of edits
    // on every run.
    std::uint32_t state;
    std::string alphabet;

    std::uint32_t Next(std::uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the lowest eight are
        // dropped before the remainder is taken. The bound must not be zero.
        return (state >> 8) % bound;
    }

    std::string Mutated(std::string text) {
        for (std::uint32_t edits = 1 + Next(3); edits > 0; --edits) {
            // The place may equal the length, which lets an insertion append; replacing and
            // erasing there are skipped. An erase that asks for more bytes than remain stops at
            // the end.
            const std::size_t at = Next(static_cast<std::uint32_t>(text.size() + 1));
            const char c = alphabet[Next(static_cast<std::uint32_t>(alphabet.size()))];
            switch (Next(3)) {
                case 0: if (at < text.size()) text[at] = c; break;
                case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                default: if (at < text.size()) text.erase(at, 1 + Next(4)); break;
            }
        }
        return text;
    }
};

// Mutations of well-formed texts (bytes replaced, inserted or dropped, from an alphabet rich in
// JSON's own characters) must be judged the same by the scan and the reader.
TEST(JsonScanTest, AgreesWithTheReaderOnRandomMutations) {
    const std::string seeds[] = {
        R"({"code":0,"gameData":{"region":"China","list":[1,-2.5e3,true,null]},"s":"\u4e2d\n"})",
        R"([1e308,-0,0.5E-3,"æ±",{"a":[[],{}]}])",
        R"({"n":123456789012345678901234567890,"e":1e-400})",
    };
    // Without the s suffix the alphabet would end at its \x00 and lose the control and high bytes
    // after it.
    const std::string alphabet = "{}[]:,\"\\ 0123456789.eE+-tfnul\x00\x01\x7f\x80\xc3\xa9\xe6\xff"s;
    Mutator mutator{12345, alphabet};
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string text = mutator.Mutated(seeds[mutator.Next(std::size(seeds))]);
        std::string compact;
        const bool scanned = JsonScan::Compact(text, compact);
        ASSERT_EQ(scanned, ReaderAccepts(text)) << text;
        if (scanned) {
            ++accepted;
            engine::JsonDocument fromCompact, fromText;
            ASSERT_TRUE(engine::Json::TryParseDocument(compact, fromCompact));
            ASSERT_TRUE(engine::Json::TryParseDocument(text, fromText));
            ASSERT_EQ(fromCompact, fromText) << text;
        }
    }
    // Documents are compared only for accepted texts, so this count keeps that branch from going
    // unused.
    EXPECT_GT(accepted, 100) << "the mutations should leave some texts well-formed";
}

// Long strings are looked at sixteen bytes at a time: each escape, multi-byte character and
// fault must be judged alike wherever it falls against those blocks and the end of the text.
TEST(JsonScanTest, StringsAreJudgedAlikeAtEveryPlaceInALongString) {
    const std::vector<std::string> pieces = {
        R"(\")", R"(\\)", R"(\n)", R"(\/)", R"(\u4e2d)", R"(\ud83d\ude00)", R"(\"\\)", R"(\\\")", "\xc3\xa9",
        "\xe6\xb1\x89", "\xf0\x9f\x98\x80", "\xe6\xb1\x89\xe5\xad\x97",
        // faults
        "\x01", "\x1f", R"(\x)", R"(\u12)", R"(\ud800)", "\xe6\xb1", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
        "\x80", "\xff", R"(\)"};
    for (const auto& piece : pieces) {
        // After the opening quote the piece starts at byte 1 to 34, passing every position in a
        // sixteen-byte block at least twice.
        for (std::size_t before = 0; before <= 33; ++before) {
            for (const std::size_t after : {0, 1, 7, 15, 16, 17}) {
                const std::string text = "\"" + std::string(before, 'a') + piece + std::string(after, 'b') + "\"";
                const bool accepted = ReaderAccepts(text);
                std::string compact;
                ASSERT_EQ(JsonScan::Compact(text, compact), accepted) << text;
                // The text holds no space between tokens, so compacting must return it unchanged.
                if (accepted) EXPECT_EQ(compact, text);
                // The same string as a member's value, the closing brace right after it.
                std::string member;
                const auto result = JsonScan::ScanObjectMembers("{\"k\":" + text + "}", [&](const std::string&) { return &member; });
                EXPECT_EQ(result.ok, accepted) << text;
                if (accepted) EXPECT_EQ(member, text);
                // Without the closing quote no piece can make the string whole, not even one
                // ending in an escaped quote.
                EXPECT_FALSE(JsonScan::Compact(text.substr(0, text.size() - 1), compact)) << "not closed: " << text;
            }
        }
    }
}

TEST(JsonScanTest, CompactDropsOnlyTheSpaceBetweenTokens) {
    std::string compact;
    ASSERT_TRUE(JsonScan::Compact("{ \"k\" : [ 1.50 , \"x  y\" , { \"z\" : null } ] }", compact));
    // Tokens keep their spelling: 1.50 does not lose its last zero, and the double space inside "x
    // y" stays.
    EXPECT_EQ(compact, R"({"k":[1.50,"x  y",{"z":null}]})");
}

TEST(JsonScanTest, MembersOfTheTopObjectGoWhereTheSinkSaysAndTheLaterDuplicateCounts) {
    std::map<std::string, std::string> kept;
    std::vector<std::string> seen;
    const auto result = JsonScan::ScanObjectMembers(
        R"( { "a" : { "x" : [1, 2] }, "skip": [ {"deep": true} ], "b\u0021" : "t", "a": "again" } )",
        [&](const std::string& key) -> std::string* {
            seen.push_back(key);
            return key == "skip" ? nullptr : &kept[key];
        });
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.isObject);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "skip", "b!", "a"}));
    EXPECT_EQ(kept["a"], R"("again")");
    EXPECT_EQ(kept["b!"], R"("t")");
    EXPECT_EQ(kept.count("skip"), 0u);
}

TEST(JsonScanTest, TopLevelOtherThanAnObjectOrBrokenTextIsReported) {
    const auto noSink = [](const std::string&) -> std::string* { return nullptr; };
    const auto array = JsonScan::ScanObjectMembers("[1, 2]", noSink);
    EXPECT_TRUE(array.ok);
    EXPECT_FALSE(array.isObject);

    const auto cut = JsonScan::ScanObjectMembers(R"({"a": {"b": 1})", noSink);
    EXPECT_FALSE(cut.ok);
    EXPECT_FALSE(cut.isObject);
    // The text is 14 bytes long, so byte 14 is its end, where the outer object still lacks a
    // brace.
    EXPECT_EQ(cut.error, "',' or '}' is missing in an object at byte 14");

    const auto trailing = JsonScan::ScanObjectMembers(R"({"a": 1} {"b": 2})", noSink);
    EXPECT_FALSE(trailing.ok);
    // The first object takes bytes 0 to 7 and a space byte 8, so the second object begins at 9.
    EXPECT_EQ(trailing.error, "text follows the value at byte 9");
}

TEST(JsonScanTest, NestingDeeperThanTheLimitIsRefusedWithoutExhaustingTheStack) {
    const std::string deep(100000, '[');
    std::string compact;
    std::string error;
    EXPECT_FALSE(JsonScan::Compact(deep, compact, &error));
    EXPECT_NE(error.find("nesting is too deep"), std::string::npos);

    // The limit is inclusive: exactly MaxDepth open brackets are still accepted.
    std::string atLimit = std::string(JsonScan::MaxDepth, '[') + std::string(JsonScan::MaxDepth, ']');
    EXPECT_TRUE(JsonScan::Compact(atLimit, compact));
}

// The indexed reading must hand out the same members and report the same result and error as
// the tokenizer alone, byte for byte, wherever a fault or an escape falls against its 64-byte
// blocks.
struct Outcome {
    bool ok = false;
    bool isObject = false;
    std::string error;
    std::vector<std::pair<std::string, std::string>> members;  // "-" for a member only checked
    // Equality covers the error text and the members handed out before a fault, not just the
    // verdict.
    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print an Outcome in a failure
// message.
void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << (outcome.ok ? "ok" : "refused") << (outcome.isObject ? ", an object" : "") << " '" << outcome.error << "'";
    for (const auto& [key, value] : outcome.members) *os << " [" << key << "=" << value << "]";
}

Outcome ScanWith(const std::string& text, JsonScan::Method method) {
    Outcome outcome;
    std::vector<std::string> keys;
    // Appending to a deque leaves earlier elements where they are, so a pointer handed to the scan
    // is not invalidated by later members; a vector could move them.
    std::deque<std::string> values;
    const auto result = JsonScan::ScanObjectMembers(
        text,
        [&](const std::string& key) -> std::string* {
            keys.push_back(key);
            if (key == "skip") {
                // A skipped member still adds an entry, so that values[i] goes with keys[i] below.
                values.emplace_back("-");
                return nullptr;
            }
            // The string starts with other text, so a scan that appends, or leaves it alone,
            // differs from one that replaces it.
            return &values.emplace_back("stale");
        },
        method);
    outcome.ok = result.ok;
    outcome.isObject = result.isObject;
    outcome.error = result.error;
    for (std::size_t i = 0; i < keys.size(); ++i) outcome.members.emplace_back(keys[i], values[i]);
    return outcome;
}

void ExpectSameAsTheTokenizer(const std::string& text) {
    const Outcome plain = ScanWith(text, JsonScan::Method::Plain);
    EXPECT_EQ(ScanWith(text, JsonScan::Method::Indexed), plain) << text;
    EXPECT_EQ(ScanWith(text, JsonScan::Method::IndexedPortable), plain) << text;
}

TEST(JsonScanTest, IndexedReadingMatchesTheTokenizerAroundBlockEdges) {
    const std::vector<std::string> inString = {
        R"(\")", R"(\\)", R"(\\\")", R"(\\\\)", R"(\\\\\")", R"(\n)", R"(\/)", R"(\u4e2d)", R"(\ud83d\ude00)",
        "\xc3\xa9", "\xe6\xb1\x89", "\xf0\x9f\x98\x80", "\xe6\xb1\x89\xe5\xad\x97", " \t",
        // faults
        "\x01", "\t", "\x1f", R"(\x)", R"(\u12)", R"(\u12g4)", R"(\ud800)", R"(\udc00)", R"(\ud800\u0041)", "\xe6\xb1",
        "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80", "\xff", std::string("\0", 1), R"(\)"};
    const std::vector<std::string> scalars = {"0",  "-0", "12",   "1.5e3", "1e999", "1e-400", "-",     "1.",
                                              "01", "2e", "true", "fals",  "nullx", "truex",  "1\"a\"", "\xc3\xa9"};
    // The first text below has six bytes before the padding, so its piece starts at byte 6 to 76
    // and meets the edge at 64 when pad is 58.
    for (std::size_t pad = 0; pad <= 70; ++pad) {
        const std::string a(pad, 'a');
        for (const auto& piece : inString) {
            ExpectSameAsTheTokenizer("{\"k\":\"" + a + piece + "\",\"skip\":\"" + piece + "\"}");
            ExpectSameAsTheTokenizer("{\"" + a + piece + "\":[1],\"b\":2}");
            ExpectSameAsTheTokenizer("{\"k\":\"" + a + piece);  // not closed
        }
        for (const auto& scalar : scalars) {
            // With pad 0 the list begins with a comma, which is malformed; the three methods must
            // then report the same error.
            ExpectSameAsTheTokenizer("{\"n\":[" + std::string(pad, '7') + "," + scalar + "],\"m\":" + scalar + "}");
            ExpectSameAsTheTokenizer("{\"n\":" + std::string(pad, ' ') + scalar + "}");
        }
        // White space and structure straddling the edge.
        const std::string s(pad, ' ');
        ExpectSameAsTheTokenizer("{" + s + "\"a\"" + s + ":" + s + "[ 1 ,{ \"x\" : null } ]" + s + ",\"b\":{}}" + s);
        ExpectSameAsTheTokenizer("{\"a\":" + std::string(pad, '[') + std::string(pad, ']') + "}");
        ExpectSameAsTheTokenizer("{\"a\":1" + s + "}" + s + "x");
        ExpectSameAsTheTokenizer("{\"a\":1," + s + "}");
    }
}

TEST(JsonScanTest, IndexedReadingMatchesTheTokenizerOnWholeTexts) {
    for (const auto& text : Texts) {
        ExpectSameAsTheTokenizer(text);
        ExpectSameAsTheTokenizer("{\"v\":" + text + "}");
        ExpectSameAsTheTokenizer("{\"v\": " + text + " , \"skip\":" + text + "}");
    }
    for (const int depth : {JsonScan::MaxDepth - 1, JsonScan::MaxDepth, JsonScan::MaxDepth + 1}) {
        // The outer object is one level itself, so depth - 1 brackets bring the nesting to exactly
        // depth.
        ExpectSameAsTheTokenizer("{\"d\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}");
        std::string objects = "{\"d\":";
        // Opens depth - 2 inner objects, so with the outer one there are depth - 1 to close.
        for (int i = 1; i < depth - 1; ++i) objects += "{\"e\":";
        objects += "0" + std::string(depth - 1, '}');
        ExpectSameAsTheTokenizer(objects);
    }
    for (const std::string text : {"\xef\xbb\xbf{\"a\":1}", "\xef\xbb\xbf {\"a\" : \"\xe6\xb1\x89\"}", "", "  ", "{",
                                   "{\"a\":1}}", "{\"a\"1}", "{\"a\" \"b\":1}", "{\"a\":\"x\"\"y\"}", "{:1}", "{\"a\":1 2}"}) {
        ExpectSameAsTheTokenizer(text);
    }
    // A key with escapes is decoded; a member given twice is handed out twice.
    ExpectSameAsTheTokenizer(R"({"b\u0021\n":"t","b\u0021\n":[ 1 ],"a":{"x" : [1, 2]}})");
}

TEST(JsonScanTest, ASinkMayScanAnotherTextOnTheSameThread) {
    std::map<std::string, std::string> outer;
    std::string inner;
    const auto result = JsonScan::ScanObjectMembers(R"({"a":{"x":1},"b":[2],"c":"3"})", [&](const std::string& key) {
        // A whole scan runs while the outer one waits for its answer, so it must not disturb what
        // the outer scan still needs. The inner string takes y, z and w in turn, each replacing
        // the last, which leaves the {} of w.
        JsonScan::ScanObjectMembers(R"({"y":[true],"z":0,"w":{}})", [&](const std::string&) { return &inner; });
        return &outer[key];
    });
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(outer, (std::map<std::string, std::string>{{"a", R"({"x":1})"}, {"b", "[2]"}, {"c", R"("3")"}}));
    EXPECT_EQ(inner, "{}");
}

TEST(JsonScanTest, IndexedReadingMatchesTheTokenizerOnRandomMutations) {
    const std::string seed =
        R"({"code":0,"msg":"","gameData":{"region":"China","list":[1,-2.5e3,true,null,"\u4e2d\n"]},)"
        R"("items":[{"id":1,"title":"汉字课 1 — lesson","w":0.125,"tags":["a","bc"]},{"id":2,"s":"\"q\\"}],)"
        R"("custom":"{\"lessons\":[{\"id\":\"L0\",\"stars\":0}]}"})";
    const std::string alphabet = "{}[]:,\"\\ \n0123456789.eE+-tfnul\x00\x01\x7f\x80\xc3\xa9\xe6\xff"s;
    Mutator mutator{4242, alphabet};
    for (int round = 0; round < 6000; ++round) {
        const std::string text = mutator.Mutated(seed);
        ExpectSameAsTheTokenizer(text);
        // The helper's EXPECT failures do not end this test, so it stops here after the first text
        // that differs.
        if (HasFailure()) return;
    }
}

}  // namespace

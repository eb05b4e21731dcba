/*
 * Checks how records declared with the ENGINE_JSON_RECORD macros, and free-form JsonDocument
 * values, are written as JSON and read back. The defaults of Sample and the constant kSampleJson
 * describe the same data, and many tests lean on that pair. Writing tests compare exact text,
 * while reading tests cover missing, mistyped, repeated and unknown members and the reports about
 * them. Limits on depth and number range are tried as well, and the last test reads the same texts
 * straight into records and through a document and expects equal results.
 */
#include "engine/text/Json.h"

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/text/Utf.h"

namespace quillora::jsontest {

// The gap and the negative value show that an enum travels as its underlying number, Happy as 3.
enum class Mood { Calm = 0, Happy = 3, Cross = -2 };

struct Stroke {
    int index = 0;
    std::string name;
};
ENGINE_JSON_RECORD(Stroke, index, name)

struct Sample {
    // A default-constructed Sample must write exactly kSampleJson, so a default changed here has
    // to be changed there too. Defaults other than zero also show when a read left a field alone.
    bool flag = true;
    bool off = false;
    int negative = -42;
    // This is 2^53 + 1, which no double can hold; a path through double would turn it into
    // 9007199254740992.
    std::int64_t big = 9007199254740993;
    std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    std::uint8_t small = 200;
    Mood mood = Mood::Happy;
    float tenth = 0.1f;
    float one = 1.0f;
    float large = 1e20f;
    float negativeZero = -0.0f;
    double precise = 0.1;
    std::string escaped = "q\"b\\s/\b\f\n\r\t\x01\x1f";
    std::string chinese = "汉字";
    std::string empty;
    Stroke stroke{7, "横"};
    std::vector<Stroke> strokes{{1, "a"}, {2, "b"}};
    std::vector<int> none;
    std::vector<float> values{1.5f, 100.0f};
    std::vector<std::vector<int>> grid{{1, 2}, {}};
};
// The written text follows this list, so its order has to match kSampleJson.
ENGINE_JSON_RECORD(Sample, flag, off, negative, big, huge, small, mood, tenth, one, large, negativeZero, precise,
                   escaped, chinese, empty, stroke, strokes, none, values, grid)

constexpr const char* kSampleJson =
    R"({"flag":true,"off":false,"negative":-42,"big":9007199254740993,"huge":18446744073709551615,"small":200,)"
    R"("mood":3,"tenth":0.1,"one":1.0,"large":1e+20,"negativeZero":-0.0,"precise":0.1,)"
    R"("escaped":"q\"b\\s/\b\f\n\r\t\u0001\u001f","chinese":"汉字","empty":"",)"
    R"("stroke":{"index":7,"name":"横"},"strokes":[{"index":1,"name":"a"},{"index":2,"name":"b"}],)"
    R"("none":[],"values":[1.5,100.0],"grid":[[1,2],[]]})";

// Records that keep what they do not declare, nested and in a list, the way a save file's are.
struct KeptEntry {
    int id = 0;
    engine::JsonUnknownMembers unknownMembers;
};
// The second name is the member that takes what the record does not declare; its contents are
// written back after the declared members, and it is not listed among them.
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(KeptEntry, unknownMembers, id)

struct Kept {
    int version = 1;
    std::vector<KeptEntry> entries;
    std::shared_ptr<KeptEntry> single;
    // Stroke keeps no unknown members, so whatever is extra in this one is lost on a read.
    Stroke plain;
    engine::JsonUnknownMembers unknownMembers;
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(Kept, unknownMembers, version, entries, single, plain)

// A record declared inside a class is declared after it by its qualified name.
struct Sheet {
    struct Row {
        float score = 0.0f;
    };
    std::string title = "练习";
    Stroke first{1, "横"};
    std::vector<Row> rows{{0.5f}};
    std::vector<float> scores{1.0f, 0.25f};
    std::vector<int> empty;
    bool done = false;
};
ENGINE_JSON_RECORD(Sheet::Row, score)
ENGINE_JSON_RECORD(Sheet, title, first, rows, scores, empty, done)

struct Wide {
    // Each default equals the number in its name, which lets the test build the expected text in a
    // loop.
    int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10, f11 = 11,
        f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20, f21 = 21,
        f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30, f31 = 31,
        f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40, f41 = 41;
};
ENGINE_JSON_RECORD(Wide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18,
                   f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37,
                   f38, f39, f40, f41)

struct FloatBox {
    float value = 0.0f;
};
ENGINE_JSON_RECORD(FloatBox, value)

struct DoubleBox {
    double value = 0.0;
};
ENGINE_JSON_RECORD(DoubleBox, value)

struct IntBox {
    // A 7 left in either field marks one that a read did not touch.
    int value = 7;
    unsigned count = 7;
};
ENGINE_JSON_RECORD(IntBox, value, count)

// Members that may be absent.
struct Maybe {
    std::optional<std::vector<int>> list;
    std::shared_ptr<Stroke> stroke;
    std::optional<int> count = 3;
};
ENGINE_JSON_RECORD(Maybe, list, stroke, count)

namespace {

using engine::Json;

TEST(JsonWriteTest, CompactTextCoversEveryFieldKind) {
    EXPECT_EQ(Json::ToJson(Sample{}), kSampleJson);
}

TEST(JsonWriteTest, PrettyTextIndentsByFourOneItemPerLine) {
    constexpr const char* expected = R"({
    "title": "练习",
    "first": {
        "index": 1,
        "name": "横"
    },
    "rows": [
        {
            "score": 0.5
        }
    ],
    "scores": [
        1.0,
        0.25
    ],
    "empty": [],
    "done": false
})";
    EXPECT_EQ(Json::ToJson(Sheet{}, true), expected);
}

TEST(JsonWriteTest, FloatsUseTheirOwnShortestText) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Equal-length candidates resolve to the closer one, so big integral floats keep all digits.
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {0.1f, "0.1"},   {1.0f, "1.0"},   {100.0f, "100.0"}, {1.5f, "1.5"},      {-3.25f, "-3.25"},
        {1e20f, "1e+20"}, {1e-5f, "1e-05"}, {-0.0f, "-0.0"},   {123456792.0f, "123456792.0"},
        {nan, "NaN"},    {inf, "Infinity"}, {-inf, "-Infinity"},
    };
    // Whole values keep a ".0". The bare NaN and Infinity are not standard JSON, and the reading
    // tests below show that NaN is refused on the way back in.
    for (const auto& c : floats) {
        EXPECT_EQ(Json::ToJson(FloatBox{c.value}), std::string(R"({"value":)") + c.text + "}") << c.text;
    }

    const struct {
        double value;
        const char* text;
    } doubles[] = {{0.1, "0.1"}, {double(0.1f), "0.10000000149011612"}, {2.0, "2.0"}, {1e100, "1e+100"}};
    // The same 0.1f widened to double needs more digits, 0.10000000149011612, to be told apart
    // from its neighbours among doubles.
    for (const auto& c : doubles) {
        EXPECT_EQ(Json::ToJson(DoubleBox{c.value}), std::string(R"({"value":)") + c.text + "}") << c.text;
    }
}

TEST(JsonWriteTest, EscapeQuotesAndEscapesOnlyWhatJsonNeeds) {
    EXPECT_EQ(Json::Escape(""), R"("")");
    // JSON requires escapes only for the quote, the backslash and bytes below 0x20, so the slash,
    // 0x7f and the Chinese character pass as they are.
    EXPECT_EQ(Json::Escape("a/b\x7f汉"), "\"a/b\x7f汉\"");
    EXPECT_EQ(Json::Escape("\"\\\n\x1b"), R"("\"\\\n\u001b")");
}

TEST(JsonWriteTest, MacroTakesMoreThanFortyFields) {
    std::string expected = "{";
    for (int i = 1; i <= 41; ++i) {
        // For 7 this adds ,"f07":7 with the zero that keeps the names two digits wide.
        expected += (i > 1 ? "," : "") + std::string(i < 10 ? "\"f0" : "\"f") + std::to_string(i) +
                    "\":" + std::to_string(i);
    }
    expected += "}";
    EXPECT_EQ(Json::ToJson(Wide{}), expected);

    Wide read;
    read.f41 = 0;
    ASSERT_TRUE(Json::FromJson(R"({"f41":99,"f01":-1})", read));
    EXPECT_EQ(read.f01, -1);
    EXPECT_EQ(read.f41, 99);
}

TEST(JsonReadTest, RoundTripsTheCompactText) {
    auto read = Json::Parse<Sample>(kSampleJson);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(Json::ToJson(*read), kSampleJson);
}

TEST(JsonReadTest, MissingKeepUnknownIgnoredMistypedSkipped) {
    Sample sample;
    // A non-empty start lets the mistyped "none":{} be told apart from a read that cleared the
    // list.
    sample.none = {5};
    std::string error;
    ASSERT_TRUE(Json::FromJson(R"({"negative":"x","off":1,"tenth":2,"unknown":[1,{"a":2}],"one":null,)"
                               R"("chinese":5,"empty":"set","big":3.0,"mood":-2,"small":300,)"
                               R"("stroke":{"name":"竖","extra":1},"strokes":[{"index":9},5,{"index":"bad"}],)"
                               R"("values":[1,"x",2.5],"grid":[[1,"x"],5,[]],"none":{}})",
                               sample, &error))
        << error;

    // Defaults remain where the value had the wrong type or did not fit: 1 is no bool, 300 exceeds
    // a uint8_t, null is no float. The whole number 3.0 is taken as an integer.
    EXPECT_EQ(sample.negative, -42);
    EXPECT_FALSE(sample.off);
    EXPECT_EQ(sample.tenth, 2.0f);
    EXPECT_EQ(sample.one, 1.0f);
    EXPECT_EQ(sample.chinese, "汉字");
    EXPECT_EQ(sample.empty, "set");
    EXPECT_EQ(sample.big, 3);
    EXPECT_EQ(sample.mood, Mood::Cross);
    EXPECT_EQ(sample.small, 200);
    // A nested record is filled in place, so index keeps 7 while name changes.
    EXPECT_EQ(sample.stroke.index, 7);
    EXPECT_EQ(sample.stroke.name, "竖");
    // A list is built anew: 5 is no record and is left out, while {"index":"bad"} stays as an
    // element with the default index 0.
    ASSERT_EQ(sample.strokes.size(), 2u);
    EXPECT_EQ(sample.strokes[0].index, 9);
    EXPECT_EQ(sample.strokes[1].index, 0);
    EXPECT_EQ(sample.values, (std::vector<float>{1.0f, 2.5f}));
    EXPECT_EQ(sample.grid, (std::vector<std::vector<int>>{{1}, {}}));
    EXPECT_EQ(sample.none, std::vector<int>{5});
    EXPECT_TRUE(sample.flag);
    EXPECT_EQ(sample.huge, std::numeric_limits<std::uint64_t>::max());
}

TEST(JsonReadTest, IntegersTakeOnlyIntegralNumbersInRange) {
    // Each text is put in both fields. 3000000000 is above the int limit of 2147483647 but fits
    // the unsigned one; 1e3 and 5.0 count as integers since their value is whole, and -5 cannot go
    // in count.
    const struct {
        const char* json;
        int value;
        unsigned count;
    } cases[] = {
        {"5", 5, 5u},           {"-5", -5, 7u},         {"5.0", 5, 5u},       {"-0.0", 0, 0u},
        {"1e3", 1000, 1000u},   {"5.5", 7, 7u},         {"3000000000", 7, 3000000000u},
        {"1e10", 7, 7u},        {"\"5\"", 7, 7u},       {"true", 7, 7u},      {"null", 7, 7u},
        {"[5]", 7, 7u},         {"-2147483648", std::numeric_limits<int>::min(), 7u},
        {"18446744073709551615", 7, 7u},
    };
    for (const auto& c : cases) {
        std::string json = std::string(R"({"value":)") + c.json + R"(,"count":)" + c.json + "}";
        IntBox box;
        // A value that does not fit costs only its field, so the read itself succeeds.
        ASSERT_TRUE(Json::FromJson(json, box)) << json;
        EXPECT_EQ(box.value, c.value) << json;
        EXPECT_EQ(box.count, c.count) << json;
    }
}

TEST(JsonReadTest, RefusedTextLeavesTheRecordUntouched) {
    const struct {
        const char* json;
        // Tells the two kinds of refusal apart: text that is not JSON is reported with a byte
        // position, while sound JSON without an object at the top gets one fixed message.
        bool parserMessage;
    } cases[] = {
        {R"([{"negative":1}])", false}, {R"("text")", false}, {"5", false}, {"null", false},
        {R"({"negative":1,)", true},    {"", true},           {R"({"negative":1} x)", true},
        {R"({"tenth":NaN})", true},
    };
    for (const auto& c : cases) {
        Sample sample;
        std::string error;
        EXPECT_FALSE(Json::FromJson(c.json, sample, &error)) << c.json;
        // The text that breaks off after "negative":1 holds one good member, and even that one
        // must not have reached the record.
        EXPECT_EQ(Json::ToJson(sample), kSampleJson) << c.json;
        if (c.parserMessage) {
            EXPECT_NE(error.find(" at byte "), std::string::npos) << error;
        } else {
            EXPECT_EQ(error, "JSON top level must be an object");
        }
        EXPECT_FALSE(Json::Parse<Sample>(c.json).has_value()) << c.json;
    }
}

TEST(JsonReadTest, FloatEdgeCasesRoundTripBitForBit) {
    using limits = std::numeric_limits<float>;
    const float floats[] = {0.1f,         1.0f,          1e20f,         -0.0f,          0.3f,
                            limits::max(), limits::lowest(), limits::min(), limits::denorm_min(),
                            16777216.0f,  123456.79f,    -1e-30f,       3.14159274f};
    for (float value : floats) {
        std::string json = Json::ToJson(FloatBox{value});
        // The starting value is not in the list, so a read that changes nothing cannot pass.
        FloatBox read{12345.0f};
        ASSERT_TRUE(Json::FromJson(json, read)) << json;
        // Since -0.0f == 0.0f holds, only the bits show that the sign survived.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.value), std::bit_cast<std::uint32_t>(value)) << json;
    }

    using dlimits = std::numeric_limits<double>;
    const double doubles[] = {0.1, -0.0, dlimits::max(), dlimits::lowest(), dlimits::denorm_min(), 1.0 / 3.0};
    for (double value : doubles) {
        std::string json = Json::ToJson(DoubleBox{value});
        DoubleBox read{12345.0};
        ASSERT_TRUE(Json::FromJson(json, read)) << json;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(value)) << json;
    }

    // Beyond the float range a number does not fit and the field keeps its value.
    FloatBox box{2.0f};
    // 1e39 is within the range of a double but above the float maximum of about 3.4e38.
    ASSERT_TRUE(Json::FromJson(R"({"value":1e39})", box));
    EXPECT_EQ(box.value, 2.0f);
}

TEST(JsonDocumentTest, DumpWritesWhatTheRecordWriterWrites) {
    engine::JsonDocument document;
    std::string error;
    ASSERT_TRUE(Json::TryParseDocument(kSampleJson, document, &error)) << error;
    EXPECT_EQ(Json::Dump(document), kSampleJson);
    EXPECT_EQ(Json::Dump(document, true), Json::ToJson(Sample{}, true));

    // Built by hand: key order kept, doubles in the double rules, NaN as the record writer writes it.
    engine::JsonDocument built = {{"z", 1.0}, {"a", std::nan("")}, {"list", {-1, "x", nullptr, false}}};
    // nlohmann takes a braced list of pairs that each start with a string as an object, while the
    // inner list, which begins with -1, becomes an array.
    EXPECT_EQ(Json::Dump(built), R"({"z":1.0,"a":NaN,"list":[-1,"x",null,false]})");
}

TEST(JsonDocumentTest, TryParseDocumentAcceptsAnyTopLevelAndKeepsOutOnFailure) {
    engine::JsonDocument document;
    ASSERT_TRUE(Json::TryParseDocument("[1,2.5]", document));
    EXPECT_EQ(Json::Dump(document), "[1,2.5]");

    std::string error;
    EXPECT_FALSE(Json::TryParseDocument("{\"a\":", document, &error));
    // The text is five bytes long and ends where a value is due, so the error points at its end.
    EXPECT_NE(error.find(" at byte 5"), std::string::npos) << error;
    EXPECT_EQ(Json::Dump(document), "[1,2.5]");
}

// Every path refuses what the others refuse: a NUL byte ends nothing early, numbers stay in
// the range of a double, and nesting stops at the shared limit.
TEST(JsonDocumentTest, ReaderRefusesNulBytesOverflowingNumbersAndDeepNesting) {
    using namespace std::string_literals;
    // The bracket counts follow MaxDepth, but the expected messages spell out 512, so a new limit
    // needs new messages here. The last entry puts that many arrays inside an object, which is one
    // level too many.
    const int limit = engine::JsonLimits::MaxDepth;
    const struct {
        std::string text;
        const char* reason;  // empty: accepted
    } cases[] = {
        {"{\"code\":0}\0{\"more\":1}"s, "a NUL byte is not JSON text at byte 10"},
        {"\"a\0b\""s, "a NUL byte is not JSON text at byte 2"},
        {"\0"s, "a NUL byte is not JSON text at byte 0"},
        {"1e999", "a number is out of range"},
        {"[-1e400]", "a number is out of range"},
        {std::string(400, '9'), "a number is out of range"},
        {"1e-999", ""},
        {std::string(limit, '[') + std::string(limit, ']'), ""},
        {std::string(limit + 1, '[') + std::string(limit + 1, ']'), "nesting is deeper than 512 levels"},
        {std::string(40000, '['), "nesting is deeper than 512 levels"},
        {"{\"a\":" + std::string(limit, '[') + std::string(limit, ']') + "}", "nesting is deeper than 512 levels"},
    };
    for (const auto& c : cases) {
        // A known value beforehand shows that a refusal leaves the document alone.
        engine::JsonDocument document = "kept";
        std::string error;
        const bool accepted = Json::TryParseDocument(c.text, document, &error);
        // An empty reason stands for acceptance, so the verdict must match it. 1e-999 is accepted
        // because it is too small for a double rather than too large.
        EXPECT_EQ(accepted, *c.reason == '\0') << c.text.substr(0, 40) << " -> " << error;
        if (!accepted) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            EXPECT_EQ(document, "kept");
            IntBox box;
            EXPECT_FALSE(Json::FromJson(c.text, box));
        }
    }
}

TEST(JsonDocumentTest, ErrorsQuoteOnlyAShortPrintableExcerptOfTheInput) {
    // The inputs try to spoil the message: bytes that are not UTF-8, a number with thousands of
    // digits and a long string broken by a control character.
    const std::string texts[] = {
        "{\"a\":tru\xff\xfe\x01e}",
        "[" + std::string(5000, '7') + "e99999]",
        "{\"secret\":\"" + std::string(3000, 's') + "\x01\"}",
    };
    for (const auto& text : texts) {
        engine::JsonDocument document;
        std::string error;
        ASSERT_FALSE(Json::TryParseDocument(text, document, &error));
        EXPECT_LT(error.size(), 200u) << error;
        EXPECT_TRUE(engine::Utf::IsValid(error)) << error;
        // char may be signed, and the bytes of multi-byte characters would then be negative and
        // fail the comparison.
        for (const char c : error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << error;
    }
}

struct Node {
    // A vector of the type still being defined is allowed since C++17. Every node adds an object
    // and a list to the text, hence two levels.
    std::vector<Node> children;
};
ENGINE_JSON_RECORD(Node, children)

TEST(JsonDocumentTest, WritingPastTheNestingLimitFailsInsteadOfExhaustingTheStack) {
    Node root;
    Node* tip = &root;
    // Each node gets one child and is then left alone, so no list grows again and tip remains
    // valid.
    for (int i = 0; i < 2000; ++i) tip = &tip->children.emplace_back();  // its own destructor recurses too
    std::string error;
    EXPECT_EQ(Json::ToJson(root, false, &error), "");
    EXPECT_NE(error.find("deeper than 512 levels"), std::string::npos) << error;

    engine::JsonDocument deep = engine::JsonDocument::array();
    engine::JsonDocument* level = &deep;
    for (int i = 0; i < 40000; ++i) level = &level->emplace_back(engine::JsonDocument::array());
    // Emptied so that the check below cannot pass on the message left by the record.
    error.clear();
    EXPECT_EQ(Json::Dump(deep, true, &error), "");
    EXPECT_FALSE(error.empty());

    // The deepest text the reader accepts is written back whole.
    const int limit = engine::JsonLimits::MaxDepth;
    const std::string atLimit = std::string(limit, '[') + std::string(limit, ']');
    ASSERT_TRUE(Json::TryParseDocument(atLimit, deep));
    EXPECT_EQ(Json::Dump(deep), atLimit);
}

TEST(JsonReadTest, MistypedFieldsAreNamedWhenAsked) {
    Sample sample;
    std::vector<std::string> mistyped;
    // tenth is given the integer 2, which a float accepts, so it is not listed.
    ASSERT_TRUE(Json::FromJson(R"({"negative":"x","stroke":5,"tenth":2,"strokes":{}})", sample, nullptr, &mistyped));
    EXPECT_EQ(mistyped, (std::vector<std::string>{"negative", "stroke", "strokes"}));
}

TEST(JsonReadTest, AReportNamesWhatCouldNotBeReadAtAnyDepthWithoutItsValue) {
    using Issues = std::vector<engine::JsonReadIssue>;
    // Members in another order than the fields', so the report's order is the fields'.
    const char* text = R"({"grid":[[1,"a"],7],"strokes":[{"name":"b","index":"x"},5,{"index":3}],)"
                       R"("stroke":{"index":1.5},"negative":"secret"})";
    Sample kept;
    engine::JsonReadReport keeping;
    ASSERT_TRUE(Json::FromJson(text, kept, nullptr, keeping));
    // In each entry the flag says whether an element was left out of its list. It is false for
    // strokes[0].index because that element stayed, while "a" in grid[0] is itself the element
    // left out.
    EXPECT_EQ(keeping.issues, (Issues{{"negative", "", false},
                                      {"stroke.index", "", false},
                                      {"strokes[0].index", "", false},
                                      {"strokes[1]", "", true},
                                      {"grid[0][1]", "", true},
                                      {"grid[1]", "", true}}));
    ASSERT_EQ(kept.strokes.size(), 2u) << "a half-read element is kept unless the report asks";
    EXPECT_EQ(kept.strokes[0].name, "b");
    EXPECT_EQ(kept.grid, (std::vector<std::vector<int>>{{1}}));

    Sample dropped;
    engine::JsonReadReport dropping;
    dropping.dropDamagedElements = true;
    ASSERT_TRUE(Json::FromJson(text, dropped, nullptr, dropping));
    // Now a damaged element goes as a whole: the path stops at the element and the second text
    // holds the place within it, as strokes[0] and .index. An inner list is an element too, so "a"
    // costs all of grid[0]. stroke stands outside any list, so it is only reported.
    EXPECT_EQ(dropping.issues, (Issues{{"negative", "", false},
                                       {"stroke.index", "", false},
                                       {"strokes[0]", ".index", true},
                                       {"strokes[1]", "", true},
                                       {"grid[0]", "[1]", true},
                                       {"grid[1]", "", true}}));
    ASSERT_EQ(dropped.strokes.size(), 1u);
    EXPECT_EQ(dropped.strokes[0].index, 3);
    EXPECT_TRUE(dropped.grid.empty());
    EXPECT_EQ(dropped.stroke.index, 7) << "a record outside a list keeps the field's value";
    EXPECT_EQ(dropped.negative, -42);

    engine::JsonReadReport failed;
    // negative is mistyped, but the comma before the closing brace makes the whole text malformed.
    EXPECT_FALSE(Json::FromJson(R"({"negative":"x",})", dropped, nullptr, failed));
    EXPECT_TRUE(failed.issues.empty()) << "a failed read reports nothing";
}

TEST(JsonReadTest, AbsentValuesAreNullAndSharedOnesAreNeverChangedByARead) {
    Maybe maybe;
    // count starts as 3, so it is emptied for all three members to be written as null.
    maybe.count.reset();
    EXPECT_EQ(Json::ToJson(maybe), R"({"list":null,"stroke":null,"count":null})");
    ASSERT_TRUE(Json::FromJson(R"({"list":[1,2],"stroke":{"index":4,"name":"点"},"count":5})", maybe));
    EXPECT_EQ(maybe.list, (std::vector<int>{1, 2}));
    ASSERT_TRUE(maybe.stroke);
    EXPECT_EQ(maybe.stroke->index, 4);
    EXPECT_EQ(maybe.count, 5);
    EXPECT_EQ(Json::ToJson(maybe), R"({"list":[1,2],"stroke":{"index":4,"name":"点"},"count":5})");

    // Holds on to the Stroke from the first read, so the next read can be seen to make a new one.
    const auto shared = maybe.stroke;
    ASSERT_TRUE(Json::FromJson(R"({"stroke":{"index":9},"count":"many","list":null})", maybe));
    EXPECT_EQ(shared->index, 4) << "the earlier pointee stays as it was";
    EXPECT_EQ(maybe.stroke->index, 9);
    // The new Stroke starts from its defaults, so the earlier name does not carry over, unlike a
    // record held by value, which keeps the fields the text leaves out.
    EXPECT_EQ(maybe.stroke->name, "");
    EXPECT_EQ(maybe.count, 5) << "a mistyped value keeps the field";
    EXPECT_FALSE(maybe.list);
}

// A newer writer's members, at the top and in nested records, travel through a read and a write
// in their place after the known fields; a record that does not keep them drops them as before.
TEST(JsonReadTest, ARecordThatKeepsUnknownMembersWritesThemBackAfterItsFields) {
    const char* newer = R"({"future":{"a":[1,2.5,"三"]},"version":99,"entries":[{"id":1,"mood":"calm"},{"id":2}],)"
                        R"("single":{"extra":null,"id":5},"plain":{"index":3,"lost":true},"last":-7})";
    Kept kept;
    ASSERT_TRUE(Json::FromJson(newer, kept));
    EXPECT_EQ(kept.version, 99);
    // The four are future and last at the top, mood in the first entry and extra in single.
    EXPECT_EQ(Json::UnknownMemberCount(kept), 4u) << "plain keeps nothing";
    EXPECT_EQ(Json::ToJson(kept), R"({"version":99,"entries":[{"id":1,"mood":"calm"},{"id":2}],"single":{"id":5,"extra":null},)"
                                  R"("plain":{"index":3,"name":""},"future":{"a":[1,2.5,"三"]},"last":-7})");
    Kept again;
    ASSERT_TRUE(Json::FromJson(Json::ToJson(kept), again));
    EXPECT_EQ(Json::ToJson(again), Json::ToJson(kept)) << "what is written reads back to itself";

    // A read takes the text's unknown members in place of those the record held.
    ASSERT_TRUE(Json::FromJson(R"({"version":2,"entries":[]})", kept));
    // single still has its extra because this text does not name single, so that record was left
    // as it was.
    EXPECT_EQ(Json::ToJson(kept), R"({"version":2,"entries":[],"single":{"id":5,"extra":null},"plain":{"index":3,"name":""}})");
    ASSERT_TRUE(Json::FromJson("{}", kept));
    EXPECT_TRUE(kept.unknownMembers.empty());
}

// A key named twice keeps its last value either way; a report names where each repeat stands, so
// a caller can keep what the earlier one held. Without a report nobody pays for looking.
TEST(JsonReadTest, AReportNamesEveryKeyNamedTwiceWhereverItStands) {
    const char* text = R"({"negative":1,"strokes":[{"index":1},{"index":2,"index":3,"name":"a","name":"b"}],)"
                       R"("negative":2,"unknown":{"x":1,"x":2},"stroke":{"name":"c"}})";
    Sample sample;
    engine::JsonReadReport report;
    ASSERT_TRUE(Json::FromJson(text, sample, nullptr, report));
    // The order is that of the repeats in the text, so the two in strokes come before the second
    // negative. A member the record does not declare is looked into as well, hence unknown.x.
    EXPECT_EQ(report.repeatedKeys, (std::vector<std::string>{"strokes[1].index", "strokes[1].name", "negative", "unknown.x"}));
    EXPECT_TRUE(report.issues.empty());
    EXPECT_EQ(sample.negative, 2);
    EXPECT_EQ(sample.strokes[1].index, 3);
    EXPECT_EQ(sample.strokes[1].name, "b");

    engine::JsonDocument document;
    std::vector<std::string> repeated;
    ASSERT_TRUE(Json::TryParseDocument(R"([{"a":1},[{"b":1,"b":2}],{"a":{"a":1,"a":2},"a":3}])", document, nullptr, &repeated));
    // The same name in different objects is not a repeat. The repeat inside the first a of [2]
    // comes earlier in the text than the second a, so [2].a.a is named before [2].a.
    EXPECT_EQ(repeated, (std::vector<std::string>{"[1][0].b", "[2].a.a", "[2].a"}));
    EXPECT_EQ(document[2]["a"], 3);
    repeated.clear();
    EXPECT_FALSE(Json::TryParseDocument(R"({"a":1,"a":2,)", document, nullptr, &repeated));
    EXPECT_TRUE(repeated.empty()) << "a failed read names nothing";
    Sample clean;
    engine::JsonReadReport none;
    ASSERT_TRUE(Json::FromJson(kSampleJson, clean, nullptr, none));
    EXPECT_TRUE(none.repeatedKeys.empty());
    EXPECT_EQ(Json::QuotePlaces({"a", "b.c"}), R"("a" and "b.c")");
}

// The record as the document reader makes it, for comparing with the straight read.
template <class T>
bool ReadThroughDocument(std::string_view text, T& record, std::vector<std::string>* mistyped,
                         engine::JsonReadReport* report = nullptr) {
    engine::JsonDocument document;
    // A top level other than an object counts as refused, as it does for FromJson, so the two
    // verdicts can be compared.
    if (!Json::TryParseDocument(text, document) || !document.is_object()) return false;
    // The trail exists only when a report is wanted; otherwise the reader gets a null pointer. Its
    // findings reach the report through MoveTo once the fields have been visited. Repeated keys
    // are not gathered here, so the test compares issues only.
    std::optional<engine::detail::JsonReadTrail> trail;
    if (report != nullptr) trail.emplace(report->dropDamagedElements);
    engine::detail::JsonFieldReader fields(document, mistyped, trail ? &*trail : nullptr);
    EngineJsonVisitFields(fields, record);
    if (trail) trail->MoveTo(report->issues);
    return true;
}

TEST(JsonReadTest, RecordsReadStraightFromTheTextAsTheDocumentReadsThem) {
    // Some numbers sit just past the edge of their type: 256 is one above uint8_t,
    // 9223372036854775808 one above int64_t, and 18446744073709551616 one above uint64_t. 2e38
    // still fits a float.
    const char* texts[] = {
        kSampleJson,
        R"({"negative":1,"negative":2})",                              // a repeated member: the last one counts
        R"({"stroke":{"index":1},"stroke":{"name":"x"}})",            // ... also for a record
        R"({"strokes":[{"name":2,"index":"y"},1],"grid":[[1,"a"]],"stroke":{"index":"x"},"stroke":{"name":1}})",
        R"({"negative":"x","big":1e3,"huge":-1,"small":256,"mood":1.0})",
        R"({"big":9223372036854775808,"huge":18446744073709551616,"negative":-0.0})",
        R"({"tenth":1e-400,"precise":123456789012345678901234567890})",
        R"({"strokes":[{"index":1},7,{"index":"x"},null],"grid":[[1,"a",2.5,3],{}],"values":[1,true,2e38]})",
        "\xEF\xBB\xBF{\"chinese\":\"\\u6c49\\u5b57\",\"escaped\":\"a\\nb\"} ",
        R"({"unknown":{"deep":[1,2,{"x":null}]},"flag":false})",
        R"({"flag":true,})",
        R"({"flag":true} x)",
        R"([1,2])",
        R"({"large":1e999})",
        "{\"empty\":\"a\x01b\"}",
    };
    for (const char* text : texts) {
        Sample straight;
        Sample throughDocument;
        std::vector<std::string> straightMistyped;
        std::vector<std::string> documentMistyped;
        const bool read = Json::FromJson(text, straight, nullptr, &straightMistyped);
        EXPECT_EQ(read, ReadThroughDocument(text, throughDocument, &documentMistyped)) << text;
        // A refused text has no record to compare, and the reads below assert success.
        if (!read) continue;
        EXPECT_EQ(Json::ToJson(straight), Json::ToJson(throughDocument)) << text;
        EXPECT_EQ(straightMistyped, documentMistyped) << text;
        // Both settings run, since dropping damaged elements changes the record as well as the
        // report.
        for (const bool drop : {false, true}) {
            Sample straightReported;
            Sample documentReported;
            engine::JsonReadReport straightReport;
            engine::JsonReadReport documentReport;
            straightReport.dropDamagedElements = documentReport.dropDamagedElements = drop;
            ASSERT_TRUE(Json::FromJson(text, straightReported, nullptr, straightReport)) << text;
            ASSERT_TRUE(ReadThroughDocument(text, documentReported, nullptr, &documentReport)) << text;
            EXPECT_EQ(Json::ToJson(straightReported), Json::ToJson(documentReported)) << text;
            EXPECT_EQ(straightReport.issues, documentReport.issues) << text;
        }
        // Kept declares none of the top-level names in these texts, so their members count as
        // unknown, and comparing the output checks that both routes keep them alike.
        Kept straightKept;
        Kept documentKept;
        ASSERT_TRUE(Json::FromJson(text, straightKept)) << text;
        ASSERT_TRUE(ReadThroughDocument(text, documentKept, nullptr)) << text;
        EXPECT_EQ(Json::ToJson(straightKept), Json::ToJson(documentKept)) << text;
    }
}

}  // namespace
}  // namespace quillora::jsontest

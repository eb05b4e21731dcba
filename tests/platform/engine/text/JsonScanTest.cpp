#include "engine/text/JsonScan.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using engine::JsonScan;

// The JSON reader is the judge: the scan must accept exactly what it accepts, and the compact
// text must read back to the same value.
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
};

TEST(JsonScanTest, AcceptsExactlyWhatTheReaderAcceptsAndCompactsToTheSameValue) {
    for (const auto& text : Texts) {
        const bool accepted = nlohmann::json::accept(text);
        std::string compact;
        std::string error;
        EXPECT_EQ(JsonScan::Compact(text, compact, &error), accepted) << text;
        if (accepted) {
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

TEST(JsonScanTest, CompactDropsOnlyTheSpaceBetweenTokens) {
    std::string compact;
    ASSERT_TRUE(JsonScan::Compact("{ \"k\" : [ 1.50 , \"x  y\" , { \"z\" : null } ] }", compact));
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
    EXPECT_EQ(cut.error, "',' or '}' is missing in an object at byte 14");

    const auto trailing = JsonScan::ScanObjectMembers(R"({"a": 1} {"b": 2})", noSink);
    EXPECT_FALSE(trailing.ok);
    EXPECT_EQ(trailing.error, "text follows the value at byte 9");
}

TEST(JsonScanTest, NestingDeeperThanTheLimitIsRefusedWithoutExhaustingTheStack) {
    const std::string deep(100000, '[');
    std::string compact;
    std::string error;
    EXPECT_FALSE(JsonScan::Compact(deep, compact, &error));
    EXPECT_NE(error.find("nesting is too deep"), std::string::npos);

    std::string atLimit = std::string(JsonScan::MaxDepth, '[') + std::string(JsonScan::MaxDepth, ']');
    EXPECT_TRUE(JsonScan::Compact(atLimit, compact));
}

}  // namespace

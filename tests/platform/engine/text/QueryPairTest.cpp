#include "engine/text/QueryPair.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::QueryPair;
using engine::QueryUnescape;
using engine::SplitEmpty;

struct Pair {
    std::string key;
    std::string value;
    bool hasValue;
    bool operator==(const Pair&) const = default;
};

std::vector<Pair> Read(std::string_view query, SplitEmpty empty) {
    std::vector<Pair> pairs;
    for (const auto& pair : QueryPair::SplitQuery(query, empty))
        pairs.push_back({std::string(pair.key), std::string(pair.value), pair.hasValue});
    return pairs;
}

TEST(QueryPairTest, PairsAsWritten) {
    const struct {
        const char* query;
        std::vector<Pair> kept;
        std::vector<Pair> skipped;
    } cases[] = {
        {"", {{"", "", false}}, {}},
        {"a=1&b=2", {{"a", "1", true}, {"b", "2", true}}, {{"a", "1", true}, {"b", "2", true}}},
        {"a=1&&b", {{"a", "1", true}, {"", "", false}, {"b", "", false}}, {{"a", "1", true}, {"b", "", false}}},
        {"a=&=v&", {{"a", "", true}, {"", "v", true}, {"", "", false}}, {{"a", "", true}, {"", "v", true}}},
        // Only the first "=" divides; nothing is decoded or cut.
        {"k=a=b&x=%41+y#f", {{"k", "a=b", true}, {"x", "%41+y#f", true}}, {{"k", "a=b", true}, {"x", "%41+y#f", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Read(c.query, SplitEmpty::Keep), c.kept);
        EXPECT_EQ(Read(c.query, SplitEmpty::Skip), c.skipped);
    }
}

TEST(QueryPairTest, PiecesViewTheQueryAndKeepTheirWholeText) {
    const std::string query = "a=1&b";
    const auto pairs = QueryPair::SplitQuery(query);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].text, "a=1");
    EXPECT_EQ(pairs[0].text.data(), query.data());
    EXPECT_EQ(pairs[1].text, "b");
    EXPECT_EQ(pairs[1].key.data(), query.data() + 4);
}

TEST(QueryPairTest, KeysAndValuesReadWithOrWithoutUnescaping) {
    const struct {
        const char* piece;
        QueryUnescape unescape;
        const char* key;
        const char* value;
    } cases[] = {
        {"na%20me=a+b%2Bc", QueryUnescape::None, "na%20me", "a+b%2Bc"},
        {"na%20me=a+b%2Bc", QueryUnescape::Percent, "na me", "a+b+c"},
        {"na+me=a+b%2Bc", QueryUnescape::Form, "na me", "a b+c"},
        {"k=%E6%B1%89%zz", QueryUnescape::Percent, "k", "汉%zz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        const auto pairs = QueryPair::SplitQuery(c.piece);
        ASSERT_EQ(pairs.size(), 1u);
        EXPECT_EQ(pairs[0].Key(c.unescape), c.key);
        EXPECT_EQ(pairs[0].Value(c.unescape), c.value);
    }
}

}  // namespace

#include "engine/text/Replace.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(ReplaceTest, EveryOccurrenceLeftToRightAndNeverWhatWasBroughtIn) {
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"第[number]章", "[number]", "3", "第3章"},
        {"[n][n]", "[n]", "12", "1212"},
        {"", "x", "y", ""},
        {"abc", "", "y", "abc"},
        // Not overlapping, from the left.
        {"aaa", "aa", "b", "ba"},
        // What the replacement brings in is not searched again.
        {"ab", "a", "aa", "aab"},
        {"x", "x", "", ""},
        {"《静夜思》", "《", " ", " 静夜思》"},
        {"no match", "zz", "y", "no match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + ": " + c.from + " -> " + c.to);
        EXPECT_EQ(engine::ReplaceAll(c.text, c.from, c.to), c.expected);
    }
}

}  // namespace

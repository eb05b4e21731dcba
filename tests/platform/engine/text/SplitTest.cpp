#include "engine/text/Split.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Split;
using engine::SplitEmpty;
using Pieces = std::vector<std::string>;

Pieces Strings(const std::vector<std::string_view>& views) { return Pieces(views.begin(), views.end()); }

TEST(SplitTest, PiecesWithAndWithoutTheEmptyOnes) {
    const struct {
        const char* text;
        const char* separator;
        Pieces kept;
        Pieces skipped;
    } cases[] = {
        {"", ",", {""}, {}},
        {"a", ",", {"a"}, {"a"}},
        {"a,b", ",", {"a", "b"}, {"a", "b"}},
        {",", ",", {"", ""}, {}},
        {"a,,b,", ",", {"a", "", "b", ""}, {"a", "b"}},
        {",a", ",", {"", "a"}, {"a"}},
        {"/root//child/", "/", {"", "root", "", "child", ""}, {"root", "child"}},
        {"1.2.3", ".", {"1", "2", "3"}, {"1", "2", "3"}},
        // A longer separator is matched whole, and never overlapping.
        {"a--b---c", "--", {"a", "b", "-c"}, {"a", "b", "-c"}},
        {"a-b", "--", {"a-b"}, {"a-b"}},
        {"甲，乙，，丙", "，", {"甲", "乙", "", "丙"}, {"甲", "乙", "丙"}},
        // No separator: the text stays whole.
        {"a,b", "", {"a,b"}, {"a,b"}},
        {"", "", {""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + c.separator);
        EXPECT_EQ(Strings(Split(c.text, c.separator)), c.kept);
        EXPECT_EQ(Strings(Split(c.text, c.separator, SplitEmpty::Skip)), c.skipped);
    }
}

TEST(SplitTest, PiecesViewTheText) {
    const std::string text = "ab,cd";
    const auto pieces = Split(text, ",");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].data(), text.data());
    EXPECT_EQ(pieces[1].data(), text.data() + 3);
    // Bytes past a NUL are text like any other.
    EXPECT_EQ(Strings(Split(std::string_view("a\0b,c", 5), ",")), (Pieces{std::string("a\0b", 3), "c"}));
}

}  // namespace

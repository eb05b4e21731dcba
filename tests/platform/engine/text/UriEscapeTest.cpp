#include "engine/text/UriEscape.h"

#include <gtest/gtest.h>

using engine::UriEscape;

namespace {

TEST(UriEscapeTest, EscapeTables) {
    const struct {
        const char* text;
        const char* uriString;
        const char* dataString;
        const char* form;
    } cases[] = {
        {"", "", "", ""},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~", "AZaz09-._%7E"},
        {"a b", "a%20b", "a%20b", "a+b"},
        {"a=1&b=2?#/", "a=1&b=2?#/", "a%3D1%26b%3D2%3F%23%2F", "a%3D1%26b%3D2%3F%23%2F"},
        {":@!$'()*+,;[]", ":@!$'()*+,;[]", "%3A%40%21%24%27%28%29%2A%2B%2C%3B%5B%5D", "%3A%40%21%24%27%28%29*%2B%2C%3B%5B%5D"},
        {"100%", "100%25", "100%25", "100%25"},
        {"%20", "%2520", "%2520", "%2520"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D", "%22%3C%3E%5C%5E%60%7B%7C%7D", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"汉", "%E6%B1%89", "%E6%B1%89", "%E6%B1%89"},
        {"\n\t", "%0A%09", "%0A%09", "%0A%09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UriEscape::EscapeUriString(c.text), c.uriString);
        EXPECT_EQ(UriEscape::EscapeDataString(c.text), c.dataString);
        EXPECT_EQ(UriEscape::WwwFormEncode(c.text), c.form);
        EXPECT_EQ(UriEscape::UnescapeDataString(UriEscape::EscapeDataString(c.text)), c.text);
        EXPECT_EQ(UriEscape::WwwFormDecode(c.form), c.text);
    }
    // A "+" is a blank only in a form body; an escaped one stays a "+".
    EXPECT_EQ(UriEscape::WwwFormDecode("a+b%2Bc+%zz"), "a b+c %zz");
}

TEST(UriEscapeTest, UnescapeDecodesWellFormedEscapesOnly) {
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"a%20b", "a b"},
        {"%e6%B1%89", "汉"},
        {"a+b", "a+b"},
        {"100%", "100%"},
        {"%2", "%2"},
        {"%zz%41", "%zzA"},
        {"%2541", "%41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UriEscape::UnescapeDataString(c.text), c.decoded);
    }
    EXPECT_EQ(UriEscape::UnescapeDataString("%00x"), std::string("\0x", 2));
}

}  // namespace

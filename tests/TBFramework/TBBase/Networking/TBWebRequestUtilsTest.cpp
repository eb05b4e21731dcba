/*
 * Checks the URL parameter and JSON helpers of TBWebRequestUtils with tables of inputs and
 * expected results. Reading a URL decodes the query and then splits it into ordered pairs; adding
 * parameters reads the old pairs the same way, puts the given ones in front and escapes the result
 * again. A malformed query yields an empty optional and an error text, and adding parameters
 * passes that failure on. The helpers are called as static functions, so the cases share no state
 * and may run in any order.
 */
#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"

#include <gmock/gmock.h>

using TB::Base::TBWebRequestUtils;
using Parameters = TBWebRequestUtils::Parameters;

namespace {

// Because decoding comes before splitting, an escaped separator acts like a plain one. For
// "k=%3Dv" the query becomes "k==v", the first "=" ends the key and the value is "=v". Empty
// pieces between "&" signs are skipped, while "b=" is a valid pair with an empty value.
TEST(TBWebRequestUtilsTest, GetUrlParametersDecodesThenSplits) {
    const struct {
        const char* url;
        Parameters expected;
    } cases[] = {
        {"https://h/p?a=1&b=x%20y", {{"a", "1"}, {"b", "x y"}}},
        {"https://h/p", {}},
        {"https://h/p?", {}},
        {"https://h/p?&a=1&&b=", {{"a", "1"}, {"b", ""}}},
        {"https://h/p?a=b=c", {{"a", "b=c"}}},
        {"https://h/p?k=%3Dv", {{"k", "=v"}}},  // decoded first, so the "=" was already there
        {"https://h/p?a=1#frag", {{"a", "1"}}},
        {"api/list?x=1&y=2", {{"x", "1"}, {"y", "2"}}},
        {"api/list", {}},
        {"https://h/p?a=%3F1", {{"a", "1"}}},  // every "?" goes, decoded ones too
        {"https://h/p?a=1+2", {{"a", "1+2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto parameters = TBWebRequestUtils::GetUrlParameters(std::string(c.url));
        // An empty map is still a success, so a URL without a query must hold a value here; the
        // assert also guards the dereference below.
        ASSERT_TRUE(parameters.has_value());
        EXPECT_EQ(*parameters, c.expected);
    }
}

// A pair without "=" fails the whole call, even when earlier pairs were good. "x=a%26b" decodes to
// "x=a&b", which leaves "b" as a pair of its own with no value.
TEST(TBWebRequestUtilsTest, GetUrlParametersFailsOnAMalformedQuery) {
    const struct {
        const char* url;
        const char* error;
    } cases[] = {
        {"https://h/p?a", "no value"},
        {"https://h/p?a=1&b", "no value"},
        {"https://h/p?a=1&a=2", "given twice"},
        {"https://h/p?x=a%26b", "no value"},  // decoding first splits the value
        {"http://bad host/?a=1", "host"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        EXPECT_FALSE(TBWebRequestUtils::GetUrlParameters(std::string(c.url), &error).has_value());
        EXPECT_THAT(error, ::testing::HasSubstr(c.error));
    }
}

// A given parameter replaces one of the same name in the URL: "forcedregion=us&a=1" with "gb"
// given ends as "forcedregion=gb&a=1". Given pairs keep their own order, the fragment stays last,
// and an empty URL comes back empty whatever is added.
TEST(TBWebRequestUtilsTest, AddParametersToUrlPutsTheGivenOnesFirst) {
    const struct {
        const char* url;
        Parameters parameters;
        const char* expected;
    } cases[] = {
        {"https://h/p?a=1", {{"forcedregion", "gb"}}, "https://h/p?forcedregion=gb&a=1"},
        {"https://h/p?forcedregion=us&a=1", {{"forcedregion", "gb"}}, "https://h/p?forcedregion=gb&a=1"},
        {"https://h/p", {{"a", "1"}, {"b", "2"}}, "https://h/p?a=1&b=2"},
        {"https://h/p?x=1#top", {{"a", "1"}}, "https://h/p?a=1&x=1#top"},
        {"https://h/p", {{"name", "Li Wei"}}, "https://h/p?name=Li%20Wei"},
        {"https://h/p", {{"v", "%41"}, {"q", "%41"}}, "https://h/p?v=%2541&q=%41"},  // "q" goes in unescaped
        {"https://h/p?b=x%20y", {{"a", "汉"}}, "https://h/p?a=%E6%B1%89&b=x%20y"},
        {"api/list?x=1", {{"a", "b c"}}, "api/list?a=b%20c&x=1"},
        {"api/list", {{"a", "1"}}, "api/list?a=1"},
        {"https://h/p?k%2526=1", {{"a", "1"}}, "https://h/p?a=1&k%2526=1"},  // stays one key when read again
        {"https://h/p?k%23=v%23", {{"a", "1"}}, "https://h/p?a=1&k%23=v%23"},  // no fragment starts in a pair
        {"https://h/p?a=1", {}, "https://h/p?a=1"},
        {"", {{"a", "1"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto text = TBWebRequestUtils::AddParametersToUrl(std::string(c.url), c.parameters);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.expected);
        // Each row runs through the Uri overload too, so both overloads must agree on the text,
        // including for relative and empty URLs.
        const auto uri = TBWebRequestUtils::AddParametersToUrl(*engine::Uri::Parse(c.url), c.parameters);
        ASSERT_TRUE(uri.has_value());
        EXPECT_EQ(uri->ToString(), c.expected);
    }
    // The existing query is parsed before anything is added, so its error reaches the caller even
    // though the new parameter is fine.
    std::string error;
    EXPECT_FALSE(TBWebRequestUtils::AddParametersToUrl(std::string("https://h/p?a"), {{"b", "1"}}, &error).has_value());
    EXPECT_THAT(error, ::testing::HasSubstr("no value"));
}

TEST(TBWebRequestUtilsTest, DictionaryToJSONStringWritesTheMapInOrder) {
    const std::string text = TBWebRequestUtils::DictionaryToJSONString({{"a", std::string("x")}, {"b", int64_t{2}}});
    EXPECT_EQ(text, R"({"a":"x","b":2})");
    EXPECT_EQ(text.size(), 15u);

    EXPECT_EQ(TBWebRequestUtils::DictionaryToJSONString({}), "{}");
    // Entries are written in the order given, not sorted by key. An empty value becomes "", and
    // booleans are written as True and False without quotes, so a strict JSON parser would refuse
    // such output.
    EXPECT_EQ(TBWebRequestUtils::DictionaryToJSONString(
                  {{"z", std::monostate{}}, {"on", true}, {"off", false}, {"n", -7}, {"d", 2.5}, {"t", "字"}}),
              R"({"z":"","on":True,"off":False,"n":-7,"d":2.5,"t":"字"})");
}

TEST(TBWebRequestUtilsTest, DictionaryToJSONStringEscapesKeysAndValues) {
    EXPECT_EQ(TBWebRequestUtils::DictionaryToJSONString({{"k\"1", std::string("a \"quote\"\nand \\ tab\t")}}),
              R"({"k\"1":"a \"quote\"\nand \\ tab\t"})");
}

}  // namespace

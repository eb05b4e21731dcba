/*
 * Checks Base64 encoding and decoding both ways over one table of byte and text pairs, then feeds
 * the decoder malformed texts that it must refuse with an error message.
 */
#include "engine/text/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string Decoded(std::string_view text) {
    const auto bytes = Base64::Decode(text);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<invalid>");
}

TEST(Base64Test, EncodesAndDecodesTheStandardAlphabetWithPadding) {
    const struct {
        std::string bytes, text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"\xff\xfe\xfd", "//79"}, {"\xfb\xef", "++8="}, {"你好", "5L2g5aW9"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Decoded(c.text), c.bytes) << c.text;
    }
}

TEST(Base64Test, RefusesAnythingButStrictBase64AndSaysWhy) {
    // "Zh==" has full length and padding, but h is 33, binary 100001, and its four low bits fall
    // outside the single decoded byte and must be zero.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v=", "Zm=v", "Zm 9v", "Zm9-", "Zh==", "Zm9=Zm9v"}) {
        std::string error;
        EXPECT_FALSE(Base64::Decode(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace engine

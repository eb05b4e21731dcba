/*
 * Checks MD5Hash against fixed digests, which are 32 lower-case hex digits for 16 bytes, and
 * checks that the whole string is hashed.
 */
#include "TBFramework/TBBase/Native/TBBaseCryptoHelper.h"

#include <gtest/gtest.h>

namespace {

using TB::Base::TBBaseCryptoHelper;

TEST(TBBaseCryptoHelperTest, MD5HashIsTheLowerCaseHexDigestOfTheUtf8Bytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"汉字", "8a97ee1fcddc24870fb66b4b58c41214"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(TBBaseCryptoHelper::MD5Hash(text), digest) << text;
    }
}

TEST(TBBaseCryptoHelperTest, EmbeddedZeroBytesAreHashedToo) {
    // The explicit length 3 keeps the zero byte and the b; building from the bare literal would
    // stop at the zero and leave only a.
    EXPECT_NE(TBBaseCryptoHelper::MD5Hash(std::string("a\0b", 3)), TBBaseCryptoHelper::MD5Hash("a"));
}

}  // namespace

/*
 * Checks the country code enum, whose numbers are shared with the backend, and its conversion to
 * and from names.
 */
#include "TBFramework/TBBase/RuntimeData/TBBaseCountryCode.h"

#include <gtest/gtest.h>

#include <string>

namespace TB::Base {
namespace {

// Samples spread over the range, so a code inserted or removed in between shifts a later one and
// fails here.
TEST(TBBaseCountryCodeTest, ValuesKeepTheBackendNumbering) {
    EXPECT_EQ(static_cast<int>(TBBaseCountryCode::Unknown), 0);
    EXPECT_EQ(static_cast<int>(TBBaseCountryCode::CN), 2);
    EXPECT_EQ(static_cast<int>(TBBaseCountryCode::US), 5);
    EXPECT_EQ(static_cast<int>(TBBaseCountryCode::A1), 127);
    EXPECT_EQ(static_cast<int>(TBBaseCountryCode::IO), 247);
}

TEST(TBBaseCountryCodeTest, EveryNameParsesBackToItsValue) {
    for (int value = 0; value <= 247; ++value) {
        const std::string name = ToString(static_cast<TBBaseCountryCode>(value));
        TBBaseCountryCode parsed = TBBaseCountryCode::Unknown;
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(static_cast<int>(parsed), value) << name;
    }
    EXPECT_EQ(ToString(TBBaseCountryCode::IO), "IO");
    // One past the last code: a value without a name is printed as its number.
    EXPECT_EQ(ToString(static_cast<TBBaseCountryCode>(248)), "248");
}

TEST(TBBaseCountryCodeTest, TryParseRefusesOtherNamesAndKeepsTheOutValue) {
    TBBaseCountryCode parsed = TBBaseCountryCode::JP;
    EXPECT_TRUE(TryParse("CN", parsed));
    EXPECT_EQ(parsed, TBBaseCountryCode::CN);
    for (const char* name : {"cn", "", "Narnia", "2", " CN"}) {
        // Reset for each name, so a failed parse that still wrote to its out value would be seen.
        // Even "2", the number of CN, is refused.
        parsed = TBBaseCountryCode::JP;
        EXPECT_FALSE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, TBBaseCountryCode::JP) << name;
    }
}

}  // namespace
}  // namespace TB::Base

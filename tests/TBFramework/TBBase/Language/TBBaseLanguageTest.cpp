/*
 * Checks the conversions between TBBaseLanguage values, their names and their language tags. The
 * loops cast the numbers 1 to 22 to the enum, so these bounds must follow any change in its
 * numbering. Names link the two headers: ToString yields the name that TryParse reads back and
 * that TryGetTag takes as its key.
 */
#include <gtest/gtest.h>

#include <string>

#include "TBFramework/TBBase/Language/TBBaseLanguage.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageTagToName.h"

namespace TB::Base {
namespace {

TEST(TBBaseLanguageTest, NamesRoundTripIgnoringCase) {
    // Pins the numbering at both ends and at one point between, so a shifted enumerator fails
    // here.
    EXPECT_EQ(static_cast<int>(TBBaseLanguage::ChineseSimplified), 1);
    EXPECT_EQ(static_cast<int>(TBBaseLanguage::English), 5);
    EXPECT_EQ(static_cast<int>(TBBaseLanguage::Turkish), 22);
    for (int value = 1; value <= 22; ++value) {
        const std::string name = ToString(static_cast<TBBaseLanguage>(value));
        TBBaseLanguage parsed = TBBaseLanguage::English;
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(static_cast<int>(parsed), value) << name;
    }
    TBBaseLanguage parsed = TBBaseLanguage::English;
    EXPECT_TRUE(TryParse("chinesetraditional", parsed));
    EXPECT_EQ(parsed, TBBaseLanguage::ChineseTraditional);
    EXPECT_TRUE(TryParse("ENGLISHGB", parsed));
    EXPECT_EQ(parsed, TBBaseLanguage::EnglishGB);
    // Zero lies outside the numbered range and gets a placeholder name, which TryParse refuses in
    // the next test.
    EXPECT_STREQ(ToString(static_cast<TBBaseLanguage>(0)), "Unknown");
}

TEST(TBBaseLanguageTest, TryParseRefusesOtherNamesAndKeepsTheOutValue) {
    for (const char* name : {"", "Chinese", "Unknown", "Klingon", " English", "5"}) {
        // Thai is a sentinel that none of the inputs names, so a failed parse that still wrote to
        // its out value would show.
        TBBaseLanguage parsed = TBBaseLanguage::Thai;
        EXPECT_FALSE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, TBBaseLanguage::Thai) << name;
    }
}

TEST(TBBaseLanguageTest, TagsExistForEveryLanguageButNorwegianPolishAndThai) {
    // 22 languages less the 3 untagged ones leave 19 entries, checked at compile time.
    static_assert(TBBaseLanguageTagToName::LanguageTags.size() == 19);
    std::string_view tag;
    EXPECT_TRUE(TBBaseLanguageTagToName::TryGetTag("ChineseTraditional", tag));
    EXPECT_EQ(tag, "zh-TW");
    EXPECT_TRUE(TBBaseLanguageTagToName::TryGetTag("Portuguese", tag));
    EXPECT_EQ(tag, "pt-BR");
    for (int value = 1; value <= 22; ++value) {
        const auto language = static_cast<TBBaseLanguage>(value);
        const bool untagged = language == TBBaseLanguage::Norwegian || language == TBBaseLanguage::Polish ||
                              language == TBBaseLanguage::Thai;
        EXPECT_EQ(TBBaseLanguageTagToName::TryGetTag(ToString(language), tag), !untagged) << ToString(language);
    }
}

}  // namespace
}  // namespace TB::Base

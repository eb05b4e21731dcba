/*
 * Runs the reader on small .po files written into the test's content and checks the tables it
 * hands to its callback. A reading spans several frames, with parsing off the main thread, so the
 * fixture's Read starts it, steps frames until the callback has fired and returns what arrived.
 * The files cover general and platform-specific texts for both the main and the custom table; the
 * main general file is the one that must exist. Path building is static and is tested without the
 * fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LanguageTestSupport.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageFileReader.h"
#include "engine/core/Time.h"

namespace TB::Base {
namespace {

using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// Writes one entry as exactly two lines, which the line numbers expected in the log rely on. Key
// and text go in unescaped, so quotes and backslashes must be passed as they should stand in the
// file.
std::string Entry(const std::string& key, const std::string& text) {
    return "msgid \"" + key + "\"\nmsgstr \"" + text + "\"\n";
}

class TBBaseLanguageFileReaderTest : public language_test::LanguageTest {
protected:
    // The language starts as English, which Read never asks for, so finding ChineseSimplified
    // afterwards proves that the callback passed it. Empty tables mean that the main file was
    // missing, which differs from tables without entries.
    struct Result {
        bool done = false;
        std::string moduleKey;
        TBBaseLanguage language = TBBaseLanguage::English;
        std::optional<TBBaseLanguageTables> tables;
    };

    // Reads "TBTest" in ChineseSimplified to the end.
    Result Read() {
        Result result;
        reader.ReadLanguageFile(
            "TBTest", TBBaseLanguage::ChineseSimplified,
            [&](const std::string& key, TBBaseLanguage language, std::optional<TBBaseLanguageTables> tables) {
                // Runs in a later frame and writes to the local result, so Read has to keep
                // stepping until done is set before it returns.
                result = {true, key, language, std::move(tables)};
            });
        // The module counts as being read as soon as the call returns, before any frame has
        // passed, and no longer once the callback has run.
        EXPECT_TRUE(reader.IsReading("TBTest"));
        EXPECT_TRUE(RunUntilDone([&] { return result.done; }));
        EXPECT_FALSE(reader.IsReading("TBTest"));
        return result;
    }

    TBBaseLanguageFileReader reader;
};

TEST(TBBaseLanguageFileReaderPathsTest, FourFilesPerModuleLanguageAndPlatform) {
    const auto paths =
        TBBaseLanguageFileReader::GetLanguageFilePaths("TBBase", TBBaseLanguage::EnglishGB, "GooglePlay");
    EXPECT_EQ(paths.main, "TBBase/Language/EnglishGB.po");
    EXPECT_EQ(paths.mainPlatformSpecific, "TBBase/Language/PlatformSpecific/GooglePlay/EnglishGB.po");
    EXPECT_EQ(paths.custom, "TBBase/LanguageCustom/EnglishGB.po");
    EXPECT_EQ(paths.customPlatformSpecific, "TBBase/LanguageCustom/PlatformSpecific/GooglePlay/EnglishGB.po");

    // An empty platform leaves both platform-specific paths empty, where a path with an empty
    // folder name in it would otherwise result.
    const auto withoutPlatform = TBBaseLanguageFileReader::GetLanguageFilePaths("TBBase", TBBaseLanguage::English, "");
    EXPECT_EQ(withoutPlatform.main, "TBBase/Language/English.po");
    EXPECT_TRUE(withoutPlatform.mainPlatformSpecific.empty());
    EXPECT_TRUE(withoutPlatform.customPlatformSpecific.empty());
}

TEST_F(TBBaseLanguageFileReaderTest, PlatformSpecificTextsWinOverTheGeneralOnesOfTheirTable) {
    WriteResource("TBTest/Language/ChineseSimplified.po", Entry("Yes", "是") + Entry("No", "否"));
    WriteResource("TBTest/Language/PlatformSpecific/GooglePlay/ChineseSimplified.po", Entry("Yes", "好的"));
    WriteResource("TBTest/LanguageCustom/ChineseSimplified.po", Entry("Done", "完成") + Entry("OK", "确定"));
    WriteResource("TBTest/LanguageCustom/PlatformSpecific/GooglePlay/ChineseSimplified.po", Entry("OK", "行"));
    // A file for a platform other than the build's GooglePlay must not be picked up; if it were,
    // "No" would read 不.
    WriteResource("TBTest/Language/PlatformSpecific/Other/ChineseSimplified.po", Entry("No", "不"));

    const int startFrame = engine::Time::frameCount();
    const auto result = Read();
    EXPECT_GT(engine::Time::frameCount(), startFrame + 1) << "loads and parsing take frames of their own";
    EXPECT_EQ(result.moduleKey, "TBTest");
    EXPECT_EQ(result.language, TBBaseLanguage::ChineseSimplified);
    ASSERT_TRUE(result.tables);
    // Texts are merged key by key: the platform file replaces "Yes", while "No" survives from the
    // general file. The custom pair is merged in the same way but stays a table of its own.
    EXPECT_THAT(result.tables->main, UnorderedElementsAre(Pair("Yes", "好的"), Pair("No", "否")));
    EXPECT_THAT(result.tables->custom, UnorderedElementsAre(Pair("Done", "完成"), Pair("OK", "行")));
}

TEST_F(TBBaseLanguageFileReaderTest, APlatformFileWithoutEntriesLeavesTheGeneralTable) {
    WriteResource("TBTest/Language/ChineseSimplified.po", Entry("Yes", "是"));
    // The header entry and the blank text are both dropped in parsing, so this file exists but
    // adds nothing.
    WriteResource("TBTest/Language/PlatformSpecific/GooglePlay/ChineseSimplified.po",
                  Entry("", "") + Entry("Blank", " "));
    const auto result = Read();
    ASSERT_TRUE(result.tables);
    EXPECT_THAT(result.tables->main, UnorderedElementsAre(Pair("Yes", "是")));
    EXPECT_TRUE(result.tables->custom.empty()) << "missing custom files are normal";
}

TEST_F(TBBaseLanguageFileReaderTest, AMissingMainFileGivesNoTablesWhateverTheOthersHold) {
    // Neither a platform-specific nor a custom file can stand in for the missing general one, and
    // what they hold is discarded.
    WriteResource("TBTest/Language/PlatformSpecific/GooglePlay/ChineseSimplified.po", Entry("Yes", "好的"));
    WriteResource("TBTest/LanguageCustom/ChineseSimplified.po", Entry("OK", "确定"));
    const auto result = Read();
    EXPECT_TRUE(result.done);
    EXPECT_FALSE(result.tables);
}

TEST_F(TBBaseLanguageFileReaderTest, ProblemsAreLoggedWithModuleFileAndLineAndTheReadingFinishes) {
    WriteResource("TBTest/Language/ChineseSimplified.po",
                  Entry("Yes", "是") + Entry("Bad", "a\\qb") + Entry("Yes", "对") + Entry("No", "否"));
    const auto result = Read();
    ASSERT_TRUE(result.tables);
    EXPECT_THAT(result.tables->main, UnorderedElementsAre(Pair("Yes", "是"), Pair("No", "否")));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "TBBaseLanguageFileReader: Module TBTest, file TBTest/Language/ChineseSimplified.po, "
                               "line 4: the text of the key \"Bad\" cannot be read: unrecognised escape \\q"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "TBBaseLanguageFileReader: Module TBTest, file TBTest/Language/ChineseSimplified.po, "
                               "line 5: the key \"Yes\" is already in the table"));
}

}  // namespace
}  // namespace TB::Base

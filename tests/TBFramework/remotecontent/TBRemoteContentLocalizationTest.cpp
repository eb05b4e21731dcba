/*
 * Checks the texts shown around a download, first the built-in English ones and then those of a
 * language file. Initialize only starts the load, so the tests step the world until a known text
 * changes before they compare the rest. The message ids are the English texts themselves, which is
 * why an entry missing from the file still reads properly.
 */
#include "TBFramework/remotecontent/TBRemoteContentLocalization.h"

#include <gmock/gmock.h>

#include "engine/testing/FileText.h"
#include "engine/testing/EngineTest.h"

namespace TB::Common::RemoteContent {
namespace {

using TBRemoteContentLocalizationTest = engine::testing::EngineTest;

TEST_F(TBRemoteContentLocalizationTest, TheRequestShowsTheSizeWithTwoDecimalsAndGroupSeparators) {
    struct Case {
        float size;
        const char* shown;
    };
    // As a float, 0.095 is stored slightly below that value, so rounding the exact binary number
    // would give 0.09. The expected 0.10 requires rounding from the short decimal form.
    for (const Case& c : {Case{12.5f, "12.50"}, Case{0.004f, "0.00"}, Case{0.095f, "0.10"}, Case{1234.5f, "1,234.50"}}) {
        EXPECT_EQ(TBRemoteContentLocalization::GetRequestDownloadMessage(c.size),
                  std::string("This content requires to download additional assets ") + c.shown + ", would you like to continue?")
            << c.size;
    }
}

TEST_F(TBRemoteContentLocalizationTest, TextsAreEnglishUntilTheLanguageFileHasLoadedThenLocalisedWithLineBreaks) {
    // The four backslashes put two in the file, which PO unescaping reduces to a backslash and an
    // "n"; the localisation then turns that pair into a real line break. The size placeholder is
    // part of the message id, so the lookup has to come before the number is filled in.
    WriteResource("TBRemoteContent/Language/English.po",
                  "msgid \"Loading...\"\nmsgstr \"Please wait\"\n\n"
                  "msgid \"Something went wrong, please make sure you are connected to the internet and try again.\"\n"
                  "msgstr \"It went wrong.\\\\nTry again.\"\n\n"
                  "msgid \"This content requires to download additional assets [sizeInMb], would you like to continue?\"\n"
                  "msgstr \"Download [sizeInMb] MB?\"\n");
    TBRemoteContentLocalization::Initialize();
    EXPECT_EQ(TBRemoteContentLocalization::GetGenericLoadingMessage(), "Loading...");
    ASSERT_TRUE(StepUntilRealTime([] { return TBRemoteContentLocalization::GetGenericLoadingMessage() != "Loading..."; }, 10));
    EXPECT_EQ(TBRemoteContentLocalization::GetGenericLoadingMessage(), "Please wait");
    EXPECT_EQ(TBRemoteContentLocalization::GetDownloadFailedMessage(), "It went wrong.\nTry again.");
    EXPECT_EQ(TBRemoteContentLocalization::GetRequestDownloadMessage(3.0f), "Download 3.00 MB?");
    EXPECT_EQ(TBRemoteContentLocalization::GetAcceptMessage(), "Accept") << "a text the file lacks stays English";
}

TEST_F(TBRemoteContentLocalizationTest, TheShippedEnglishTextsAreRead) {
    WriteResource("TBRemoteContent/Language/English.po",
                                               engine::testing::FileText(QUILLORA_SOURCE_DIR "/content/Resources/TBRemoteContent/Language/English.po"));
    TBRemoteContentLocalization::Initialize();
    // The wait ends only because the shipped file words this text differently from the built-in
    // "Cancel". The two texts compared below must change together with that file.
    ASSERT_TRUE(StepUntilRealTime([] { return TBRemoteContentLocalization::GetToBackgroundMessage() != "Cancel"; }, 10));
    EXPECT_EQ(TBRemoteContentLocalization::GetToBackgroundMessage(), "Continue in background");
    EXPECT_EQ(TBRemoteContentLocalization::GetRequestDownloadMessage(12.5f), "This content needs a download of 12.50 MB.\nWould you like to download it now?");
}

}  // namespace
}  // namespace TB::Common::RemoteContent

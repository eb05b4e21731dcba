// The console lines that show the lesson services in a scene of the shipped content: a
// background fetched behind its cover, a character and a word voiced.
#include "app/lesson/LessonServicesConsoleCommands.h"

#include <gtest/gtest.h>

#include "../data/ShippedContentFixture.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/data/CharacterSoundPlayer.h"
#include "app/downloads/AddressableDownloader.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/remotecontent/ITBRemoteContentUI.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonUtils.h"
#include "engine/core/Resources.h"
#include "engine/testing/LogCapture.h"

namespace TB::QL::Lesson {
namespace {

// Runs console lines as text and judges them by what they log and what is left playing or covered.
// The shipped content supplies the dictionary and clips, while remote content is only there if a
// test plugs it in.
class LessonServicesConsoleCommandsTest : public TB::QL::testing::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        // The sound player's template is registered under its path before any command can ask for
        // a voice.
        engine::Resources::RegisterPrefab(CharacterSoundPlayer::TemplatePath, &CharacterSoundPlayer::BuildTemplate);
        LessonServicesConsoleCommands::Register();
    }
    // Kept for the whole test, so Contains also finds lines of earlier commands; each step
    // therefore looks for a text of its own.
    engine::testing::LogCapture log;
};

TEST_F(LessonServicesConsoleCommandsTest, ACharacterIsVoicedByItsClip) {
    // The voiced line and the playing clip are checked straight after the command, while the
    // finish has to be waited for until the clip has played out.
    ASSERT_TRUE(Base::TBConsole::RunCommand("Lesson.VoiceCharacter 人"));
    EXPECT_TRUE(log.Contains("quillora: Lesson: voiced 人 (rén) from QL_Tex_Char_re-2n"));
    EXPECT_TRUE(CharacterSoundPlayer::Instance()->soundPlayer->IsSoundPlaying("QL_Tex_Char_re-2n"));
    ASSERT_TRUE(runtime->RunUntil([this] { return log.Contains("quillora: Lesson: 人 finished"); }, 3.0f));

    // A character outside the dictionary is answered with a hint and not with a voice.
    Base::TBConsole::RunCommand("Lesson.VoiceCharacter 龘");
    EXPECT_TRUE(log.Contains("needs a character of the dictionary"));
}

// A shipped lesson's word is voiced by its clip, found through the built-in catalogue.
TEST_F(LessonServicesConsoleCommandsTest, AShippedWordIsVoicedByItsClip) {
    using Core::DownloadContents::RemoteContentCustomUIManager;
    // The remote content interface is tied to its implementation by name and given a template
    // before the downloader is plugged in, so all three are ready when the word's clip is fetched.
    Base::TBBaseReflectionHelper::Register<TB::Common::RemoteContent::ITBRemoteContentUI, RemoteContentCustomUIManager>(
        "RemoteContentCustomUIManager");
    RemoteContentCustomUIManager::RegisterTemplate();
    RemoteContentsManager::SetDownloader(std::make_unique<Core::DownloadContents::AddressableDownloader>());
    ASSERT_TRUE(Base::TBConsole::RunCommand("Lesson.VoiceWord 一一"));
    ASSERT_TRUE(runtime->RunUntil([this] { return log.Contains("quillora: Lesson: voiced the word 一一 from QL_VO_一一"); }, 5.0f))
        << log.Dump();
    EXPECT_TRUE(CharacterSoundPlayer::Instance()->soundPlayer->IsSoundPlaying("QL_VO_一一"));

    // A later chapter's word ships no voice.
    ASSERT_TRUE(Base::TBConsole::RunCommand("Lesson.VoiceWord 心田"));
    // This word is in the dictionary, so the command accepts it and only the later search finds no
    // clip. The next word is unknown and gets the hint at once.
    ASSERT_TRUE(runtime->RunUntil([this] { return log.Contains("quillora: Lesson: 心田 has no voice"); }, 5.0f)) << log.Dump();
    Base::TBConsole::RunCommand("Lesson.VoiceWord 龘龘");
    EXPECT_TRUE(log.Contains("needs a word of the dictionary"));
}

// No remote content is plugged in here: the load fails, and the cover still comes off.
TEST_F(LessonServicesConsoleCommandsTest, ABackgroundThatCannotBeHadEndsItsWaitUncovered) {
    // True only means that the command was accepted; the failed load shows up later in the log.
    ASSERT_TRUE(Base::TBConsole::RunCommand("Lesson.ShowBackground Farm_01"));
    // The wait is for the uncovering, by which time the load's failure must already be logged and
    // both flags of the loader cleared.
    ASSERT_TRUE(runtime->RunUntil([this] { return log.Contains("screen uncovered without Farm_01"); }, 5.0f)) << log.Dump();
    EXPECT_TRUE(log.Contains("Farm_01 could not be loaded"));
    auto* loader = LessonUtils::Instance()->BackgroundLoader();
    EXPECT_FALSE(loader->IsBackgroundLoading);
    EXPECT_FALSE(loader->IsScreenCovered);

    // A path is not taken for a name, so this is answered with the hint.
    Base::TBConsole::RunCommand("Lesson.ShowBackground ../Farm_01");
    EXPECT_TRUE(log.Contains("needs a background's name"));
}

}  // namespace
}  // namespace TB::QL::Lesson

/*
 * Takes the read-character window through one session: opened before the speech engine is ready,
 * used for a recording, closed and opened again. The window is built from the project's own prefab
 * and the speech SDK is replaced by a sample one, so the object paths used here must match that
 * prefab. What the window shows changes as frames are stepped, and the recording's result is read
 * from the log.
 */
#include "app/qa/Tools/ReadCharacterTestUI.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/media/SonelVoiceManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"
#include "engine/ui/Button.h"
#include "sdk/microphone/SignalMicrophone.h"
#include "../media/SpeechEvaluationTest.h"

namespace TB::QL::QA {
namespace {

using TB::SonelVoice::SonelVoiceManager;

class ReadCharacterTestUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Copies the real prefab from the source tree into the test's resources; it has to be
        // there before Open builds the window.
        WriteResource("ContentTester/ReadCharacterTestUI.prefab.json",
                      engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) /
                                                "content/Resources/ContentTester/ReadCharacterTestUI.prefab.json"));
        QL::testing::InstallSampleSpeechSdk();
    }
    // Needs an opened window. The click is invoked directly rather than by a touch, so it does not
    // prove that the button can be reached; Shows is checked separately for that part.
    void Press(const char* name) {
        auto* button = window->Window()->transform()->Find("LeftPanel/Viewport/Content/" + std::string(name));
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<engine::ui::Button>()->onClick().Invoke();
    }
    ReadCharacterTestUI* window = nullptr;
};

// Until the speech engine is ready the window shows only its close button and the engine's line;
// then the character's field and the record buttons, and a recording's results reach the log.
TEST_F(ReadCharacterTestUITest, TheRecordPartsWaitForTheEngineAndARecordingLogsItsResult) {
    window = ReadCharacterTestUI::Instance();
    window->Open();
    ASSERT_NE(window->Window(), nullptr);
    EXPECT_TRUE(window->Shows("CloseTestUI"));
    EXPECT_TRUE(window->Shows("EngineLine"));
    for (const char* part : {"TargetCharacter", "StartRecord", "StopRecord", "CancelRecord"}) EXPECT_FALSE(window->Shows(part)) << part;
    EXPECT_EQ(window->Window()->GetComponentInChildren<engine::ui::Text>()->text(), "CloseTestUI");

    Step();  // its start initialises the speech manager
    Step();
    ASSERT_EQ(SonelVoiceManager::Instance().CurrentStatus(), SonelVoiceManager::State::Ready);
    // The manager is ready by now; this further frame lets the window notice it and show the
    // record parts.
    Step();
    for (const char* part : {"TargetCharacter", "StartRecord", "StopRecord", "CancelRecord"}) EXPECT_TRUE(window->Shows(part)) << part;
    EXPECT_EQ(window->Window()->transform()->Find("LeftPanel/Viewport/Content/EngineLine")->GetComponent<engine::ui::Text>()->text(),
              "IsEngineInit? True");

    window->Window()->GetComponentInChildren<engine::ui::InputField>()->SetText("马");
    EXPECT_EQ(window->TargetCharacter, "马");
    // The clip is supplied before the button is pressed, so that the recording has something to
    // hear.
    sdk::microphone::SignalMicrophone::Current()->HearClip(QL::testing::SpokenMa());
    Press("StartRecord");
    // Waits at most 720 frames and stops at the first result. The text has to match the logged
    // spelling exactly, or the loop runs to its end.
    for (int i = 0; i < 60 * 12 && !log().Contains("resut is overall:"); ++i) Step();
    EXPECT_TRUE(log().Contains("[ Character :马\t ChineseCharacter :马\t]\tscore="));
    EXPECT_TRUE(log().Contains("volume is "));

    Press("CloseTestUI");
    EXPECT_FALSE(window->IsOpen());
    // Closing hides the window instead of destroying it, which is why it can still be asked here.
    EXPECT_FALSE(window->Window()->activeSelf());
    window->Open();
    EXPECT_TRUE(window->Window()->activeSelf());
    EXPECT_EQ(window->Window()->GetComponentInChildren<engine::ui::InputField>()->text(), "马") << "the field shows the kept character";
}

}  // namespace
}  // namespace TB::QL::QA

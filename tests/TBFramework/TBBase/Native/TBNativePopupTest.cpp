/*
 * Tests native message boxes and yes/no dialogs, then the audio category helper. Popup calls hand
 * their texts and a callback to a dialogs backend; in the tests that is a headless one with
 * scripted answers, or a recording one installed in its place. Callbacks are observed through the
 * list heard after frames have been stepped, since answers do not arrive during the display call.
 * The audio test counts log lines to see when the category is set.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/Native/TBBaseNativeAudioHelper.h"
#include "TBFramework/TBBase/Native/TBNativePopup.h"
#include "android/Backends.h"
#include "android/dialogs/HeadlessNativeDialogs.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

using namespace TB::Base;
using TB::Base::Utilities::TBNativePopup;
using ::testing::ElementsAre;

namespace {

class TBNativePopupTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
    std::shared_ptr<android::HeadlessNativeDialogs> dialogs() { return android::HeadlessNativeDialogs::Current(); }
    // Collects callback results in order of arrival; the lambdas capture the fixture, which
    // outlives the frames stepped in each test.
    std::vector<std::string> heard;
};

TEST_F(TBNativePopupTest, DialogAnswersYesAndNoAndNothingForOtherResults) {
    // One answer for each of the four dialogs. Only yes and no reach the callback, so remind and
    // closed end their dialogs without adding to heard.
    dialogs()->ScriptAnswers({"yes", "no", "remind", "closed"});
    for (int i = 0; i < 4; ++i)
        TBNativePopup::DisplayDialog("Rate", "Enjoying it?", "Yes", "No",
                                     [this](bool yes) { heard.push_back(yes ? "yes" : "no"); });
    EXPECT_TRUE(heard.empty());  // the native side answers on a later frame
    Step();
    EXPECT_THAT(heard, ElementsAre("yes", "no"));
    ASSERT_EQ(dialogs()->Dialogs().size(), 4u);
    EXPECT_EQ(dialogs()->Dialogs()[0].noText, "No");
    // Dialogs() keeps a record of closed dialogs as well, so the open ones have to be counted
    // separately.
    EXPECT_EQ(dialogs()->OpenCount(), 0);
}

TEST_F(TBNativePopupTest, AnOpenDialogWaitsForItsAnswer) {
    TBNativePopup::DisplayMessage("Note", "Saved.", "OK", [this] { heard.push_back("closed"); });
    TBNativePopup::DisplayDialog("Quit?", "Really?", "Yes", "No", [this](bool yes) { heard.push_back(yes ? "yes" : "no"); });
    // With no scripted answer, passing time alone must not close either dialog.
    RunFor(0.5f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(dialogs()->OpenCount(), 2);
    dialogs()->Answer("yes");  // the message box closes whatever the answer
    // The message box took the direct answer, so this scripted one goes to the dialog that is
    // still open.
    dialogs()->ScriptAnswers({"no"});
    Step();
    EXPECT_THAT(heard, ElementsAre("closed", "no"));
    EXPECT_TRUE(dialogs()->Dialogs()[0].isMessage);
}

TEST_F(TBNativePopupTest, WithoutNativeDialogsTheMessageCountsAsClosedAndTheDialogAnswersNothing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    TBNativePopup::DisplayMessage("Note", "Saved.", "OK", [this] { heard.push_back("closed"); });
    TBNativePopup::DisplayDialog("Quit?", "Really?", "Yes", "No", [this](bool) { heard.push_back("answered"); });
    RunFor(0.2f);
    // Closing a message carries no choice, so its callback runs and the caller can go on; the
    // dialog cannot invent a yes or no and leaves its callback alone. Both calls still log a
    // warning.
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_EQ(log().Count(engine::LogType::Warning, "TBNativePopup: No native"), 2);
    EXPECT_TRUE(dialogs()->Dialogs().empty());
}

TEST_F(TBNativePopupTest, AnInstalledDialogsBackendShowsEveryDialogAndItsAnswersComeBack) {
    // A backend that shows nothing and keeps each Answer, which lets the test decide when and in
    // what order the dialogs are answered.
    struct RecordingDialogs : android::NativeDialogs {
        std::vector<std::string> shown;
        std::vector<Answer> answers;
        void ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                         Answer answer) override {
            shown.push_back("message " + title + ": " + message + " [" + button + "]");
            // Stored by move so that the answer outlives this call; it is invoked later by the
            // test.
            answers.push_back(std::move(answer));
        }
        void ShowDialog(const std::string& title, const std::string& message, const std::string& yesText,
                        const std::string& noText, Answer answer) override {
            shown.push_back("dialog " + title + ": " + message + " [" + yesText + "|" + noText + "]");
            answers.push_back(std::move(answer));
        }
    };
    auto backend = std::make_shared<RecordingDialogs>();
    android::Backends::Install(backend);
    TBNativePopup::DisplayMessage("Note", "Saved.", "OK", [this] { heard.push_back("closed"); });
    TBNativePopup::DisplayDialog("Quit?", "Really?", "Yes", "No", [this](bool yes) { heard.push_back(yes ? "yes" : "no"); });
    EXPECT_THAT(backend->shown, ElementsAre("message Note: Saved. [OK]", "dialog Quit?: Really? [Yes|No]"));
    EXPECT_EQ(dialogs(), nullptr) << "the headless dialogs are out of the way";

    // Answered in the reverse of the order shown, so heard also proves that each answer is tied to
    // its own callback.
    backend->answers[1]("yes");
    backend->answers[0]("closed");
    Step();
    EXPECT_THAT(heard, ElementsAre("yes", "closed"));
}

TEST_F(TBNativePopupTest, AudioCategoryIsPlaybackAfterStartAndOnResumeUnlessLocked) {
    // The second call must not start another delayed change; the count of 1 below would otherwise
    // be 2.
    TBBaseNativeAudioHelper::Initialize();
    TBBaseNativeAudioHelper::Initialize();
    Step();
    Step();
    // The category is still untouched after two frames and is set on the third, so the delay after
    // start is part of the tested behaviour.
    EXPECT_EQ(log().Count("Set audio category to Playback"), 0);
    Step();
    EXPECT_EQ(log().Count("TBBaseNativeAudioHelper: Set audio category to Playback"), 1);

    TBBaseNativeAudioHelper::SetAudioCategoryAmbient();
    // The lock comes after the switch to Ambient, so that one change is logged, and both the
    // resume and the repeated Ambient call below have no effect.
    TBBaseNativeAudioHelper::ToggleAudioCategoryLock(true);
    runtime().SendApplicationPause(true);
    runtime().SendApplicationPause(false);
    TBBaseNativeAudioHelper::SetAudioCategoryAmbient();
    // The counts cover the whole test: one Ambient from before the lock, and one Playback from
    // start-up.
    EXPECT_EQ(log().Count("Set audio category to Ambient"), 1);
    EXPECT_EQ(log().Count("Set audio category to Playback"), 1);
    TBBaseNativeAudioHelper::ToggleAudioCategoryLock(false);
    // A resume is what restores Playback, so unlocking alone is not expected to do it; the count
    // goes from 1 to 2 after this call.
    runtime().SendApplicationPause(false);
    EXPECT_EQ(log().Count("Set audio category to Playback"), 2);
}

}  // namespace

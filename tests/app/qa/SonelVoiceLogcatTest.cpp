/*
 * Raises speech events on the shared voice SDK object and checks the state, title and content that
 * the log panel derives from them. Evaluation and recognition each have their own state, and the
 * title joins the two with a slash. The clock is moved by hand between events, since a run left
 * open turns into a lost one by time alone. The last test covers the panel's visibility and its
 * subscriptions.
 */
#include "app/qa/Tools/SonelVoiceLogcat.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/media/SonelVoiceSDK.h"
#include "app/shell/QA/QLQAPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace TB::QL::QA {
namespace {

using TB::SonelVoice::SonelVoiceSDK;

class SonelVoiceLogcatTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The QA panel's prefab is needed as well, because the last test opens that panel.
        for (const char* name : {"Utils/QAPanel.prefab.json", "ContentTester/SonelVoiceLogcat.prefab.json"}) {
            WriteResource(name, engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources" / name));
        }
        logcat = SonelVoiceLogcat::Instance();
        ASSERT_NE(logcat, nullptr);
        logcat->Initialize();
    }

    SonelVoiceSDK& sdk() { return SonelVoiceSDK::Instance(); }

    SonelVoiceLogcat* logcat = nullptr;
};

// Partial results open a run; a final one within a second of the last partial closes it, and a
// run whose partials stop for more than a second of real time is shown as lost.
TEST_F(SonelVoiceLogcatTest, ARunEndsWithItsFinalResultOrIsLostAfterASecondWithoutOne) {
    // One initialisation event sets both halves of the title, as the stop event does further down.
    sdk().OnInitialized.Invoke(true);
    EXPECT_EQ(logcat->Title(), "Initialized / Initialized");
    sdk().OnEvalAsrPartialResults.Invoke("{\"overall\":10}");
    RunFor(0.7f);
    sdk().OnEvalAsrPartialResults.Invoke("{\"overall\":40}");
    // Now 1.4 seconds after the first partial but only 0.7 after the second, so the run is still
    // open.
    RunFor(0.7f);
    EXPECT_EQ(logcat->EvalState(), "EvalAsrPartialResults") << "each partial restarts the second";
    EXPECT_EQ(logcat->Content(), "{\"overall\":40}");
    sdk().OnEvalAsrFinalResults.Invoke("{\"overall\":90}");
    // Two seconds pass without a lost state, because the final result has ended the wait.
    RunFor(2.0f);
    EXPECT_EQ(logcat->EvalState(), "EvalAsrFinalResults");
    EXPECT_EQ(logcat->Content(), "{\"overall\":90}");

    // One run of each kind is opened at the same moment. At 0.9 seconds both are still waiting; at
    // 0.9 + 0.3 = 1.2 both are lost, each under its own name.
    sdk().OnEvalAsrPartialResults.Invoke("{}");
    sdk().OnRecogAsrPartialResults.Invoke("{}");
    RunFor(0.9f);
    EXPECT_EQ(logcat->Title(), "EvalAsrPartialResults / RecogAsrPartialResults");
    RunFor(0.3f);
    EXPECT_EQ(logcat->Title(), "LostEvalCallback / LostRecogCallback");
    sdk().OnEvalAsrFinalResults.Invoke("{}");
    EXPECT_EQ(logcat->EvalState(), "EvalAsrFinalResults") << "a late final still shows";

    sdk().OnStopEvaluation.Invoke();
    EXPECT_EQ(logcat->Title(), "StopEvaluation / StopEvaluation");
    // Unlike the stop event, these come one per kind, and each sets its own half.
    sdk().OnEvalAsrInitialLocalEngine.Invoke();
    sdk().OnRecogAsrInitialLocalEngine.Invoke();
    EXPECT_EQ(logcat->Title(), "EvalAsrInitialLocalEngine / RecogAsrInitialLocalEngine");
    // The start and the end of the coloured line are checked separately, so the text between them
    // is left open.
    EXPECT_TRUE(log().Contains("<color=\"cyan\">SonelVoiceLogcat "));
    EXPECT_TRUE(log().Contains(" LostEvalCallback</color>"));
}

// Later partials of a run only refresh the text: one log line per state change.
TEST_F(SonelVoiceLogcatTest, OnlyAStateChangeIsLogged) {
    // The closing tag is part of the match, so a line counts only where the state name ends the
    // coloured text.
    const auto lines = [&] { return log().Count("EvalAsrPartialResults</color>"); };
    sdk().OnEvalAsrPartialResults.Invoke("a");
    sdk().OnEvalAsrPartialResults.Invoke("b");
    sdk().OnEvalAsrPartialResults.Invoke("c");
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(logcat->Content(), "c");
}

TEST_F(SonelVoiceLogcatTest, TheQAPanelMakesItHiddenAndItsDestroyLeavesTheSDKsEvents) {
    // Shown first, so that finding it hidden afterwards proves that opening the QA panel hid it.
    logcat->ToggleVisual(true);
    Base::TBBaseTestMode::Instance()->SetPermitted(true);
    Base::TBBaseTestMode::Instance()->SetEnabled(true);
    QLQAPanel::ToggleQAPanel(true);
    EXPECT_EQ(SonelVoiceLogcat::Instance(), logcat) << "one per process";
    EXPECT_FALSE(logcat->Visible());
    QLQAPanel::RegisterConsoleCommands();
    Base::TBConsole::RunCommand("QL.QA.ToggleSonelVoiceLogcat");
    EXPECT_TRUE(logcat->Visible());
    QLQAPanel::ToggleSonelVoiceLogcat();
    EXPECT_FALSE(logcat->Visible());

    // Counts are compared with these starting values rather than with fixed numbers, so other
    // listeners on the shared SDK do not matter.
    const int partials = sdk().OnEvalAsrPartialResults.Count(), stops = sdk().OnStopEvaluation.Count();
    logcat->Initialize();
    EXPECT_EQ(sdk().OnEvalAsrPartialResults.Count(), partials) << "initialised once";
    // Destroyed at once rather than at the end of a frame, since the counts are read with no step
    // in between. One listener fewer on each event means the panel removed its own and left the
    // rest.
    engine::DestroyImmediate(logcat->gameObject());
    EXPECT_EQ(sdk().OnEvalAsrPartialResults.Count(), partials - 1);
    EXPECT_EQ(sdk().OnStopEvaluation.Count(), stops - 1);
}

}  // namespace
}  // namespace TB::QL::QA

/*
 * Exercises the generic remote content UI through the windows it builds: the tests call its
 * Display methods, tap buttons by their path in the visualizer, and read the texts back. The
 * visualizer is created from a registered template when a call first needs it, is kept across
 * Hide, and is dropped by Dispose. Answers travel back through the callbacks given to the Display
 * calls, while the button and error texts come from the localisation module.
 */
#include "TBFramework/remotecontent/TBRemoteContentUIGeneric.h"

#include <gmock/gmock.h>

#include "TBFramework/remotecontent/TBRemoteContentLocalization.h"
#include "TBFramework/remotecontent/TBRemoteContentUIGenericVisualizer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::Common::RemoteContent {
namespace {

class TBRemoteContentUIGenericTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template has to be registered before the first call on ui, which builds the
        // visualizer from it.
        TBRemoteContentUIGenericVisualizer::RegisterTemplate();
    }
    // Valid only while a visualizer exists, that is, after a Display call or Hide and before
    // Dispose; otherwise this dereferences null.
    TBRemoteContentUIGenericVisualizer& Visualizer() { return *ui.Visualizer(); }
    // Taps the button of that name in the visualizer.
    void Press(const std::string& name) {
        auto* button = ui.Visualizer()->gameObject()->transform()->Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->gameObject()->GetComponent<engine::ui::Button>()->Press();
    }
    // An unset or destroyed window counts as not shown, so the reference is tested before it is
    // used.
    static bool Shown(const engine::Ref<engine::GameObject>& window) { return window && window->activeSelf(); }

    TBRemoteContentUIGeneric ui;
};

TEST_F(TBRemoteContentUIGenericTest, TheRequestAnswersThroughItsButtonsAndHides) {
    std::vector<bool> answers;
    // The number is written with two decimals, so 12.5 reads 12.50 in the text.
    ui.DisplayDownloadRequest(12.5f, [&](bool accepted) { answers.push_back(accepted); });
    EXPECT_TRUE(Shown(Visualizer().requestUI));
    EXPECT_EQ(Visualizer().requestText->text(), "This content requires to download additional assets 12.50, would you like to continue?");
    Press("Canvas/RequestUI/Card/AcceptButton");
    EXPECT_FALSE(Shown(Visualizer().requestUI));
    ui.DisplayDownloadRequest(0.004f, [&](bool accepted) { answers.push_back(accepted); });
    Press("Canvas/RequestUI/Card/CancelButton");
    EXPECT_THAT(answers, ::testing::ElementsAre(true, false));
}

TEST_F(TBRemoteContentUIGenericTest, ProgressShowsWholePercentsAndGoesOnUnseenAfterTheMoveToTheBackground) {
    int movedToBackground = 0;
    ui.DisplayDownloadProgress([&] { ++movedToBackground; });
    EXPECT_TRUE(Shown(Visualizer().progressUI));
    EXPECT_EQ(Visualizer().progressTitleText->text(), "Downloading additional assets, please hold on...");
    EXPECT_EQ(Visualizer().progressText->text(), "0%");
    EXPECT_EQ(Visualizer().progressBar->localScale().x, 0.0f);
    // Percentages are cut and not rounded: 0.999 gives 99%, so 100% does not appear before the
    // download is complete. The bar takes the fraction as it is.
    ui.UpdateDownloadProgress(0.999f);
    EXPECT_EQ(Visualizer().progressText->text(), "99%");
    EXPECT_EQ(Visualizer().progressBar->localScale().x, 0.999f);
    Press("Canvas/ProgressUI/Card/BackgroundButton");
    EXPECT_EQ(movedToBackground, 1);
    EXPECT_FALSE(Shown(Visualizer().progressUI));
    // The window is hidden by now, but its text is still updated, so reporting may go on after the
    // move without a check by the caller.
    ui.UpdateDownloadProgress(1.0f);
    EXPECT_EQ(Visualizer().progressText->text(), "100%");
}

// The buttons read the module's texts once they have loaded; before, the template's labels, never
// the texts' keys ("Accept", "Decline", "Cancel").
TEST_F(TBRemoteContentUIGenericTest, TheButtonsReadTheModulesTextsOnceLoaded) {
    // Opens the three windows again on each call, because the texts are read after a fresh
    // display; labels taken earlier would not show a language loaded since.
    const auto labels = [this] {
        ui.DisplayDownloadRequest(1.0f, [](bool) {});
        ui.DisplayDownloadProgress([] {});
        ui.DisplayErrorMessage(std::make_exception_ptr(std::runtime_error("refused")), [] {}, {});
        return std::vector<std::string>{Visualizer().acceptText->text(), Visualizer().declineText->text(),
                                        Visualizer().toBackgroundText->text(), Visualizer().closeText->text()};
    };
    EXPECT_THAT(labels(), ::testing::ElementsAre("Download", "Not now", "Continue in background", "Close"));
    // The key "Cancel" belongs to the button that moves the download to the background, while the
    // request's refusal uses "Decline". The file has to exist before Initialize starts loading it.
    WriteResource("TBRemoteContent/Language/English.po",
                  "msgid \"Accept\"\nmsgstr \"Get it\"\n\nmsgid \"Decline\"\nmsgstr \"Later\"\n\n"
                  "msgid \"Cancel\"\nmsgstr \"Hide\"\n\nmsgid \"Close\"\nmsgstr \"OK\"\n");
    TBRemoteContentLocalization::Initialize();
    // Loading takes some frames. Until it is done the getter returns the key itself, so any other
    // text means that the language file is in.
    ASSERT_TRUE(StepUntilRealTime([] { return TBRemoteContentLocalization::GetAcceptMessage() != "Accept"; }, 10));
    EXPECT_THAT(labels(), ::testing::ElementsAre("Get it", "Later", "Hide", "OK"));
}

TEST_F(TBRemoteContentUIGenericTest, TheErrorWindowStaysUntilDisposeAndTheNextCallBuildsAnew) {
    int closed = 0;
    // The last argument, the retry callback, is left empty here. Closing calls the close callback
    // but leaves the window up, since taking it down is the owner's part, through Dispose.
    ui.DisplayErrorMessage(std::make_exception_ptr(std::runtime_error("refused")), [&] { ++closed; }, {});
    EXPECT_EQ(Visualizer().errorText->text(), "Something went wrong, please make sure you are connected to the internet and try again.");
    Press("Canvas/ErrorUI/Card/CloseButton");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Shown(Visualizer().errorUI));
    // Kept before Dispose, as an instance id can still be compared after its object is gone, while
    // a pointer could be reused.
    const int first = Visualizer().gameObject()->GetInstanceID();
    ui.Dispose();
    EXPECT_EQ(ui.Visualizer(), nullptr);
    Step();
    // Even Hide builds a visualizer when there is none.
    ui.Hide();
    ASSERT_NE(ui.Visualizer(), nullptr);
    EXPECT_NE(Visualizer().gameObject()->GetInstanceID(), first);
}

// The error says what went wrong, in the module's texts (English until its language file has
// loaded): a damaged pack, a catalogue that cannot be used and too little space each have
// theirs; the network's failure and any other share the connection text.
TEST_F(TBRemoteContentUIGenericTest, TheErrorTextSaysWhatWentWrong) {
    using engine::ContentFailure;
    const struct {
        ContentFailure failure;
        const char* text;
    } cases[] = {
        {ContentFailure::Network, TBRemoteContentLocalization::downloadFailedMsg},
        {ContentFailure::Damaged, TBRemoteContentLocalization::downloadDamagedMsg},
        {ContentFailure::Catalog, TBRemoteContentLocalization::catalogUnusableMsg},
        {ContentFailure::NoSpace, TBRemoteContentLocalization::notEnoughSpaceMsg},
        {ContentFailure::Other, TBRemoteContentLocalization::downloadFailedMsg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumNames::Name(c.failure)));
        // The text follows the kind carried by the exception; its message does not reach the
        // window.
        ui.DisplayErrorMessage(std::make_exception_ptr(engine::AddressablesError(c.failure, "Addressables: x")), [] {}, [] {});
        EXPECT_EQ(Visualizer().errorText->text(), c.text);
    }
}

TEST_F(TBRemoteContentUIGenericTest, TheWaitingDotsCycleAndStartAgainAfterHide) {
    ui.DisplayGenericLoading();
    Step();
    EXPECT_EQ(Visualizer().genericLoadingText->text(), ".");
    // The dots advance once a second through three steps. The extra 0.05 s keeps the readings
    // clear of the moment of change: at 1.05 s the second step shows, and at 3.05 s the first
    // again.
    RunFor(1.05f);
    EXPECT_EQ(Visualizer().genericLoadingText->text(), ". .");
    RunFor(2.0f);
    EXPECT_EQ(Visualizer().genericLoadingText->text(), ".") << "after the last, the first again";
    // Moves on to the second step, so that the single dot after the next display proves a restart
    // and not a continuation.
    RunFor(1.0f);
    ui.Hide();
    EXPECT_FALSE(Shown(Visualizer().genericLoadingUI));
    EXPECT_FALSE(Visualizer().loadingAnimationRoutine.IsRunning());
    ui.DisplayGenericLoading();
    Step();
    EXPECT_EQ(Visualizer().genericLoadingText->text(), ".");
}

}  // namespace
}  // namespace TB::Common::RemoteContent

/*
 * Checks how a list of scripted answers is spent on the dialogs an app opens with nobody there to
 * tap. Each test creates the answerer before it opens a dialog, then lets time pass with RunFor.
 * The dialogs' own callbacks write what they were told into `heard`, while AnswersLeft() tells how
 * much of the list is unspent. Answers go out in list order, one to a dialog, and one that cannot
 * be delivered yet stays at the front and holds back those behind it.
 */
#include "app/runner/HeadlessDialogAnswerer.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Native/TBNativePopup.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/PopupTestSupport.h"
#include "app/shell/Popup/OperationHintNormalPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "platform/engine/ui/UITest.h"

namespace TB::QL {
namespace {

using ::testing::ElementsAre;

class HeadlessDialogAnswererTest : public engine::testing::EngineTest {};

TEST_F(HeadlessDialogAnswererTest, NativeDialogsTakeTheAnswersInTurnAndThenWait) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    ::testing::internal::CaptureStdout();
    HeadlessDialogAnswerer answerer({"no", "yes"});
    std::vector<std::string> heard;
    // Three dialogs meet two answers: the first hears "no", the second "yes", and the third finds
    // the list empty, so its callback is not called and `heard` stays at two entries.
    for (int i = 0; i < 3; ++i) {
        Base::Utilities::TBNativePopup::DisplayDialog("Update", "Now?", "Yes", "No",
                                                      [&heard](bool yes) { heard.push_back(yes ? "yes" : "no"); });
    }
    RunFor(0.2f);
    // This also ends the capture, so failures of the expectations below print to the real stdout.
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(heard, ElementsAre("no", "yes"));
    EXPECT_EQ(answerer.AnswersLeft(), 0);
    EXPECT_NE(out.find("answering a native dialog with no"), std::string::npos) << out;
}

class HeadlessAppPopupAnswerTest : public engine::ui::test::UITest {};

TEST_F(HeadlessAppPopupAnswerTest, AppPopupsAreTappedOnceShownAndABackKeyStandsInForAMissingButton) {
    using Common::Popup::QLMessagePopupBase;
    using Common::Popup::QLPopupManager;
    Common::Popup::QLPopupTemplates::Register();
    ::testing::internal::CaptureStdout();
    HeadlessDialogAnswerer answerer({"no", "yes", "no"});
    std::vector<std::string> heard;
    // `cancel` decides whether the popup has a left button: with Text a "no" can tap it, with None
    // it has to go another way.
    auto open = [&heard](QLMessagePopupBase::CancelButtonType cancel) {
        QLPopupManager::ShowPopup<Common::Popup::OperationHintNormalPopup>(
            QLMessagePopupBase::MessagePopupProxyParam("Send?", "", "Send", "Cancel", cancel),
            std::function<void(bool)>([&heard](bool yes) { heard.push_back(yes ? "yes" : "no"); }));
    };
    open(QLMessagePopupBase::CancelButtonType::Text);
    // Stops 0.2 s short of the settle time, so all three answers must still be there. The 1.5 s
    // that follow carry the popup about 1.3 s past it, time enough for the first "no".
    RunFor(HeadlessDialogAnswerer::AppPopupSettleSeconds - 0.2f);
    EXPECT_EQ(answerer.AnswersLeft(), 3);  // still coming in
    RunFor(1.5f);
    // Opened only after the first popup has had its time, so one popup at a time is waiting and
    // the order in `heard` can be compared with the list.
    open(QLMessagePopupBase::CancelButtonType::Text);
    RunFor(2.0f);
    open(QLMessagePopupBase::CancelButtonType::None);
    RunFor(2.0f);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(heard, ElementsAre("no", "yes", "no"));
    EXPECT_NE(out.find("answering OperationHintNormalPopup with no (a tap on its left button)"), std::string::npos) << out;
    // Only the third popup lacks a left button, so this line must come from it, as the tap logged
    // above comes from the first.
    EXPECT_NE(out.find("answering OperationHintNormalPopup with no (the back key)"), std::string::npos) << out;
}

// A popup that shows while a cover still lies over it (a scene's screen, a fade) is answered
// once the tap would reach its button, not tapped into the cover and forgotten.
class HeadlessPopupAnswerTest : public Base::testing::PopupTest {};

TEST_F(HeadlessPopupAnswerTest, APopupUnderACoverIsAnsweredOnceUncovered) {
    using namespace Base::GenericPopup;
    engine::ui::UINode cover = engine::ui::UIBuilder::CreateCanvas("Cover");  // an overlay, above every camera
    cover.Child("Image").Stretch().AddImage();
    ::testing::internal::CaptureStdout();
    HeadlessDialogAnswerer answerer({"no"});
    std::vector<std::string> heard;
    // The callback gets true for the right button, "Yes", so the scripted "no" has to arrive as
    // false.
    TBGenericPopupManager::ShowPopup(TBGenericPopupConfiguration("Again?", "Yes", "No", HeaderIcons::Nubo_Happy, "", true, false),
                                     [&heard](bool right) { heard.push_back(right ? "yes" : "no"); });
    RunFor(0.5f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(answerer.AnswersLeft(), 1) << "the answer is kept for when the tap can land";
    // Gone at once, not at the end of a frame, so the next half second runs wholly without the
    // cover. It is as long as the covered wait, which leaves the cover as the only difference.
    engine::DestroyImmediate(cover.gameObject());
    RunFor(0.5f);
    ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(heard, ElementsAre("no"));
    EXPECT_EQ(answerer.AnswersLeft(), 0);
}

// A gate answer is for the gate alone: a popup on screen meanwhile waits for its own answer, and
// each reaches the one it names.
TEST_F(HeadlessPopupAnswerTest, AParentAnswerWaitsForTheGateAndLeavesPopupsAlone) {
    using namespace Base::GenericPopup;
    WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true}})");
    Base::TBBase::Instance();
    ::testing::internal::CaptureStdout();
    // "parent" stands first, so "yes" cannot go to the popup until a gate has taken the answer
    // before it.
    HeadlessDialogAnswerer answerer({"parent", "yes"});
    std::vector<std::string> heard;
    TBGenericPopupManager::ShowPopup(TBGenericPopupConfiguration("Bind?", "Yes", "No", HeaderIcons::Nubo_Happy, "", true, false),
                                     [&heard](bool right) { heard.push_back(right ? "popup yes" : "popup no"); });
    // Three times the half second in which the uncovered popup of the test above is answered, so
    // silence here means the answer is held back, not that time was short.
    RunFor(1.5f);
    EXPECT_TRUE(heard.empty()) << "the popup is not the gate";
    EXPECT_EQ(answerer.AnswersLeft(), 2);

    Base::TBParentsLockManager::Show(Base::TBParentsLockManager::PassedCallback([&heard](bool passed) {
                                         heard.push_back(passed ? "gate passed" : "gate refused");
                                     }),
                                     "Test");
    RunFor(3.0f);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Unordered, because the two callbacks may report in either order; the order in which the
    // answers were given is read from the log below.
    EXPECT_THAT(heard, ::testing::UnorderedElementsAre("gate passed", "popup yes")) << out;
    const auto gate = out.find("answering the parental gate as a parent");
    // Stops here when the gate's line is missing, since the search below starts from its position.
    ASSERT_NE(gate, std::string::npos) << out;
    EXPECT_NE(out.find("answering popup ", gate), std::string::npos) << "the popup's answer after the gate's: " << out;
    EXPECT_EQ(answerer.AnswersLeft(), 0);
}

}  // namespace
}  // namespace TB::QL

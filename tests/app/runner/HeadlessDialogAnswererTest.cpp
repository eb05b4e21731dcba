#include "app/runner/HeadlessDialogAnswerer.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Native/TBNativePopup.h"
#include "TBFramework/TBBase/PopupTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL {
namespace {

using ::testing::ElementsAre;

class HeadlessDialogAnswererTest : public engine::testing::EngineTest {};

TEST_F(HeadlessDialogAnswererTest, NativeDialogsTakeTheAnswersInTurnAndThenWait) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    ::testing::internal::CaptureStdout();
    HeadlessDialogAnswerer answerer({"no", "yes"});
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        Base::Utilities::TBNativePopup::DisplayDialog("Update", "Now?", "Yes", "No",
                                                      [&heard](bool yes) { heard.push_back(yes ? "yes" : "no"); });
    }
    RunFor(0.2f);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(heard, ElementsAre("no", "yes"));
    EXPECT_EQ(answerer.AnswersLeft(), 0);
    EXPECT_NE(out.find("answering a native dialog with no"), std::string::npos) << out;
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
    TBGenericPopupManager::ShowPopup(TBGenericPopupConfiguration("Again?", "Yes", "No", HeaderIcons::Nubo_Happy, "", true, false),
                                     [&heard](bool right) { heard.push_back(right ? "yes" : "no"); });
    RunFor(0.5f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(answerer.AnswersLeft(), 1) << "the answer is kept for when the tap can land";
    engine::DestroyImmediate(cover.gameObject());
    RunFor(0.5f);
    ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(heard, ElementsAre("no"));
    EXPECT_EQ(answerer.AnswersLeft(), 0);
}

}  // namespace
}  // namespace TB::QL

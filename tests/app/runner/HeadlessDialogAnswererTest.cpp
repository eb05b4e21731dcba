#include "app/runner/HeadlessDialogAnswerer.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/Native/TBNativePopup.h"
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

}  // namespace
}  // namespace TB::QL

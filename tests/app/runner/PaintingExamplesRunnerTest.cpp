/*
 * Plays one scripted drag through a headless run of the app, while a frame hook recounts the
 * picture's coloured pixels, then judges the run by its exit code, the order of its log and the
 * last count taken.
 */
#include "RunnerFixture.h"

#include <fstream>

#include "TBFramework/painting/Painting.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The painting examples in a running app: from the demo list in test mode to the chooser, into the
// drawing example, where a finger's drag paints the picture, and back to the chooser.
TEST_F(QuilloraRunnerTest, ThePaintingExamplesOpenFromTheDemoListAndAFingerPaintsThePicture) {
    const auto script = root / "drag.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Run opens it.
    std::ofstream(script) << "# across the picture, once the example shows\n"
                             "0 after PaintingExamples: DrawingExample is shown\n"
                             "1 drag 800 300 1100 500 0.5\n";
    int painted = 0;
    afterFrame = [&] {
        auto* picture = engine::GameObject::Find("Picture");
        auto* painting = picture ? picture->GetComponent<TB::Painting::Painting>() : nullptr;
        auto* texture = painting ? painting->GetCurrentTexture() : nullptr;
        // Leaving before the reset keeps the last count once the picture is gone, as after the
        // return to the chooser.
        if (!texture) return;
        // Starting from zero makes this the current picture's count, not a sum over frames.
        painted = 0;
        // Green 199 counts and 200 does not, so white pixels add nothing.
        for (const auto& pixel : texture->GetPixels32()) painted += pixel.g < 200 ? 1 : 0;
    };
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(), "--headless",
                   "--stepped-clock", "--seconds", "9", "--screen", "1280x800", "--dialog-answer", "no", "--scene", "MainHub", "--console",
                   "1:TBBase.ToggleTestMode", "--console", "2:QL.Demo Painting", "--ui-click", "DrawingExampleButton",
                   "--touch-script", script.string()}),
              0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The hook captures locals by reference and belongs to the fixture, which outlives them.
    afterFrame = nullptr;
    ExpectInOrder(err, {"QL.Demo: opening Demo_Painting", "PaintingExamples: DrawingExample is shown", "TouchScript: all "});
    EXPECT_NE(out.find("tapping PaintingExampleCanvas/DrawingExampleButton"), std::string::npos) << out;
    EXPECT_GT(painted, 500) << "the stroke's pixels on the picture\n" << err;
}

}  // namespace

#include "RunnerFixture.h"

#ifdef QUILLORA_DEVBACKEND
namespace {

using quillora_runner_test::DevBackendProcess;
using quillora_runner_test::QuilloraRunnerTest;

// On an Android device in Chinese the photo screen asks for the camera with the rationale
// first; the system's question is refused, which is for good, so opening the screen again
// offers the settings page instead of asking.
TEST_F(QuilloraRunnerTest, TheAndroidPhotoScreenExplainsTheCameraAndAfterARefusalOffersTheSettingsPage) {
    const DevBackendProcess backend(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content", root / "devbackend");
    std::string err;
    const std::string all = RunOnDevBackend(
        backend,
        {"--data-dir", (root / "data").string(), "--headless", "--stepped-clock", "--platform", "android", "--seconds", "19",
         "--screen", "1280x800", "--test-user", "--dialog-answer", "no,yes,no,yes", "--scene", "MainHub", "--ui-click",
         "OcrButton,OcrButton"},
        err);
    // The answers are printed, the app's lines logged: each stream in its own order.
    const std::string out = all.substr(0, all.size() - err.size());
    ExpectInOrder(out, {"quillora: tapping MainHubCanvas/BottomButtons/OcrButton", "quillora: answering popup",
                        "quillora: answering a native dialog with no", "quillora: tapping MainHubCanvas/BottomButtons/OcrButton",
                        "quillora: answering popup"});
    ExpectInOrder(err, {"quillora: hub: Ocr opened", "PermissionHelper: the system asks for CAMERA", "quillora: hub: Main opened",
                        "quillora: hub: Ocr opened", "PermissionHelper: app settings opened"});
    EXPECT_EQ(all.find("the system asks for CAMERA", all.find("the system asks for CAMERA") + 1), std::string::npos)
        << "a permission refused for good is not asked again";
    EXPECT_EQ(all.find("OcrUiController: status Ready"), std::string::npos) << "no camera, no screen";
}

}  // namespace
#endif

#include "RunnerFixture.h"

#include <fstream>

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

// The WeChat follow popup comes up at the start with the backend's picture, as often as the
// configuration's maxShowPopupTimes (1) allows: the next start on the same data folder goes on
// without it. The configuration with the follow campaign is the development backend's
// "/wechat/campaign/".
TEST_F(QuilloraRunnerTest, TheWeChatFollowPopupShowsOncePerItsConfiguredCount) {
    const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";
    const DevBackendProcess backend(content, root / "devbackend");
    ASSERT_NE(backend.port, 0);
    const std::string self = backend.Url();
    const std::string fetch = self + "/wechat/campaign/?";
    const nlohmann::json settings = {
        {"TBBaseDataFetcherUrls",
         {{"CNDataUrlBaseProduction", fetch}, {"CNDataUrlBasePreview", fetch}, {"CNDataUrlBaseStaging", fetch},
          {"USDataUrlBaseProduction", fetch}, {"USDataUrlBasePreview", fetch}, {"USDataUrlBaseStaging", fetch}}},
        {"TBPrivacyPolicyUrls", {{"ProductionUrl", self}, {"PreviewUrl", self}, {"StagingUrl", self}}}};
    const auto file = root / "wechat-campaign-settings.json";
    std::ofstream(file) << settings.dump(4);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first start" : "second start");
        engine::StaticState::ResetAll();  // a new process, as far as the app can tell
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run({"--content", content.string(), "--settings", file.string(), "--data-dir", (root / "data").string(),
                       "--headless", "--stepped-clock", "--seconds", "14", "--screen", "1280x800", "--dialog-answer", "no",
                       "--ui-click", "TBWeChatPopup/Panel/CloseButton"}),
                  0);
        ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (first) {
            ExpectInOrder(err, {"TBWeChatDataManager: Popup image has been downloaded", "quillora: start scene: WeChatPopup",
                                "Won't Log Event: WX_PopupShown", "Won't Log Event: WX_PopupCancel",
                                "quillora: start scene: StartButton"});
        } else {
            ExpectInOrder(err, {"TBWeChatDataManager: Reading from cache for popup image.", "quillora: start scene: WeChatPopup",
                                "TBWeChat: WeChat popup can't be shown.", "quillora: start scene: StartButton"});
            EXPECT_EQ(err.find("WX_PopupShown"), std::string::npos);
        }
    }
}

// A Xiaomi build's parents' center lists the contact-us entry; its overlay opens over the center
// and its button closes it.
TEST_F(QuilloraRunnerTest, AXiaomiBuildsParentsCenterOpensAndClosesTheContactOverlay) {
    const DevBackendProcess backend(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content", root / "devbackend");
    const nlohmann::json xiaomi = {{"buildInformationData", {{"platform", "Xiaomi"}}},
                                   {"xiaomiInformationData", {{"enabled", true}, {"appID", "xm-run-app"}, {"appKey", "xm-run-key"}}}};
    std::string err;
    RunOnDevBackend(backend,
                    {"--data-dir", (root / "data").string(), "--headless", "--stepped-clock", "--platform", "android", "--seconds", "20",
                     "--screen", "1280x800", "--dialog-answer", "no,parent", "--scene", "MainHub", "--ui-click",
                     "MyCenterButton,XiaomiContactUsButton,Panel/CloseButton"},
                    err, xiaomi);
    ExpectInOrder(err, {"TBXiaomi: Xiaomi SDK Initialize Success", "TBMyCenter: My center opened.",
                        "TBXiaomiContactUsService: Contact us opened", "TBXiaomiContactUsService: Contact us closed"});
    EXPECT_EQ(err.find("xm-run-key"), std::string::npos) << "the app key is never logged";
}

}  // namespace
#endif

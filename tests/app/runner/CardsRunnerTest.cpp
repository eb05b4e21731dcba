#include "RunnerFixture.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The cards edition from its own start scene: the first start offers every explanation pack, the
// hub opens its scanner, and the camera's photo of a printed card (turned, smaller, on a table)
// opens that card's page.
TEST_F(QuilloraRunnerTest, TheCardsEditionsCameraPhotoOfACardOpensItsCharacterPage) {
    const std::string photo = std::string(QUILLORA_SOURCE_DIR) + "/content/Samples/Cards/CardPhoto-002.jpg";
    std::string err;
    RunWithRemoteContent({"--data-dir", (root / "data-cards").string(), "--stepped-clock", "--seconds", "40", "--screen", "1280x800",
                          "--dialog-answer", "no,no", "--edition", "cards", "--ui-click", "StartButton", "--camera-image", photo},
                         err);
    ExpectInOrder(err, {"quillora: the camera sees ", "Logging Event: SplashScreen",
                        "download dialog: request \"下载提示\": 推荐完整下载全部文字讲解资源",
                        "quillora: loader: SceneLoaded (StartScene -> MainHub)", "Logging Event: Hub with parameters: {\"CharProgress\":\"0\"}",
                        "decode thread started", "QRCode: show card 二 (id 2) with animation"});
}

}  // namespace

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The start scene's back key asks before quitting.
TEST_F(QuilloraRunnerTest, TheCardsStartSceneQuitsOnTheBackKeyAfterAskingFirst) {
    std::string err;
    std::string log = RunWithRemoteContent({"--data-dir", (root / "data-quit").string(), "--stepped-clock", "--seconds", "14", "--edition", "cards",
                          "--ui-click", "None", "--dialog-answer", "no,yes", "--touch-script",
                          std::string(QUILLORA_SOURCE_DIR) + "/docs/cards-back-key.txt"},
                         err);
    ExpectInOrder(log, {"Logging Event: SplashScreen", "StartScene: on android back button, quit game."});
    EXPECT_NE(log.find("frames in"), std::string::npos);
    EXPECT_NE(log.find("(quit requested)"), std::string::npos) << "before the run's limit";
}

// The trophies' library button opens the card library and reports it.
TEST_F(QuilloraRunnerTest, TheCardsTrophiesOpenTheLibrary) {
    std::string err;
    const std::string log = RunWithRemoteContent({"--data-dir", (root / "data-library").string(), "--stepped-clock", "--seconds", "30", "--edition", "cards",
                          "--dialog-answer", "no,no", "--ui-click", "StartButton,TrophyButton,LibraryButton"},
                         err);
    ExpectInOrder(log, {"tapping MainHubCanvas/TrophyButton", "LibraryButton",
                        "Logging Event: Hub_Dict with parameters: {\"AccessPoint\":\"DictButton\""});
}

}  // namespace

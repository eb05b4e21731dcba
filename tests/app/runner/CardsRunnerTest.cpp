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

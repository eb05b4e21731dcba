#include "RunnerFixture.h"
#include "engine/file/FileReader.h"
#include "engine/graphics/Texture2D.h"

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

#ifdef QUILLORA_DEVBACKEND
// The first start's offer of every explanation pack, on the development backend as scripts/run
// runs it: it stands over the start scene, dimmed, and gives the child both choices. Declining
// downloads nothing and enters the card hub (the packs are offered chapter by chapter when a card
// is used); accepting downloads them all first.
TEST_F(QuilloraRunnerTest, TheFirstStartsPackOfferShowsTheStartSceneAndEitherChoiceReachesTheCardHub) {
    using quillora_runner_test::DevBackendProcess;
    const DevBackendProcess backend(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content", root / "devbackend");
    constexpr const char* Offer = "download dialog: request \"下载提示\": 推荐完整下载全部文字讲解资源";
    const auto shot = root / "offer.png";
    std::string err;
    std::string log = RunOnDevBackend(backend,
                                      {"--data-dir", (root / "data-offer").string(), "--headless", "--stepped-clock", "--seconds", "14",
                                       "--screen", "1280x800", "--edition", "cards", "--ui-click", "StartButton", "--screenshot",
                                       "end:" + shot.string()},
                                      err);
    ExpectInOrder(log, {Offer, "download dialog: choices 以后再说 | 完整下载"});
    EXPECT_EQ(log.find("download dialog: request closed"), std::string::npos) << "still asking at the end of the run";
    std::string bytes;
    ASSERT_TRUE(engine::FileReader::Read(shot, bytes));
    engine::Texture2D screen;
    ASSERT_TRUE(screen.LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
    // Beside the dialog's card: the start scene's warm backdrop under the dimmer, neither black nor
    // left bright.
    const auto beside = screen.GetPixel(120, screen.height() / 2);
    EXPECT_GT(beside.r, 40) << "r " << int(beside.r) << " g " << int(beside.g) << " b " << int(beside.b);
    EXPECT_LT(beside.r, 120);
    EXPECT_GT(beside.r, beside.b + 15) << "the backdrop's colour, not a grey";

    struct Case {
        const char* answer;
        const char* button;
        bool downloads;
    };
    for (const Case& c : {Case{"no", "left", false}, Case{"yes", "right", true}}) {
        SCOPED_TRACE(c.answer);
        engine::StaticState::ResetAll();
        log = RunOnDevBackend(backend,
                              {"--data-dir", (root / (std::string("data-") + c.answer)).string(), "--headless", "--stepped-clock",
                               "--seconds", "20", "--edition", "cards", "--dialog-answer", c.answer, "--ui-click", "StartButton"},
                              err);
        EXPECT_NE(log.find(std::string("answering the download request with ") + c.answer + " (a tap on its " + c.button + " button)"),
                  std::string::npos)
            << log;
        ExpectInOrder(err, {Offer, "download dialog: request closed", "quillora: loader: SceneLoaded (StartScene -> MainHub)",
                            "Logging Event: Hub with parameters", "quillora: loader: FadeOutFinish (StartScene -> MainHub)"});
        EXPECT_EQ(err.find("download dialog: progress closed") != std::string::npos, c.downloads) << err;
    }
}
#endif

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

// The hub's row of general buttons: its parents'-center button asks the parents' lock first.
TEST_F(QuilloraRunnerTest, TheCardHubsParentsCenterButtonOpensTheParentsLock) {
    std::string err;
    const std::string log = RunWithRemoteContent({"--data-dir", (root / "data-hub-buttons").string(), "--stepped-clock", "--seconds", "24",
                                                  "--edition", "cards", "--dialog-answer", "no,no", "--ui-click",
                                                  "StartButton,UIButtons/MyCenterButton/Face"},
                                                 err);
    ExpectInOrder(log, {"tapping StartSceneCanvas/Buttons/StartButton", "tapping MainHubCanvas/BackButtonLayer/UIButtons/MyCenterButton/Face",
                        "Logging Event: MyCenter_Tap with parameters: {\"CharProgress\":\"0\"}"});
}

// The cards start scene's title comes piece by piece on the first showing, then the buttons; the
// start button leads into the hub with its sound, and the way back (the back button asks for a
// second tap) shows the title at once.
TEST_F(QuilloraRunnerTest, TheCardsStartScenesIntroPlaysInItsOrderOnceAProcess) {
    std::string err;
    const std::string log = RunWithRemoteContent({"--data-dir", (root / "data-start-intro").string(), "--stepped-clock", "--seconds", "30",
                                                  "--edition", "cards", "--dialog-answer", "no,no", "--ui-click", "StartButton,BackButton,BackButton"},
                                                 err);
    ExpectInOrder(log, {"VisualHelper: intro Pad_Show", "VisualHelper: intro Card_Show", "VisualHelper: intro Light_Show",
                        "VisualHelper: intro ready effects", "VisualHelper: intro Logo_Show", "VisualHelper: intro Tobrik_Hello",
                        "StartScene: buttons shown", "Audio: started 'QLC_SFX_EnterHUB'", "StartScene: enter hub, playing QLC_SFX_EnterHUB",
                        "loader: SceneLoaded (StartScene -> MainHub)", "loader: SceneLoaded (MainHub -> StartScene)",
                        "StartScene: buttons shown"});
    std::size_t intros = 0;
    for (std::size_t at = log.find("VisualHelper: intro Pad_Show"); at != std::string::npos; at = log.find("VisualHelper: intro Pad_Show", at + 1))
        ++intros;
    EXPECT_EQ(intros, 1u) << "the way back shows the ready pose";
}

}  // namespace

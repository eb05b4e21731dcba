#include "RunnerFixture.h"

#ifdef QUILLORA_DEVBACKEND
namespace {

using quillora_runner_test::DevBackendProcess;
using quillora_runner_test::QuilloraRunnerTest;

// The photo recognition screen as scripts/run shows it, against the development backend, which
// recognises what the screen sends.
class OcrRunnerTest : public QuilloraRunnerTest {
protected:
    const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";
    const nlohmann::json client = nlohmann::json::parse(engine::testing::FileText(content / "Backend" / "OcrService.json"));
    const std::string secret = client["clientSecret"].get<std::string>();

    // The fixture's folder is made in SetUp, after construction.
    std::filesystem::path Data() const { return root / "data-ocr"; }

    // The run's log (stderr), the lesson packs served as in the other runs.
    std::string RunOcr(const std::string& seconds, const std::string& touchScript, const std::vector<std::string>& extra) {
        const DevBackendProcess backend(content, root / "devbackend");
        EXPECT_NE(backend.port, 0) << "the development backend did not start";
        const std::string settings = WriteBackendSettings(
            backend.Url() + "/?", backend.Url(),
            R"("OCRSettings":{"serviceUrl":")" + backend.Url() + R"(","apiKey":")" + client["clientId"].get<std::string>() +
                R"(","secretKey":")" + secret + R"("},)");
        std::vector<std::string> args = {"--data-dir", Data().string(), "--settings", settings, "--stepped-clock", "--seconds",
                                         seconds, "--screen", "1280x800", "--test-user", "--dialog-answer", "no,yes", "--scene",
                                         "MainHub", "--ui-click", "OcrButton", "--touch-script",
                                         std::string(QUILLORA_SOURCE_DIR) + "/docs/" + touchScript};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string err;
        RunWithRemoteContent(std::move(args), err);
        EXPECT_EQ(err.find("was never tapped"), std::string::npos) << err;
        EXPECT_EQ(err.find(secret), std::string::npos) << "the client secret never reaches the log";
        return err;
    }

    // The picture kept for the return is the screen's capture (JPEG bytes), not the source file.
    void ExpectTheCaptureKept() const {
        const std::string kept = engine::testing::FileText(Data() / "OcrPicture.png");
        ASSERT_GE(kept.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(kept[0]), 0xFF);
        EXPECT_EQ(static_cast<unsigned char>(kept[1]), 0xD8);
    }
};

const char* const Recognised =
    "OcrUiController: recognised 人@83,227 大@336,227 口@593,235 日@851,232 月@69,552 山@419,548 水@742,548 火@856,553";
// 山 and 水 come back wider than tall: no areas for them.
const char* const Shown = "QL_OCR_ResultPage CharacterFound=8 CharacterShowed=6";

// The camera sees the sample page: the screen marks its characters, a tap on 大 shows its card,
// the card's start button opens 大's review lesson, the child plays it to its end and the hub
// brings the screen back with the same picture marked.
TEST_F(OcrRunnerTest, TheSamplePhotosTappedCharacterOpensItsReviewLessonWhichPlaysToItsEndBackToTheScreen) {
    const std::string err = RunOcr("75", "ocr-touches.txt",
                                   {"--camera-image", (content / "Samples" / "OcrSamplePage.png").string(), "--lesson", "2",
                                    "--microphone", std::string(QUILLORA_SOURCE_DIR) + "/docs/read-aloud-da.wav"});
    ExpectInOrder(err, {"quillora: the camera sees ", "quillora: hub: Ocr opened", "OcrUiController: status Ready",
                        "OcrUiController: status Finish", Recognised, Shown, "OcrUiController: status DistinguishSuccess",
                        "OcrUiController: status CharacterSelected 大", "Audio: started 'QL_Tex_Char_da-4'",
                        "quillora: loader: FadeOutFinish (MainHub -> Lesson)",
                        // The review lesson is 大's sector of its lesson, played to its end.
                        "TapCharacter tap on Tap_大", "DragPicture drop of Picture_大 on Area_大: Success",
                        "SVGCharacterWriting: character 大 written", "quillora: ReadCharacterLesson: evaluate final score is ", ", resultType is Success.",
                        "quillora: Lesson: Lesson-2-1 finish at ", "quillora: lesson 2 ended (lesson done); to the hub",
                        // Back at the hub the screen opens again on the same picture and its marks.
                        "quillora: loader: SceneLoaded (Lesson -> MainHub)", "quillora: hub: Ocr opened",
                        "OcrUiController: status Finish", "OcrUiController: status DistinguishSuccess"});
    ExpectTheCaptureKept();
}

// No camera picture: the photo library's first picture is shown, confirmed and recognised.
TEST_F(OcrRunnerTest, ThePhotoLibrarysPictureIsShownConfirmedAndRecognised) {
    const std::string err = RunOcr("60", "ocr-gallery-touches.txt", {"--gallery-folder", (content / "Samples").string()});
    ExpectInOrder(err, {"quillora: the gallery picks from ", "quillora: hub: Ocr opened", "OcrUiController: status Ready",
                        "OcrUiController: a picture from the gallery, 1600x1000", "OcrUiController: status Finish", Recognised, Shown,
                        "OcrUiController: status DistinguishSuccess"});
    ExpectTheCaptureKept();
}

}  // namespace
#endif

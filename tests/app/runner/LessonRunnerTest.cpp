#include "RunnerFixture.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The whole road of lesson 1, headless on the stepped clock: the lesson scene plays its five
// sectors, the touch script the content tool writes from the glyph data traces every stroke of
// each character, each character is marked, the lesson is completed with its task, the
// celebration shows and the child's save holds it all. (A replay of the learned lesson is
// LessonSceneTest's; a second run inside one test process trips over the data fetcher of the
// first run's world.)
TEST_F(QuilloraRunnerTest, LessonOneIsTracedStrokeByStrokeToItsEndAndTheChildsProgressIsSaved) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 1, 100, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-1-trace.txt"});
    std::size_t at = err.find("quillora: Lesson: SetupLessonParameters, setup lesson 1, firstTimeDone is True.");
    ASSERT_NE(at, std::string::npos) << err;
    const std::vector<std::pair<std::string, int>> characters = {{"一", 1}, {"二", 2}, {"三", 3}, {"十", 2}, {"人", 2}};
    for (std::size_t k = 0; k < characters.size(); ++k) {
        const auto& [visual, strokes] = characters[k];
        for (int stroke = 1; stroke <= strokes; ++stroke) {
            at = err.find("SVGCharacterWriting: stroke " + std::to_string(stroke) + " of " + visual + " finished", at);
            ASSERT_NE(at, std::string::npos) << visual << " stroke " << stroke << "\n" << err;
        }
        at = err.find("SVGCharacterWriting: character " + visual + " written", at);
        ASSERT_NE(at, std::string::npos) << visual << "\n" << err;
        // The picture of what was written is kept for the learning report.
        EXPECT_NE(err.find("LessonWriteImageSaver: character " + std::to_string(k + 1) + " written to " + (data / "WriteImages").string(), at),
                  std::string::npos) << visual << "\n" << err;
        // A guide praises the written character, its mouth moving with the voice.
        const std::size_t praise = err.find("_Positive with its mouth", at);
        EXPECT_LT(praise, err.find("quillora: activity Write (WriteCharacterLesson) finished", at)) << visual << "\n" << err;
        at = err.find("quillora: Lesson: MarkCharacterLearned: character " + std::to_string(k + 1) + "(unlearned) end.", at);
        ASSERT_NE(at, std::string::npos) << "character " << k + 1 << "\n" << err;
    }
    for (const char* line : {"quillora: Lesson: all characters learned.", "quillora: Lesson: DoLessonFinishLogic: Is first time done.",
                             "quillora: Lesson: task MainLesson of lesson 1 done.", "quillora: lesson 1 ended (lesson done); to the hub",
                             "quillora: learning data saved to "}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }

    ExpectLessonLearned(data, 1, {1, 2, 3, 4, 5});
    // The save keeps each character's picture, whose file is there (a later hub run's poster
    // shows them; two runs in one test process cannot follow each other, see above).
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    std::vector<int> pictured;
    for (const auto& entry : save["CharacterCache"]["CacheList"]) {
        const std::string picture = entry["ImagePaths"][0].get<std::string>();
        EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
        pictured.push_back(entry["CharacterId"].get<int>());
    }
    EXPECT_EQ(pictured, (std::vector<int>{1, 2, 3, 4, 5}));
}

// The ink of 一 traced in lesson 1 stays inside the stroke's outline: the screenshots mid-stroke
// and once written show black only on pixels the glyph covers in the screenshot before the
// finger came (its own mask, drawn in the stroke colour), and more of it once written. The
// stroke starts 3 s after the writing step's start line, whose frame depends on how fast the
// served lesson arrives, so the run shoots every fifteenth frame and finds the stroke's start in them.
TEST_F(QuilloraRunnerTest, TheInkOfATracedStrokeShowsOnlyInsideItsOutline) {
    constexpr int first = 900, step = 15, count = 36;
    const auto shot = [&](int i) { return (root / ("shot" + std::to_string(i) + ".png")).string(); };
    std::vector<std::string> extra = {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-1-trace.txt"};
    for (int i = 0; i < count; ++i) {
        extra.push_back("--screenshot");
        extra.push_back(std::to_string(first + step * i) + ":" + shot(i));
    }
    RunServedLesson(root / "data", 1, 27, extra);
    const auto load = [&](int i) {
        const std::string bytes = engine::testing::FileText(shot(i));
        engine::Texture2D picture(1, 1);
        EXPECT_TRUE(picture.LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) << shot(i);
        return picture;
    };
    // Dark pixels in the board's middle, where the character stands (the guides and the back
    // button lie beside it); with a reference, also those on its paper.
    struct Ink {
        int ink = 0, outside = 0;
    };
    const auto measure = [](const engine::Texture2D& picture, const engine::Texture2D* before) {
        Ink result;
        const engine::Color32 paper = before ? before->GetPixel(640, 600) : engine::Color32{};
        for (int y = 150; y < 650; ++y) {
            for (int x = 300; x < 980; ++x) {
                const engine::Color32 c = picture.GetPixel(x, y);
                if (std::max({c.r, c.g, c.b}) >= 60) continue;
                ++result.ink;
                if (!before) continue;
                const engine::Color32 b = before->GetPixel(x, y);
                if (std::abs(b.r - paper.r) <= 2 && std::abs(b.g - paper.g) <= 2 && std::abs(b.b - paper.b) <= 2) ++result.outside;
            }
        }
        return result;
    };
    // The stroke goes down in the first shot with ink; mid-stroke is two shots on, and it is up
    // 1.9 s (114 frames) after it went down.
    int down = -1;
    for (int i = 0; i < count && down < 0; ++i)
        if (measure(load(i), nullptr).ink > 0) down = i;
    ASSERT_GT(down, 0) << "the stroke starts after the first shot";
    ASSERT_LT(down + 9, count) << "the stroke ends within the shots";
    const engine::Texture2D before = load(down - 1);
    int previous = 0;
    for (const int i : {down + 2, down + 9}) {
        SCOPED_TRACE(first + step * i);
        ASSERT_EQ(load(i).width(), 1280);
        const Ink seen = measure(load(i), &before);
        EXPECT_EQ(seen.outside, 0) << "ink pixels on the paper around the stroke";
        EXPECT_GT(seen.ink, previous + 500);
        previous = seen.ink;
    }
}

// Lesson 2 with the touch script the content tool writes for it: each sector's character is
// tapped among others (the first sector taps a wrong one first) and its picture dragged onto it
// (the first drops the distractor there first), its strokes are traced and the first sector's
// character is read aloud from the microphone's WAV file; the log tells each step's hints,
// answers and finish, and the child's save holds the learned lesson.
TEST_F(QuilloraRunnerTest, LessonTwoIsTappedDraggedTracedAndReadToItsEndAndTheChildsProgressIsSaved) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 2, 175,
                                            {"--microphone", std::string(QUILLORA_SOURCE_DIR) + "/docs/read-aloud-da.wav", "--recordings-mp3",
                                             "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-2-touches.txt"});
    std::size_t at = err.find("quillora: Lesson: SetupLessonParameters, setup lesson 2");
    ASSERT_NE(at, std::string::npos) << err;
    const auto expectInOrder = [&](const std::vector<std::string>& lines, const std::string& what) {
        for (const auto& line : lines) {
            at = err.find(line, at);
            ASSERT_NE(at, std::string::npos) << what << ": " << line << "\n" << err;
        }
    };
    const std::string kit = "quillora: GeneralInteractActivity: ";
    const std::vector<std::string> characters = {"大", "口", "日", "月", "山"};
    for (std::size_t k = 0; k < characters.size(); ++k) {
        const std::string& c = characters[k];
        std::vector<std::string> tap = {kit + "TapCharacter hint state Hint", "quillora: activity TapCharacter (GeneralTapActivity) started"};
        std::vector<std::string> drag = {kit + "DragPicture hint state Hint", "quillora: activity DragPicture (GeneralAttachActivity) started"};
        if (k == 0) {
            tap.insert(tap.end(), {kit + "TapCharacter tap on Tap_日", kit + "TapCharacter wrong answer", kit + "TapCharacter interaction hints on"});
            drag.insert(drag.end(), {kit + "DragPicture drop of Distractor on Area_大: Failed", kit + "DragPicture wrong answer",
                                     kit + "DragPicture interaction hints on"});
        }
        tap.insert(tap.end(), {kit + "TapCharacter tap on Tap_" + c, kit + "TapCharacter right answer",
                               kit + "TapCharacter finishes with its reward", "quillora: activity TapCharacter (GeneralTapActivity) finished"});
        drag.insert(drag.end(), {kit + "DragPicture drop of Picture_" + c + " on Area_" + c + ": Success", kit + "DragPicture right answer",
                                 kit + "DragPicture finishes with its reward", "quillora: activity DragPicture (GeneralAttachActivity) finished"});
        expectInOrder(tap, c);
        expectInOrder(drag, c);
        expectInOrder({"SVGCharacterWriting: character " + c + " written", "quillora: activity Write (WriteCharacterLesson) finished"}, c);
        if (k == 0)
            expectInOrder({"quillora: activity ReadAloud (ReadCharacterLesson) started", "SonelVoiceDesktop: \"大\" scored",
                           "quillora: ReadCharacterLesson: evaluate final score is ", ", resultType is Success.", "quillora: activity ReadAloud (ReadCharacterLesson) finished"},
                          c);
        expectInOrder({"quillora: Lesson: MarkCharacterLearned: character " + std::to_string(6 + k) + "(unlearned) end."}, c);
    }
    expectInOrder({"quillora: Lesson: all characters learned.", "quillora: Lesson: task MainLesson of lesson 2 done.",
                   "quillora: lesson 2 ended (lesson done); to the hub", "quillora: learning data saved to "},
                  "the end");
    EXPECT_EQ(err.find("finishes by itself"), std::string::npos) << "every step was played, none gave up on the child";
    const bool comforted = err.find("says Tobrik_Nagetive with its mouth") != std::string::npos ||
                           err.find("says Nubo_Negative with its mouth") != std::string::npos;
    EXPECT_TRUE(comforted) << "a guide comforts a wrong answer, its mouth moving with the voice\n" << err;

    ExpectLessonLearned(data, 2, {6, 7, 8, 9, 10});
    // The reading's recording is gone with its step; its MP3 copy stays, named on the log.
    const auto mp3 = data / "SpeechRecordings" / "mp3" / "evaluation-1.mp3";
    EXPECT_NE(err.find("LocalSoundPath:" + mp3.string()), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::exists(mp3));
    EXPECT_FALSE(std::filesystem::exists(data / "SpeechRecordings" / "evaluation-1.wav"));
}

// The same step heard 马 where it asks for 大: the evaluator scores the reading below the pass
// score, the attempt fails and the pass score drops for the next (docs/speech.md).
TEST_F(QuilloraRunnerTest, ReadingAnotherCharacterAloudScoresBelowThePassScore) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 2, 100,
                                            {"--microphone", std::string(QUILLORA_SOURCE_DIR) + "/docs/read-aloud-ma.wav", "--touch-script",
                                             std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-2-touches.txt"});
    std::size_t at = err.find("quillora: activity ReadAloud (ReadCharacterLesson) started");
    ASSERT_NE(at, std::string::npos) << err;
    const std::string scored = "SonelVoiceDesktop: \"大\" scored ";
    at = err.find(scored, at);
    ASSERT_NE(at, std::string::npos) << err;
    EXPECT_LT(std::stoi(err.substr(at + scored.size())), 50);
    at = err.find("pass score is 50, resultType is Failed.", at);
    EXPECT_NE(at, std::string::npos) << err;
    EXPECT_NE(err.find("quillora: activity ReadAloud (ReadCharacterLesson) finished", at), std::string::npos) << err;
}

// The child's road through the hub: the lesson entry, the lesson selection's button into lesson 1,
// the lesson traced to its end (the trace script timed from the hub), back through the lesson
// selection to the hub, and the character library opened from its bottom button.
TEST_F(QuilloraRunnerTest, FromTheHubAChildPlaysLessonOneComesBackAndOpensTheCharacterLibrary) {
    std::string err;
    const std::string all = RunWithRemoteContent(
        {"--data-dir", (root / "data").string(), "--stepped-clock", "--seconds", "130", "--screen", "1280x800", "--dialog-answer",
         "no,yes,yes", "--scene", "MainHub", "--lesson", "1", "--ui-click",
         "LessonButton,StartLessonButton,LessonSelectCanvas/BackButton,LessonSelectCanvas/BackButton,CharacterLibraryButton",
         "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/hub-lesson-1-trace.txt", "--ui-dump", "end"},
        err);
    std::size_t at = err.find("quillora: hub: Main opened at ");
    ASSERT_NE(at, std::string::npos) << all;
    for (const char* line : {"quillora: loader: FadeOutFinish (MainHub -> LessonSelect)", "quillora: loader: FadeOutFinish (LessonSelect -> Lesson)",
                             "quillora: Lesson: MarkCharacterLearned: character 5(unlearned) end.",
                             "quillora: lesson 1 ended (lesson done); to the hub", "quillora: loader: FadeOutFinish (LessonSelect -> MainHub)",
                             "quillora: hub: Main opened at ", "quillora: hub: Main closed at ", "quillora: hub: CharacterLibrary opened at "}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << all;
    }
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << all;
    // The library on screen at the end: the five characters just learnt in plain cells, the next
    // lesson's still greyed.
    for (const char* learnt : {"\"CharacterGrid\" Image Button \"一\"", "\"CharacterGrid\" Image Button \"人\""})
        EXPECT_NE(all.find(learnt), std::string::npos) << learnt << "\n" << all;
    EXPECT_NE(all.find("\"CharacterGrid\" Image #DBDBDBFF Button \"大\""), std::string::npos) << all;
}

// Lesson 1 skipped character by character through the skip controller: each skipped character is
// marked, the skip in the last sector appends lesson 1's own ending, which plays, and the lesson
// is completed and saved; as a lesson 1 finished by skip, its task stays open.
TEST_F(QuilloraRunnerTest, LessonOneSkippedToItsEndClosesWithItsOwnEnding) {
    const auto data = root / "data";
    std::vector<std::string> args = {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", data.string(),
                                     "--stepped-clock", "--seconds", "80", "--dialog-answer", "no", "--scene", "Lesson",
                                     "--lesson", "1"};
    for (const char* at : {"15", "22", "29", "36", "43"}) {
        args.push_back("--console");
        args.push_back(std::string(at) + ":Lesson.Skip force");
    }
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run(args), 0);
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::size_t at = 0;
    for (int character = 1; character <= 5; ++character) {
        at = err.find("quillora: Lesson: MarkCharacterLearned: character " + std::to_string(character) + "(unlearned) end.", at);
        ASSERT_NE(at, std::string::npos) << "character " << character << "\n" << err;
    }
    for (const char* line : {"quillora: Lesson: DoLessonFinishLogic: Is first time done.", "quillora: activity Ending (EmptyEndingActivity) started",
                             "quillora: lesson 1 ended (lesson done); to the hub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    EXPECT_EQ(err.find("failed to load"), std::string::npos) << err;
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    EXPECT_TRUE(save["LessonTaskData"]["FinishedStudyLessonIds"].empty()) << "lesson 1 finished by skip leaves its task";
}

// The comprehensive lesson of chapter 1 (lesson 7), a second main type, to its end. Its first
// sector plays hide-and-seek (docs/lesson-7-hideandseek.txt): a wrong find, a right one tapped
// twice (the second tap is ignored), the last right one; the other wrong one is never tapped.
TEST_F(QuilloraRunnerTest, TheFirstComprehensiveLessonPlaysItsHideAndSeekSceneAndToItsEnd) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 7, 80, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-7-hideandseek.txt"});
    std::size_t at = 0;
    for (const std::string line : {"quillora: activity HideAndSeek (HideAndSeekActivity) started", "quillora: HideAndSeekActivity: 4 objects hide, 2 to find",
                                   "quillora: HideAndSeekActivity: a wrong find: Cat", "quillora: HideAndSeekActivity: found 女人 (1 of 2)",
                                   "quillora: HideAndSeekActivity: found 女儿 (2 of 2)", "quillora: HideAndSeekActivity: every object found: the big reward",
                                   "quillora: activity HideAndSeek (HideAndSeekActivity) finished", "quillora: activity ReadAloud (ReadCharacterLesson) started",
                                   "quillora: Lesson: MarkCharacterLearned: character 10001(unlearned) end.", "quillora: Lesson: all characters learned.",
                                   "quillora: Lesson: DoLessonFinishLogic: Is first time done.", "quillora: Lesson: Comprehensive-1-3 finish at ",
                                   "quillora: lesson 7 ended (lesson done); to the hub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    int finds = 0;
    for (std::size_t f = err.find("HideAndSeekActivity: found"); f != std::string::npos; f = err.find("HideAndSeekActivity: found", f + 1)) ++finds;
    EXPECT_EQ(finds, 2) << "the rabbit's second tap is ignored\n" << err;
    EXPECT_EQ(err.find("HideAndSeekActivity: a wrong find: Dog"), std::string::npos) << "the dog was never tapped\n" << err;
    EXPECT_EQ(err.find("there is no TapChecker"), std::string::npos) << err;
}

// A framed lesson (lesson 4, the third of type Lesson) against the content server: its first
// sector opens with the intro, each sector is skipped, and the last skip's common ending takes in
// the lesson's ending and balloon reward; the touch script taps the ending's five characters and
// then the star balloon where it floats, which ends the flight with the task star.
TEST_F(QuilloraRunnerTest, AFramedLessonOpensWithItsIntroAndClosesWithItsEndingAndTheBalloonReward) {
    const auto data = root / "data";
    devbackend::RemoteContentBackend content(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote");
    engine::testing::LoopbackServer http;
    content.Mount(http.server());
    http.Start();
    std::vector<std::string> args = {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", data.string(),
                                     "--stepped-clock", "--headless", "--seconds", "67", "--screen", "1280x800",
                                     "--remote-content", http.Url("/content"), "--dialog-answer", "no,yes,yes", "--scene",
                                     "Lesson", "--lesson", "4", "--touch-script",
                                     std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-4-frame.txt"};
    // The first skip waits for the intro to finish even when the lesson's pack is slow to arrive.
    for (const char* at : {"21", "28", "35", "42", "49"}) {
        args.push_back("--console");
        args.push_back(std::string(at) + ":Lesson.Skip force");
    }
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run(args), 0);
    content.Stop();
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::size_t at = 0;
    for (const char* line : {"quillora: activity LessonIntro(Clone) (LessonIntro) started", "Audio: started 'Tobrik_Hello'",
                             "Audio: started 'Nubo_Hello'", "quillora: activity LessonIntro(Clone) (LessonIntro) finished",
                             "quillora: Lesson: DoLessonFinishLogic: Is first time done.",
                             "quillora: Lesson: set lesson done flag by EndingActivity",
                             "quillora: activity EndingActivity(Clone) (EndingActivity) started", "Audio: started 'Tobrik_Great'",
                             "EndingActivity: 5 characters to tap", "EndingActivity: 水 tapped", "EndingActivity: 上 tapped",
                             "quillora: activity EndingActivity(Clone) (EndingActivity) finished",
                             "RewardBalloonController: releasing 20 items and the star balloon", "Audio: started 'BalloonExplode'",
                             "RewardBalloonController: the flight ends with BigBalloon(Clone)",
                             "quillora: activity RewardActivity(Clone) (RewardActivity) finished",
                             "quillora: lesson 4 ended (lesson done); to the hub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    EXPECT_EQ(err.find("failed to load"), std::string::npos) << err;
}

// The modularized lesson of the sample, headless on the stepped clock with its touch script: its
// photo review comes first (a page per reviewed character with its word's photo, the piece dragged
// into its slot, then the board of the photos), then the main flow's board shows the lesson's two characters as books; each tapped book runs that
// character's sub flow behind the loading screen (its warm-up, answered by the script's taps, its
// radical step, which has nothing to build for these one-part characters, and its book of
// sentences, whose blanks the script's drags fill), which marks it learnt, and the board comes back
// until both are chosen; then the ending reads each character aloud and ends the lesson, learned
// with its task.
TEST_F(QuilloraRunnerTest, TheModularizedLessonReviewsRunsEachChosenCharactersSubFlowAndEndsWithItsReading) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 29, 330, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-29-touches.txt",
                                                            "--quit-at-scene", "LessonSelect"});
    std::size_t start = 0;
    for (const std::string& line : std::vector<std::string>{
             "quillora: ModularizedReview: review of 2 characters loaded", "quillora: ModularizedReview: review started",
             "quillora: PhotoReview: page 1 of 2 comes in", "quillora: GeneralInteractActivity: PhotoPage photo of 一 ready",
             "quillora: GeneralInteractActivity: PhotoPage drop of Piece on Slot: Success",
             "quillora: GeneralInteractActivity: PhotoPage read 一 in 一家子", "quillora: PhotoReview: page 2 of 2 comes in",
             "quillora: GeneralInteractActivity: PhotoPage(2) photo of 二 ready",
             "quillora: GeneralInteractActivity: PhotoPage(2) drop of Piece on Slot: Success",
             "quillora: GeneralInteractActivity: PhotoPage(2) read 二 in 二十", "quillora: PhotoFinishActivity: 2 photos on the board of 2",
             "quillora: activity PhotoBoard (PhotoFinishActivity) finished", "quillora: ModularizedReview: review finished",
             "quillora: LessonModularizedSector: main flow started",
             // The intro: a box per character jumps, then the scene fades over to the board.
             "quillora: BoxJumpIntro: 2 boxes jump", "quillora: activity Intro_Default(Clone) (BoxJumpIntro) finished"}) {
        start = err.find(line, start);
        ASSERT_NE(start, std::string::npos) << line << "\n" << err;
    }
    EXPECT_EQ(err.substr(0, start).find("Addressables: unknown key"), std::string::npos) << "every photo and voice of the review is in the content";
    start = err.find("GeneralInteractActivity: Shelf board ready, 2 books to choose", start);
    ASSERT_NE(start, std::string::npos) << err;
    // The script taps both books in turn, so which comes first depends on when the board is ready.
    std::size_t last = start;
    for (const auto& [text, id] : std::vector<std::pair<std::string, int>>{{"一", 1}, {"二", 2}}) {
        std::size_t at = err.find("GeneralInteractActivity: Shelf book " + text + " chosen", start);
        ASSERT_NE(at, std::string::npos) << text << "\n" << err;
        for (const std::string& line : std::vector<std::string>{
                 "quillora: LessonModularizedSector: sub flow of " + text + " loading behind the loading screen",
                 "quillora: LoadingScreenHelper: loading screen with the QuestTime logo",
                 "quillora: ModularizedInteraction: warm-up of " + std::string(id == 1 ? "一本书" : "二月") + ", the right answer in slot",
                 // The warm-up's recorded question, then each picture's name as it comes in.
                 "Audio: started 'QL_VO_Modularized_" + text + "_Question'", "quillora: LessonModularizedSector: sub flow of " + text + " started",
                 "Audio: started 'QL_VO_Modularized_" + text + "_Wrong2'",
                 // The warm-up: the script taps the answers from the left until the right one.
                 "quillora: GeneralInteractActivity: WarmUp right answer",
                 "quillora: InteractionShowWordBehaviour: the word " + std::string(id == 1 ? "一本书" : "二月") + " pops in",
                 "quillora: GeneralInteractActivity: WarmUp plays the big reward", "quillora: GeneralInteractActivity: WarmUp bursts",
                 "quillora: activity WarmUp (InteractionActivity) finished",
                 "quillora: GeneralInteractActivity: Radical " + text + " has no elements to place"}) {
            at = err.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << err;
        }
        // Only 二's row asks for the connect cards: a card per word of its six, their halves cut
        // off and taken back by the script's drags, each right drop speaking its word.
        if (id == 2) {
            for (const std::string& line : std::vector<std::string>{
                     "quillora: ConnectCardsActivity: word halves to match: 6",
                     "quillora: GeneralInteractActivity: ConnectCards(Clone) drop of WordHalf on Card",
                     "quillora: ConnectCardsActivity: every half is back; the words are read out",
                     "quillora: activity ConnectCards(Clone) (ConnectCardsActivity) finished"}) {
                at = err.find(line, at);
                ASSERT_NE(at, std::string::npos) << line << "\n" << err;
            }
            std::size_t successes = 0;
            std::istringstream lines(err.substr(0, at));
            for (std::string line; std::getline(lines, line);)
                if (line.find("ConnectCards(Clone) drop of WordHalf on Card") != std::string::npos && line.ends_with(": Success")) ++successes;
            EXPECT_EQ(successes, 6u) << "each half back on its own card once";
        }
        // The book of its sentences: each page is filled by the script's drags, the last one
        // ends with the big reward and marks the character.
        const std::vector<std::string> sentences = id == 1 ? std::vector<std::string>{"我有一本书。", "一只小鸟飞来了。"}
                                                           : std::vector<std::string>{"二月里花开了。"};
        for (std::size_t page = 0; page < sentences.size(); ++page) {
            const std::string name = "quillora: GeneralInteractActivity: SentencePage(" + std::to_string(page + 1) + ") ";
            const bool lastPage = page + 1 == sentences.size();
            std::vector<std::string> lines{name + "sentence " + sentences[page] + ", 1 to fill, 2 cards",
                                           "Audio: started 'QL_VO_Modularized_" + text + "_Sentence" + std::to_string(page + 1) + "'", name + "cards ready",
                                           name + "drop of Card(" + text + ") on Blank(" + text + "): Success",
                                           name + (lastPage ? "ends the book with the big reward" : "turns the page")};
            // A page before another turns over on the sheet, with its sound.
            if (!lastPage) {
                lines.push_back("quillora: SentenceChangePage: PageTurn turns the page (PageTurning, 0.8 s)");
                lines.push_back("Audio: started 'Books_PageTurn'");
            }
            for (const std::string& line : lines) {
                at = err.find(line, at);
                ASSERT_NE(at, std::string::npos) << line << "\n" << err;
            }
        }
        for (const std::string& line : std::vector<std::string>{
                 "quillora: Lesson: MarkCharacterLearned: character " + std::to_string(id) + "(unlearned) end.",
                 "quillora: LessonModularizedSector: on sub flow finish"}) {
            at = err.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << err;
        }
        last = std::max(last, at);
    }
    EXPECT_NE(err.find("quillora: Lesson: all characters learned."), std::string::npos) << "as the second is marked";
    // The ending after the board: a box per character one second apart, then each read aloud once
    // (the headless microphone's tone times out, so each ends in its pass-anyway try), then done.
    for (const char* line : {"quillora: EndingSeries: loop 1 of 2 for 一, 0 s after the start", "quillora: EndingSeries: loop 2 of 2 for 二, 1 s after the start"})
        EXPECT_NE(err.find(line), std::string::npos) << line;
    std::size_t at = last;
    for (const char* line : {"quillora: activity ShowEnding (TriggerBehaviorActivity) finished", "quillora: activity Boxes (TriggerBehaviorActivity) finished",
                             "SonelVoiceDesktop: evaluating \"一\"", "quillora: activity Read (EndingRead) finished", "SonelVoiceDesktop: evaluating \"二\"",
                             "quillora: activity Read (EndingRead) finished", "quillora: Lesson: set lesson done flag by ModularizedEndingActivity",
                             "quillora: LessonModularizedSector: main flow finished", "quillora: lesson 29 ended (lesson done); to the hub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    ExpectLessonLearned(data, 29, {1, 2});
}

// The lesson scene in its test mode tries one teaching module on its own: the tester sector copies
// the placed module, gives it the character its name ends with and runs it; it never ends.
TEST_F(QuilloraRunnerTest, TheLessonTesterTriesOneTeachingModuleWithTheLessonsCharacter) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 29, 24, {"--lesson-tester", "TeachingModule_二"});
    std::size_t at = 0;
    for (const std::string line : {"quillora: --lesson-tester: trying TeachingModule_二 with the lessons of LessonModularized",
                                   "quillora: activity MeetCharacter (TriggerBehaviorActivity) started",
                                   "quillora: activity MeetCharacter (TriggerBehaviorActivity) finished",
                                   "quillora: activity Close (TriggerActivity) finished"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    EXPECT_NE(err.find("Audio: started 'QL_Tex_Char_e-4r'", err.find("quillora: --lesson-tester: trying")), std::string::npos)
        << "二 is the module's character, and is spoken";
    EXPECT_EQ(err.find("Cannot find TeachingModule in scene!"), std::string::npos) << err;
    EXPECT_EQ(err.find("quillora: lesson 29 ended"), std::string::npos) << "a try-out never ends the lesson";
    EXPECT_EQ(err.find("ModularizedReview: review"), std::string::npos) << "the lesson's own sector does not run";
}

// Lesson 4's first sector opens with colouring: the touch script's finger strokes over the
// flower until enough of it has the brush colour, and the drawing activity finishes once, with
// its one reward, before the sector goes on.
TEST_F(QuilloraRunnerTest, LessonFoursFlowerIsColouredByTheFingerAndTheDrawingFinishesOnce) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 4, 26, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-4-colouring.txt"});
    std::size_t at = err.find("quillora: activity Colouring (GeneralDrawingActivity) started");
    ASSERT_NE(at, std::string::npos) << err;
    for (const std::string line : {"quillora: GeneralInteractActivity: Colouring plays its Big reward",
                                   "quillora: activity Colouring (GeneralDrawingActivity) finished"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    std::size_t rewards = 0;
    for (std::size_t p = err.find("Colouring plays its Big reward"); p != std::string::npos; p = err.find("Colouring plays its Big reward", p + 1))
        ++rewards;
    EXPECT_EQ(rewards, 1u);
}

TEST_F(QuilloraRunnerTest, LessonEightsHandMadeCharacterIsTracedStrokeByStrokeToItsEnd) {
    const auto data = root / "data";
    const std::string err =
        RunServedLesson(data, 8, 40, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-8-legacy-writing.txt"});
    const std::size_t started = err.find("quillora: activity LegacyWrite (WriteCharacterLesson) started");
    ASSERT_NE(started, std::string::npos) << err;
    const std::size_t finished = err.find("quillora: activity LegacyWrite (WriteCharacterLesson) finished", started);
    ASSERT_NE(finished, std::string::npos) << err;
    // Each of its three strokes plays the stroke-done sound once, in the step.
    std::size_t sounds = 0;
    for (std::size_t p = err.find("started 'StrockFinish'", started); p != std::string::npos && p < finished;
         p = err.find("started 'StrockFinish'", p + 1))
        ++sounds;
    EXPECT_EQ(sounds, 3u);
    EXPECT_NE(err.find("quillora: activity Intro (TriggerActivity) started", finished), std::string::npos) << "the sector goes on";
}

// Lesson 5's first sector plays the later activity families in turn with its touch script: the
// wheel turned to its end, the explanations tapped through, the bee held over the flower until
// it is full, 十 written by dragging a dot along each stroke, and the two words dragged into the
// sentence before the candies fall; each step finishes once, in that order.
TEST_F(QuilloraRunnerTest, LessonFivesFirstSectorPlaysTheLaterActivityFamiliesToTheirEnds) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 5, 56,
                                            {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-5-families.txt"});
    std::size_t at = 0;
    for (const std::string line : {"quillora: activity TurnTheWheel (GeneralRotateActivity) started",
                                   "quillora: GeneralInteractActivity: TurnTheWheel turned Wheel to its end",
                                   "quillora: activity TurnTheWheel (GeneralRotateActivity) finished",
                                   "quillora: TapExplainActivity: ExplainPictures explains 2 of 2",
                                   "quillora: activity ExplainPictures (TapExplainActivity) finished",
                                   "quillora: GeneralInteractActivity: FeedTheFlower Flower is full",
                                   "quillora: activity FeedTheFlower (HoverActivity) finished",
                                   "quillora: DragWriteActivity: DragTheStrokes stroke 1 written",
                                   "quillora: DragWriteActivity: DragTheStrokes stroke 2 written",
                                   "quillora: activity DragTheStrokes (DragWriteActivity) finished",
                                   "quillora: WordIntoSentence1: WordsIntoTheSentence pairs a word",
                                   "quillora: WordIntoSentence1: WordsIntoTheSentence has every word in place",
                                   "quillora: activity WordsIntoTheSentence (WordIntoSentence1) finished"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    for (const char* step : {"TurnTheWheel (GeneralRotateActivity) finished", "DragTheStrokes (DragWriteActivity) finished",
                             "WordsIntoTheSentence (WordIntoSentence1) finished"}) {
        std::size_t count = 0;
        for (std::size_t p = err.find(step); p != std::string::npos; p = err.find(step, p + 1)) ++count;
        EXPECT_EQ(count, 1u) << step;
    }
}

// The same run, longer, plays the review game that closes the families: three cards dealt from
// their envelopes, the script's drags from every place to every target (so wrong drops fly back
// whatever the deal), each card matched once, the Big reward and the end, then the sector goes on.
TEST_F(QuilloraRunnerTest, LessonFivesReviewGameDealsTheCardsAndEndsWhenEveryCardIsMatched) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 5, 72,
                                            {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-5-families.txt"});
    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t p = err.find(text); p != std::string::npos; p = err.find(text, p + 1)) ++n;
        return n;
    };
    std::size_t at = err.find("quillora: activity ReviewTheCharacters (DragMatchInLessonReview) started");
    ASSERT_NE(at, std::string::npos) << err;
    for (const std::string line : {"ReviewTheCharacters deals", "is not on its target and flies back", "ReviewTheCharacters matches",
                                   "ReviewTheCharacters has every card matched", "ReviewTheCharacters plays its Big reward",
                                   "quillora: activity ReviewTheCharacters (DragMatchInLessonReview) finished"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    EXPECT_EQ(count("ReviewTheCharacters deals"), 3u);
    EXPECT_GE(count("is not on its target and flies back"), 2u) << "two places at least meet a wrong target first";
    for (const char* line : {"matches 下", "matches 小", "matches 中", "plays its Big reward", "(DragMatchInLessonReview) finished"})
        EXPECT_EQ(count(line), 1u) << line;
    EXPECT_NE(err.find("quillora: activity ", err.find("(DragMatchInLessonReview) finished") + 1), std::string::npos) << "the sector goes on";
}

// The first chapter's comprehensive lesson, headless with its touch script: its board shows the
// chapter's two radicals; each chosen radical is met, attached to the one of three characters that
// contains it, and its main flow's board offers its sub-character, whose short sub flow marks it;
// then the radical is marked learnt and the board comes back. When both are done the chapter's
// cards fly into the chest and the lesson is done, learned with its task.
TEST_F(QuilloraRunnerTest, TheComprehensiveLessonGoesThroughItsRadicalsAndFillsTheChest) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 30, 80, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-30-touches.txt"});
    std::size_t at = 0;
    const auto after = [&](const std::string& line) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    };
    after("quillora: ComprehensiveModularizedSector: 2 radicals on the board");
    after("quillora: activity ChooseRadical2 (GeneralTapActivity) started");
    for (const auto& [radical, id, sub, subId] : std::vector<std::tuple<std::string, int, std::string, int>>{{"一", 20001, "三", 3}, {"大", 20005, "天", 19}}) {
        for (const std::string& line : {"quillora: ComprehensiveModularizedSector: radical " + radical + " chosen",
                                        "quillora: ComprehensiveRadicalView: radical " + radical + " ready",
                                        std::string("quillora: activity MeetRadical (TriggerBehaviorActivity) finished"),
                                        std::string("quillora: GeneralInteractActivity: AttachRadical right answer"),
                                        "quillora: ComprehensiveRadicalView: radical " + std::to_string(id) + " main flow starts",
                                        "quillora: GeneralInteractActivity: Shelf book " + sub + " chosen",
                                        "quillora: LessonModularizedSector: sub flow of " + sub + " started",
                                        "quillora: Lesson: MarkCharacterLearned: character " + std::to_string(subId) + "(unlearned) end.",
                                        std::string("quillora: LessonModularizedSector: main flow finished"),
                                        "quillora: Lesson: MarkCharacterLearned: character " + std::to_string(id) + "(unlearned) end.",
                                        std::string("quillora: ComprehensiveModularizedSector: back to the radical board")})
            after(line);
    }
    // The last radical completes the lesson as it is marked.
    const std::size_t done = err.find("quillora: Lesson: MarkCharacterLearned: character 20005(unlearned) end.");
    EXPECT_LT(done, err.find("quillora: Lesson: all characters learned.", done)) << err;
    EXPECT_NE(err.find("quillora: Lesson: task MainLesson of lesson 30 done.", done), std::string::npos) << err;
    for (const std::string line : {"quillora: activity ChooseRadical2 (GeneralTapActivity) finished", "quillora: ComprehensiveModularizedSector: chest scene",
                                   "quillora: ComprehensiveChestBehaviour: 25 cards fly into the chest",
                                   "quillora: activity FillChest (TriggerBehaviorActivity) finished", "quillora: lesson 30 ended (lesson done); to the hub"})
        after(line);
    EXPECT_EQ(err.find("radical view failed"), std::string::npos) << err;
    // Each attach scene: the radical on its one area, the item with the right character the one
    // drop the area takes, the wrong ones refused.
    for (const std::string radical : {"一", "大"}) {
        const std::string setup = "quillora: RadicalAttachSetuper: radical " + radical + " on 1 area; right ";
        const std::size_t from = err.find(setup);
        ASSERT_NE(from, std::string::npos) << setup << "\n" << err;
        const std::string right = err.substr(from + setup.size(), 5);  // "ItemN"
        const std::size_t end = err.find("quillora: GeneralInteractActivity: AttachRadical finishes", from);
        ASSERT_NE(end, std::string::npos) << err;
        int taken = 0;
        const std::string drop = "AttachRadical drop of ";
        for (std::size_t d = err.find(drop, from); d < end; d = err.find(drop, d + 1)) {
            const std::string item = err.substr(d + drop.size(), 5);
            const bool success = err.compare(err.find(": ", d + drop.size()) + 2, 7, "Success") == 0;
            EXPECT_EQ(success, item == right) << radical << ": " << item << " dropped, " << right << " is right\n" << err;
            taken += success;
        }
        EXPECT_EQ(taken, 1) << radical << "\n" << err;
    }
    ExpectLessonLearned(data, 30, {3, 19, 20001, 20005});
}

// Lesson 9 plays every scene activity the lessons register, with cut scenes, the rice writing,
// the teaching board, the picture book and the karaoke sentence, from its touch script
// (docs/lesson-9-scene-activities.txt): each step starts and finishes once, in its sector's order,
// and the lesson ends learned.
TEST_F(QuilloraRunnerTest, TheSceneLessonPlaysEverySceneActivityToItsEnd) {
    const auto data = root / "data";
    const std::string err =
        RunServedLesson(data, 9, 330, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-9-scene-activities.txt"});
    const std::vector<std::string> steps = {"ChooseCard (TapChooseActivity)",        "HangPicture (AttachItemsActivity)",
                                            "TurnTheCard (RotateAttachItemsActivity)", "PackTheCake (DragDecoratedCakeActivity)",
                                            "DigHoles (DigHoleActivity)",            "TapEveryOne (TapAllActivity)",
                                            "CountScarecrows (CountScarecrowActivity)", "BoardTheBus (GetOnBusActivity)",
                                            "FindNubo (FindNuboActivity)",           "PopUp (PopupActivity)",
                                            "SunRises (IntroCutScene)",              "CloudsPass (CutScene)",
                                            "LongGuide (TaskGuideCutScene)",         "WriteRice (CollectRiceWriting)",
                                            "BoardDown (TeachingBoardActivity)",     "BoardUp (TeachingBoardActivity)",
                                            "ReadTheBook (MiniReadActivity)",        "Karaoke (TriggerBehaviorActivity)"};
    std::size_t at = 0;
    for (const auto& step : steps) {
        for (const char* end : {" started", " finished"}) {
            // " at": the touch script's own lines quote the start lines it waits for.
            const std::string line = "quillora: activity " + step + end + " at ";
            at = err.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << err;
            EXPECT_EQ(err.find(line, at + 1), std::string::npos) << line << " once\n" << err;
        }
    }
    for (const std::string line : {"quillora: MiniReadActivity: ReadTheBook page 1: ", "quillora: MiniReadActivity: ReadTheBook page 2: "})
        EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
    EXPECT_NE(err.find("quillora: lesson 9 ended (lesson done); to the hub", at), std::string::npos) << err;
    EXPECT_EQ(err.find("finishes by itself"), std::string::npos) << "every step was played, none gave up on the child";
    ExpectLessonLearned(data, 9, {26, 27, 28, 29, 30});
}

}  // namespace

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The parts of a save that a lesson changes: its lessons, characters, tasks and reports.
nlohmann::json LearningOf(const std::filesystem::path& save) {
    const auto data = nlohmann::json::parse(engine::testing::FileText(save));
    return {data["LessonsData"], data["CharactersData"], data["LessonTaskData"], data["LessonReports"], data["ProgressLessonID"]};
}

// A data folder under `root` holding a new child's save, still in the tutorial.
std::filesystem::path NewChildFolder(const std::filesystem::path& root) {
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(std::filesystem::path(QUILLORA_SOURCE_DIR) / "tests/app/data/fixtures/SaveData-new-child.json",
                               data / "SaveData0.json");
    return data;
}

// A lesson the catalogue lacks, asked for by the flag (here) or from the console's lesson road
// (below), is refused with its number: nothing plays in its place and the child's learning stays as it was
// (a child still in the tutorial stays in it, which entering any real lesson would end).
TEST_F(QuilloraRunnerTest, AnUnknownLessonIsRefusedAtTheHubAndTheSaveKeepsItsLearning) {
    const auto data = NewChildFolder(root);
    const auto before = LearningOf(data / "SaveData0.json");

    std::string err = RunServedLesson(data, 9999, 30, {"--quit-at-scene", "MainHub"});
    std::size_t at = err.find("quillora: Lesson: lesson 9999 is not in the lesson catalogue; back to the hub.");
    ASSERT_NE(at, std::string::npos) << err;
    for (const char* line : {"quillora: lesson 9999 ended (unknown lesson); to the hub", "quillora: reached MainHub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    EXPECT_EQ(err.find("SetupLessonParameters"), std::string::npos) << err;
    EXPECT_EQ(err.find("quillora: activity "), std::string::npos) << err;
    EXPECT_EQ(LearningOf(data / "SaveData0.json"), before);
}

TEST_F(QuilloraRunnerTest, AnUnknownLessonIsNotEnteredFromTheLessonRoad) {
    const auto data = NewChildFolder(root);
    const auto before = LearningOf(data / "SaveData0.json");
    std::string err;
    RunWithRemoteContent({"--data-dir", data.string(), "--stepped-clock", "--seconds", "14", "--dialog-answer", "no",
                          "--scene", "MainHub", "--console", "4:RemoteContent.EnterLesson 9999"},
                         err);
    EXPECT_NE(err.find("lesson 9999 is not in the lesson catalogue; it is not entered."), std::string::npos) << err;
    EXPECT_EQ(err.find("-> Lesson)"), std::string::npos) << err;
    EXPECT_EQ(LearningOf(data / "SaveData0.json"), before);
}

}  // namespace

#include "RemoteContentBackend.h"
#include "app/runner/QuilloraRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "GameDataBackend.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "app/media/WebViewHelper.h"
#include "app/runner/LoaderAnnouncer.h"
#include "app/shell/FrameworkHandler.h"
#include "app/shell/GameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "tween/TweenSettings.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/MappedLibraries.h"
#include "engine/testing/TmpfsMount.h"
#include "engine/testing/FileText.h"
#include "platform/engine/diagnostics/SecretAddresses.h"

namespace {

class QuilloraRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-runner-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "content" / "Resources");
        engine::StaticState::ResetAll();
    }
    void TearDown() override {
        engine::StaticState::ResetAll();
        std::filesystem::remove_all(root);
    }

    int Run(std::vector<std::string> args) {
        const auto argv = Argv(args);
        return TB::QL::QuilloraRunner::Main(static_cast<int>(argv.size()), argv.data());
    }
    static TB::QL::QuilloraRunner::ParsedOptions Parse(std::vector<std::string> args) {
        const auto argv = Argv(args);
        return TB::QL::QuilloraRunner::ParseOptions(static_cast<int>(argv.size()), argv.data());
    }
    // The program name and `args`; the texts stay in `args`.
    static std::vector<const char*> Argv(std::vector<std::string>& args) {
        args.insert(args.begin(), "quillora");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        return argv;
    }

    // A lesson played headless on the stepped clock at 1280 x 800 for `seconds`, with `extra` options:
    // offline for the data fetch (the first answer plays offline), the mascots from the animal pack
    // served as the development backend serves it, their download accepted. Its log.
    // A new child's save file in `data` with chapter 1's twenty characters learnt, and the chapter's
    // challenge (lesson 6) played with its touch script and `seed`; answers the run's log.
    std::string PlayTheFirstChallenge(const std::filesystem::path& data, int seed) {
        auto save = nlohmann::json::parse(
            engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "tests/app/data/fixtures/SaveData-new-child.json"));
        auto& records = save["CharactersData"]["characterDatas"];
        records = nlohmann::json::array();
        for (int id = 1; id <= 20; ++id)
            records.push_back({{"characterID", id}, {"proficiency", 500}, {"isStrengthen", false}, {"dataVersion", 0}});
        std::filesystem::create_directories(data);
        std::ofstream(data / "SaveData0.json") << save.dump();
        return RunServedLesson(data, 6, 300, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-6-challenge.txt",
                                              "--quit-at-scene", "MainHub", "--seed", std::to_string(seed)});
    }

    std::string RunServedLesson(const std::filesystem::path& data, int lesson, int seconds, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--data-dir", data.string(), "--stepped-clock", "--seconds", std::to_string(seconds),
                                         "--screen", "1280x800", "--dialog-answer", "no,yes,yes", "--scene", "Lesson", "--lesson",
                                         std::to_string(lesson)};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string err;
        RunWithRemoteContent(std::move(args), err);
        return err;
    }

    // The child's save holds the lesson learned, its characters among the learned ones and its task done.
    static void ExpectLessonLearned(const std::filesystem::path& data, int lesson, const std::vector<int>& characters) {
        const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
        std::vector<int> learned;
        for (const auto& record : save["CharactersData"]["characterDatas"])
            if (record["proficiency"].get<int>() > 0) learned.push_back(record["characterID"].get<int>());
        EXPECT_THAT(learned, ::testing::UnorderedElementsAreArray(characters));
        int state = 0;
        for (const auto& record : save["LessonsData"]["lessonDatas"])
            if (record["ID"].get<int>() == lesson) state = record["state"].get<int>();
        EXPECT_GE(state, 30) << "lesson " << lesson << " is learned";
        EXPECT_THAT(save["LessonTaskData"]["FinishedStudyLessonIds"], ::testing::Contains(lesson)) << "the lesson's task is done";
    }

    // A local settings file that points the backend configuration fetch (and, when given, the
    // privacy data) at `fetchUrl` / `privacyUrl`, after any `extra` members ("\"a\":{…},").
    std::string WriteBackendSettings(const std::string& fetchUrl, const std::string& privacyUrl = "",
                                     const std::string& extra = "") {
        const auto settings = root / "settings.json";
        std::ofstream out(settings);
        out << "{" << extra << R"("TBBaseDataFetcherUrls":{"CNDataUrlBaseProduction":")" << fetchUrl
            << R"(","USDataUrlBaseProduction":")" << fetchUrl << R"("})";
        if (!privacyUrl.empty()) out << R"(,"TBPrivacyPolicyUrls":{"ProductionUrl":")" << privacyUrl << R"("})";
        out << "}";
        return settings.string();
    }

    // Runs the app with the shipped content and the remote packs served on a loopback server, as
    // the development backend serves them (`--remote-content` is added); answers stdout + stderr
    // and keeps stderr in `err`.
    std::string RunWithRemoteContent(std::vector<std::string> args, std::string& err) {
        devbackend::RemoteContentBackend content(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote");
        engine::testing::LoopbackServer http;
        content.Mount(http.server());
        http.Start();
        args.insert(args.begin(), {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--remote-content", http.Url("/content")});
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(args), 0);
        content.Stop();
        const std::string out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return out + err;
    }

    std::filesystem::path root;
};

TEST_F(QuilloraRunnerTest, RunsFramesAndPrintsItsStartAndQuitLines) {
    ::testing::internal::CaptureStdout();
    const int code = Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(),
                          "--frames", "3", "--log-level", "none"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("starting"), std::string::npos) << out;
    EXPECT_NE(out.find("quit after 3 frames"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::is_directory(root / "data"));
}

TEST_F(QuilloraRunnerTest, RefusesBadOptionsAndUnusableFolders) {
    ::testing::internal::CaptureStderr();
    EXPECT_NE(Run({"--frames", "many"}), 0);
    EXPECT_NE(Run({"--log-level", "loud"}), 0);
    EXPECT_NE(Run({"--no-such-option"}), 0);
    EXPECT_NE(Run({"--clock", "24:00"}), 0);
    EXPECT_NE(Run({"--clock", "12:30pm"}), 0);
    EXPECT_EQ(Run({"--content", (root / "missing").string(), "--frames", "1"}), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is unreadable or has no Resources folder"), std::string::npos) << err;
}

// Reading the command line gives a plain record of typed values and runs nothing: no data
// folder is made, no frame runs.
TEST_F(QuilloraRunnerTest, ParsesTheCommandLineIntoOptionsWithoutRunning) {
    const auto parsed = Parse({"--content", (root / "content").string(), "--data-dir", (root / "data").string(),
                               "--frames", "7", "--log-level", "none", "--platform", "android", "--screen",
                               "1080x1920@400", "--orientation", "portrait", "--scene", "MainHub", "--screenshot",
                               "12:a.png", "--screenshot", "end:b.png", "--clock", "12:30", "--stepped-clock",
                               "--headless", "--dialog-answer", "yes,no", "--ui-dump", "3,end", "--request-timeout", "5",
                               "--seed", "42"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const TB::QL::QuilloraRunner::Options& options = *parsed.options;
    EXPECT_EQ(options.contentPath, root / "content");
    EXPECT_EQ(options.dataPath, root / "data");
    EXPECT_EQ(options.frames, 7);
    EXPECT_EQ(options.seconds, -1);
    EXPECT_FALSE(options.logLevel);
    EXPECT_EQ(options.platform, engine::RuntimePlatform::Android);
    ASSERT_TRUE(options.screen);
    EXPECT_EQ(options.screen->width, 1080);
    EXPECT_EQ(options.screen->dpi, 400.0f);
    EXPECT_EQ(options.orientation, engine::ScreenOrientation::Portrait);
    EXPECT_EQ(options.scene, TB::QL::Common::SceneName::MainHub);
    ASSERT_EQ(options.screenshots.size(), 2u);
    EXPECT_EQ(options.screenshots[0].frame, 12);
    EXPECT_TRUE(options.screenshots[1].atEnd);
    EXPECT_EQ(options.clockSecondsOfDay, 12 * 3600 + 30 * 60);
    EXPECT_TRUE(options.steppedClock);
    EXPECT_FALSE(options.window);
    EXPECT_EQ(options.dialogAnswers, (std::vector<std::string>{"yes", "no"}));
    EXPECT_EQ(options.uiDumps, (std::vector<std::string>{"3", "end"}));
    EXPECT_EQ(options.requestTimeout, 5);
    EXPECT_EQ(options.seed, 42u);
    const auto unseeded = Parse({"--content", (root / "content").string()});
    ASSERT_TRUE(unseeded.options) << unseeded.error;
    EXPECT_FALSE(unseeded.options->seed) << "seeded from the clock";
    EXPECT_FALSE(std::filesystem::exists(root / "data"));
}

// A command line that does not parse answers its exit code and the text to print, and no
// options; --help is such a stop too, with exit code 0.
TEST_F(QuilloraRunnerTest, ACommandLineThatDoesNotParseAnswersItsExitCodeAndMessage) {
    struct Case {
        std::vector<std::string> args;
        bool success;
        const char* output;  // expected in the text for stdout
        const char* error;   // expected in the text for stderr
    };
    const std::string missing = (root / "missing").string();
    const std::vector<Case> cases = {
        {{"--help"}, true, "--stepped-clock", ""},
        {{"--frames", "many"}, false, "", "--frames"},
        {{"--window", "--headless"}, false, "", "--window excludes --headless"},
        {{"--deep-link-url", "x"}, false, "", "--deep-link-url requires --deep-link"},
        {{"--lesson", "1"}, false, "", "--lesson requires --scene"},
        {{"--lesson", "1", "--scene", "Book"}, false, "", "give --scene Lesson"},
        {{"--lesson", "0", "--scene", "Lesson"}, false, "", "--lesson"},
        {{"--lesson-tester", "TeachingModule_二"}, false, "", "--lesson-tester requires --lesson"},
        {{"--lesson-tester", "TeachingModule_二", "--lesson", "29", "--scene", "MainHub"}, false, "", "give --scene Lesson"},
        {{"--lesson-tester", "TeachingModule_../../Secret", "--lesson", "29", "--scene", "Lesson"}, false, "", "a teaching module's name"},
        {{"--lesson-tester", "Teaching/Module_二", "--lesson", "29", "--scene", "Lesson"}, false, "", "a teaching module's name"},
        {{"--seed", "-1"}, false, "", "--seed"},
        {{"--seed", "many"}, false, "", "--seed"},
        {{"--content", missing}, false, "", "quillora: the content folder '"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.args);
        EXPECT_FALSE(parsed.options) << c.args[0];
        EXPECT_EQ(parsed.exitCode == 0, c.success) << c.args[0];
        EXPECT_NE(parsed.output.find(c.output), std::string::npos) << parsed.output;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
    EXPECT_EQ(Parse({"--content", missing}).error,
              "quillora: the content folder '" + missing + "' is unreadable or has no Resources folder\n");
}

// A seed makes the random numbers of a run repeat; without one two runs differ.
TEST_F(QuilloraRunnerTest, ASeedMakesARunsRandomNumbersRepeat) {
    auto nextAfterRun = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"--content", (root / "content").string(), "--data-dir", (root / "data").string(),
                                         "--frames", "2", "--log-level", "none"};
        args.insert(args.end(), extra.begin(), extra.end());
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Run(args), 0);
        ::testing::internal::GetCapturedStdout();
        const int next = engine::Random::Range(0, 1 << 30);
        engine::StaticState::ResetAll();
        return next;
    };
    const int first = nextAfterRun({"--seed", "7"});
    EXPECT_EQ(nextAfterRun({"--seed", "7"}), first);
    EXPECT_NE(nextAfterRun({"--seed", "8"}), first);
    EXPECT_NE(nextAfterRun({}), nextAfterRun({})) << "from the clock";
}

// Running takes the record alone.
TEST_F(QuilloraRunnerTest, RunsFromAnOptionsRecordMadeByHand) {
    TB::QL::QuilloraRunner::Options options;
    options.contentPath = root / "content";
    options.dataPath = root / "made by hand";
    options.frames = 4;
    options.logLevel.reset();
    options.steppedClock = true;
    ::testing::internal::CaptureStdout();
    const int code = TB::QL::QuilloraRunner::Run(options);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("quit after 4 frames"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::is_directory(root / "made by hand"));
}

}  // namespace

namespace {

TEST_F(QuilloraRunnerTest, StartsTheFrameworkFromTheShippedContent) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--seconds", "1"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    // Language files load on the worker pool, so a loaded machine may need more than a few frames.
    // stderr is captured, so no terminal: the log's rich-text tags are taken out.
    for (const char* line : {"TBBase: Initializing!", "Instantiated game proxy TBDiagnostics",
                             "Initializing modules in scene: TBStarter", "Initialized all modules.",
                             "OnAllModulesInitializedEvent"}) {
        EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
    }
}

}  // namespace

namespace {

TEST_F(QuilloraRunnerTest, LoadsTheLearningDataOfTheShippedContentAtTheFirstScene) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The child's data loads once the start module's 5.2 s logo intro is over and the game manager has
    // taken over; nobody is online, so the connection popup is answered Play Offline.
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--seconds", "10", "--dialog-answer", "no"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    const auto line = err.find("quillora: learning data: ");
    ASSERT_NE(line, std::string::npos) << err;
    EXPECT_NE(err.find(" words in the dictionary, ", line), std::string::npos) << err;
    EXPECT_NE(err.find(" lessons in ", line), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::exists(root / "data" / "CachedLog.txt")) << "the session log is saved at quit";
    EXPECT_NE(err.find("quillora: learning data of child 0: progress lesson 0"), std::string::npos) << err;
    EXPECT_NE(err.find("quillora: learning data saved to "), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::exists(root / "data" / "SaveData0.json")) << "the child's data is saved at quit";
}

TEST_F(QuilloraRunnerTest, WritesTheMixedSoundOfARunToAWavFile) {
    ::testing::internal::CaptureStdout();
    const auto wav = root / "run.wav";
    const int code = Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(),
                          "--seconds", "0.5", "--log-level", "none", "--audio-out", wav.string()});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("s of sound to " + wav.string()), std::string::npos) << out;
    auto clip = engine::AudioClip::Decode(wav);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_NEAR(clip->length(), 0.5f, 0.05f) << "the run's half second, however its frames fell";

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(), "--frames", "1",
                   "--audio-out",
                   (root / "no" / "such" / "folder.wav").string()}),
              1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("--audio-out: cannot write"), std::string::npos);
}

namespace {

// The seconds of mixed sound at which the log says a clip began ("Audio: started 'QL_SFX_Tap' on
// 'UISoundSource' at 9.567 s"), the first time; -1 when it never did.
double StartedAt(const std::string& log, const std::string& clip) {
    const std::string head = "Audio: started '" + clip + "' on '";
    const auto at = log.find(head);
    if (at == std::string::npos) return -1.0;
    const auto time = log.find("' at ", at + head.size());
    return time == std::string::npos ? -1.0 : std::stod(log.substr(time + 5));
}

// The root mean square of both channels of a recording between two times, in seconds.
double Loudness(const engine::AudioClip& sound, double from, double to) {
    const int channels = sound.channels();
    const auto first = static_cast<size_t>(std::max(0.0, from) * sound.frequency()) * static_cast<size_t>(channels);
    const auto last = std::min(sound.data().size(), static_cast<size_t>(to * sound.frequency()) * static_cast<size_t>(channels));
    double sum = 0.0;
    for (size_t i = first; i < last; ++i) sum += static_cast<double>(sound.data()[i]) * sound.data()[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

}  // namespace

// A stepped run from the start scene into the hub, where a tap on the study-center button brings
// up the parental gate: the start scene's music and its intro effects, the tap and the gate's
// spoken guidance are in the mixed sound, each only while the child's switches let it play (the
// music switch kept in the child's save, the effects switch of the game settings).
TEST_F(QuilloraRunnerTest, TheMixedSoundOfARunHoldsWhatTheChildsSoundSwitchesLetPlay) {
    struct Case {
        const char* name;
        bool music;
        bool effects;
    };
    for (const Case& c : {Case{"both on", true, true}, Case{"music off", false, true}, Case{"music and effects off", false, false}}) {
        SCOPED_TRACE(c.name);
        engine::StaticState::ResetAll();
        const auto data = root / ("data-" + std::to_string(c.music) + std::to_string(c.effects));
        std::filesystem::create_directories(data);
        if (!c.music) std::ofstream(data / "SaveData0.json") << R"({"ParserVersion":2,"KidID":"0","GameSettings":{"_items":[{"Key":"BGM","Value":0}]}})";
        const auto wav = data / "run.wav";
        std::vector<std::string> args{"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", data.string(),
                                      "--stepped-clock", "--seconds", "16", "--audio-out", wav.string(), "--dialog-answer",
                                      "no,no", "--ui-click", "StartButton,StudyCenterButton"};
        if (!c.effects) args.insert(args.end(), {"--console", "1:TBGameSettings.Set SFX off"});
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(args), 0);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(out.find("tapping MainHubCanvas/TitleBar/RightTopButtons/StudyCenterButton"), std::string::npos) << out;
        auto sound = engine::AudioClip::Decode(wav);
        ASSERT_TRUE(sound);

        // Muted sounds go on playing silently, so each is in the log whatever the switches say.
        const double intro = StartedAt(err, "QL_SFX_NuboHitBox");
        const double tap = StartedAt(err, "QL_SFX_Gen_Tap_02");
        ASSERT_GT(StartedAt(err, "BGM_MainHub"), 0.0) << err;
        ASSERT_GT(intro, 0.0) << err;
        ASSERT_GT(tap, intro) << err;
        EXPECT_EQ(StartedAt(err, "English") > tap, c.effects) << "the guidance voice, once the gate is up";
        const auto expectHeard = [&](const char* what, bool heard, double from, double to) {
            const double loudness = Loudness(*sound, from, to);
            if (heard) {
                EXPECT_GT(loudness, 0.01) << what << " between " << from << " and " << to << " s";
            } else {
                EXPECT_LT(loudness, 1e-4) << what << " between " << from << " and " << to << " s";
            }
        };
        expectHeard("the music alone", c.music, intro + 1.5, intro + 2.5);
        expectHeard("the intro's effects", c.music || c.effects, intro, intro + 0.3);
        expectHeard("the tap", c.music || c.effects, tap, tap + 0.08);
        expectHeard("the guidance voice", c.music || c.effects, tap + 0.3, tap + 2.0);
    }
}

// The task celebration lies over the running lesson scene; a scripted tap on its next-task board
// reaches the board's receiver through the celebration's camera, and the board answers.
TEST_F(QuilloraRunnerTest, ATouchScriptTapsTheCelebrationsBoardInARunningScene) {
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    // A child who has reached lesson 2, whose chain is the lesson and then a practice.
    std::ofstream(data / "SaveData0.json") << R"({"ParserVersion":2,"KidID":"0","LessonsData":{"lessonDatas":[)"
                                           << R"({"ID":1,"state":40,"LessonFinishTime":0},{"ID":2,"state":10,"LessonFinishTime":0}]}})";
    const auto script = root / "board.txt";
    std::ofstream(script) << "# the middle of the next-task board\n17 tap 50% 60%\n";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", data.string(), "--stepped-clock",
                   "--seconds", "20", "--dialog-answer", "no", "--scene", "Book", "--console", "12:LessonTask.Show 2 MainLesson",
                   "--touch-script", script.string()}),
              0);
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    const auto shown = err.find("quillora: LessonTask: next-task board shown");
    ASSERT_NE(shown, std::string::npos) << err;
    EXPECT_NE(err.find("Audio: started 'Practice' on 'LessonTaskSource'"), std::string::npos) << "the next task's voice";
    const auto tapped = err.find("TouchScript: all 1 events played", shown);
    ASSERT_NE(tapped, std::string::npos) << "the tap comes once the board shows\n" << err;
    EXPECT_NE(err.find("quillora: LessonTask: answered Continue, next task Practice", tapped), std::string::npos) << err;
}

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

// Lesson 2 with the touch script the content tool writes for it: each sector's character is
// tapped among others (the first sector taps a wrong one first) and its picture dragged onto it
// (the first drops the distractor there first), its strokes are traced and the first sector's
// character is read aloud from the microphone's WAV file; the log tells each step's hints,
// answers and finish, and the child's save holds the learned lesson.
TEST_F(QuilloraRunnerTest, LessonTwoIsTappedDraggedTracedAndReadToItsEndAndTheChildsProgressIsSaved) {
    const auto data = root / "data";
    const std::string err = RunServedLesson(data, 2, 175,
                                            {"--microphone", std::string(QUILLORA_SOURCE_DIR) + "/docs/read-aloud-ma.wav", "--touch-script",
                                             std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-2-touches.txt"});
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
            expectInOrder({"quillora: activity ReadAloud (ReadCharacterLesson) started", "SonelVoiceManager: final score 100",
                           "quillora: ReadCharacterLesson: evaluate final score is 100", "quillora: activity ReadAloud (ReadCharacterLesson) finished"},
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
                                     "--stepped-clock", "--headless", "--seconds", "62", "--screen", "1280x800",
                                     "--remote-content", http.Url("/content"), "--dialog-answer", "no,yes,yes", "--scene",
                                     "Lesson", "--lesson", "4", "--touch-script",
                                     std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-4-frame.txt"};
    for (const char* at : {"16", "23", "30", "37", "44"}) {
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

TEST_F(QuilloraRunnerTest, ScreenFlagsSetTheDeviceTheAppStartsOn) {
    ::testing::internal::CaptureStdout();
    const int code = Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(), "--frames",
                          "2", "--log-level", "none", "--screen", "1920x1080@200", "--orientation", "portrait",
                          "--ui-dump", "1,end"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(engine::Screen::width(), 1080);  // turned to fit the orientation
    EXPECT_EQ(engine::Screen::height(), 1920);
    EXPECT_FLOAT_EQ(engine::Screen::dpi(), 200.0f);
    EXPECT_NE(out.find("UI at frame 1:\n\"TBStarterCanvas\""), std::string::npos) << "the start module's intro: " << out;
    EXPECT_NE(out.find("UI at the end (frame 2)"), std::string::npos) << out;

    ::testing::internal::CaptureStderr();
    for (const char* bad : {"1920", "0x1080", "1920x1080@", "1920x1080@-3", "axb", "1920x1080x3"})
        EXPECT_NE(Run({"--screen", bad, "--frames", "1"}), 0) << bad;
    EXPECT_NE(Run({"--orientation", "sideways", "--frames", "1"}), 0);
    EXPECT_NE(Run({"--dialog-answer", "maybe", "--frames", "1"}), 0);
    EXPECT_NE(Run({"--ui-dump", "soon", "--frames", "1"}), 0);
    ::testing::internal::GetCapturedStderr();
}

TEST_F(QuilloraRunnerTest, DialogAnswersTapTheConnectionPopupsOfAnOfflineStart) {
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/?";
    const std::filesystem::path settings = WriteBackendSettings(closed, "", R"("baseInformationData":{"showConnectionScreen":true},)");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--seconds", "3", "--settings", settings.string(),
                          "--dialog-answer", "yes,no"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    const auto yes = out.find("with yes (a tap on its right button)");
    const auto no = out.find("with no (a tap on its left button)");
    ASSERT_NE(yes, std::string::npos) << out;
    ASSERT_NE(no, std::string::npos) << out;
    EXPECT_LT(yes, no);
    EXPECT_NE(err.find("Data Fetching Failed - ConnectToTBBackendCanceledByUser"), std::string::npos) << err;
    EXPECT_NE(err.find("Setting Global Connection State To: Offline"), std::string::npos) << err;
}

TEST_F(QuilloraRunnerTest, ScreenshotsAreWrittenAtTheirFramesAndAtTheEnd) {
    const auto early = root / "early.png", last = root / "last.png";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(), "--frames",
                          "3", "--log-level", "none", "--screen", "64x48", "--screenshot", "1:" + early.string(),
                          "--screenshot", "end:" + last.string(), "--screenshot", "9:" + (root / "never.png").string()});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("screenshot of frame 1 written to " + early.string()), std::string::npos) << out;
    EXPECT_NE(err.find("the run ended at frame 3, before frame 9"), std::string::npos) << err;
    for (const auto& file : {early, last}) {
        const std::string text = engine::testing::FileText(file);
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        engine::Texture2D picture;
        ASSERT_TRUE(picture.LoadImage(bytes)) << file;
        EXPECT_EQ(picture.width(), 64);
        EXPECT_EQ(picture.height(), 48);
        EXPECT_EQ(picture.GetPixel(10, 10), (engine::Color32{255, 255, 255, 255}));  // the start module's white background
    }
}

// The window and sound file libraries are mapped on first use: a headless run of the shipped
// content that writes no sound maps neither, nor what they pull in.
TEST_F(QuilloraRunnerTest, AHeadlessRunMapsNoWindowOrSoundFileLibrary) {
    const auto windowOrSound = [](const std::string& name) {
        return name.find("libSDL2") != std::string::npos || name.find("libsndfile") != std::string::npos;
    };
    for (const auto& name : engine::testing::MappedLibraries()) ASSERT_FALSE(windowOrSound(name)) << name << " is mapped before the run";
    ::testing::internal::CaptureStdout();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--headless", "--frames", "30", "--log-level", "none"});
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    for (const auto& name : engine::testing::MappedLibraries()) EXPECT_FALSE(windowOrSound(name)) << name;
}

// The transfer library is mapped for the first request, once the first frame is drawn: a run
// that sends none (a check of the content) maps no curl, nor the TLS and name libraries it pulls
// in, and neither does a run of one frame, although that frame asks for the privacy policy; a
// second frame has the transport thread map it (done once the transport has stopped).
TEST_F(QuilloraRunnerTest, ARunThatSendsNoRequestMapsNoTransferLibrary) {
    const auto curlMapped = [] { return engine::testing::IsMapped("libcurl"); };
    ASSERT_FALSE(curlMapped()) << "libcurl is mapped before the run";
    const std::string content = std::string(QUILLORA_SOURCE_DIR) + "/content";
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Run({"--content", content, "--validate-content"}), 0);
    EXPECT_FALSE(curlMapped());
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/?";
    const auto settings = WriteBackendSettings(closed, closed);
    for (const char* frames : {"1", "2"}) {
        EXPECT_EQ(Run({"--content", content, "--data-dir", (root / "data").string(), "--headless", "--frames", frames,
                       "--log-level", "none", "--settings", settings}),
                  0);
        engine::StaticState::ResetAll();
        EXPECT_EQ(curlMapped(), std::string(frames) == "2") << frames << " frames";
    }
    ::testing::internal::GetCapturedStdout();
}

// Runs the app in a child of this process and answers its exit code, with what it wrote to
// stderr in `err`. The window library and the fifty libraries it maps then never enter this
// process, whose leak check at exit trips over their dynamic thread storage (the checker's own
// crash, not a leak); the child leaves with _exit, before any such check.
int RunInChild(const std::function<int()>& run, std::string& err, std::string* out = nullptr) {
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    // stdout goes to a file: two pipes read one after the other could fill and block the child.
    std::FILE* outFile = out ? std::tmpfile() : nullptr;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(120);  // a child that hangs is killed, and the code below says so
        ::dup2(ends[1], STDERR_FILENO);
        if (outFile) ::dup2(::fileno(outFile), STDOUT_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
        const int code = run();
        std::fflush(nullptr);
        ::_exit(code);
    }
    ::close(ends[1]);
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(ends[0], buffer, sizeof buffer)) > 0) err.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    if (outFile) {
        std::rewind(outFile);
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, outFile)) > 0) out->append(buffer, read);
        std::fclose(outFile);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(QuilloraRunnerTest, AWindowWithoutADisplayFailsWithAClearMessage) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // No display at all, and no display but SDL's fallback to a window nobody would see.
    for (const char* drivers : {"x11", "x11,offscreen"}) {
        setenv("SDL_VIDEODRIVER", drivers, 1);
        std::string err;
        const int code = RunInChild(
            [&] {
                return Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(), "--frames",
                            "1", "--log-level", "none", "--window"});
            },
            err);
        EXPECT_EQ(code, 1) << drivers;
        EXPECT_NE(err.find("--window needs a display"), std::string::npos) << drivers << ": " << err;
    }
    ::testing::internal::CaptureStderr();
    EXPECT_NE(Run({"--window", "--headless", "--frames", "1"}), 0);
    EXPECT_NE(Run({"--screenshot", "soon.png", "--frames", "1"}), 0);
    ::testing::internal::GetCapturedStderr();
    unsetenv("SDL_VIDEODRIVER");
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace

namespace {

TEST_F(QuilloraRunnerTest, ADeepLinkLeftBeforeStartReachesTheDeepLinkerOnce) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--frames", "3", "--deep-link", "tbappcontentsharing",
                          "--deep-link-url", "com.tobrik.other://TBAppContentSharing?action=Request"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    for (const char* line : {"Has access point data: True || tbappcontentsharing",
                             "Ignored a content-sharing link: the link is not addressed to this app.",
                             "Found AccessPoint implementation for parameter tbappcontentsharing"}) {
        EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
    }
    const std::string saved = engine::testing::FileText(root / "data" / "PlayerPrefs.json");
    EXPECT_EQ(saved.find("TBDeepLinkerAccessPoint"), std::string::npos) << "both keys are gone: " << saved;

    ::testing::internal::CaptureStderr();
    EXPECT_NE(Run({"--deep-link-url", "x://y", "--frames", "1"}), 0) << "a link needs its access point";
    ::testing::internal::GetCapturedStderr();
}

TEST_F(QuilloraRunnerTest, UiClicksWalkThePrivacyPopupOfARegionThatAsksForTheAgreement) {
    engine::testing::LoopbackServer privacy;
    privacy.server().Get("/gms/privacy/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"code":0,"msg":"ok","data":{"version":2,"region":"China"}})", "application/json");
    });
    privacy.Start();
    const auto settings = root / "settings.json";
    std::ofstream(settings) << R"({"TBPrivacyPolicyUrls":{"ProductionUrl":")" << privacy.Url("") << R"("}})";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--seconds", "4", "--settings", settings.string(),
                          "--ui-click", "FirstStepPanel/AgreeButton,AgeGuardPanel/AgreeButton"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("/FirstStepPanel/AgreeButton"), std::string::npos) << out;
    EXPECT_NE(out.find("/AgeGuardPanel/AgreeButton"), std::string::npos) << out;
    EXPECT_NE(err.find("Legal Checked status = Accepted"), std::string::npos) << err;
}

TEST_F(QuilloraRunnerTest, PlaysATouchScriptAndRefusesABrokenOne) {
    const auto script = root / "touches.txt";
    std::ofstream(script) << "# tap the middle of the screen, then press back\n0 tap 50% 50%\n2f back\n";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(),
                          "--frames", "5", "--log-level", "log", "--touch-script", script.string()});
    ::testing::internal::GetCapturedStdout();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(log.find("TouchScript: all 2 events played"), std::string::npos) << log;

    std::ofstream(script) << "0 tap here 5\n";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", (root / "content").string(), "--frames", "1", "--touch-script", script.string()}), 2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 1: the coordinate 'here'"), std::string::npos) << err;
}

// Editors write a byte-order mark at the start of a file: the script plays. A mark anywhere else
// is refused, and the message shows it.
TEST_F(QuilloraRunnerTest, PlaysATouchScriptWithAByteOrderMarkAndShowsAnInvisibleBadByte) {
    const auto script = root / "touches.txt";
    std::ofstream(script, std::ios::binary) << "\xEF\xBB\xBF# saved by an editor\r\n0 tap 50% 50%\r\n";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(),
                          "--frames", "3", "--log-level", "log", "--touch-script", script.string()});
    ::testing::internal::GetCapturedStdout();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(log.find("TouchScript: all 1 events played"), std::string::npos) << log;

    std::ofstream(script, std::ios::binary) << "0 tap 50% 50%\n\xEF\xBB\xBF" "1 back\n";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", (root / "content").string(), "--frames", "1", "--touch-script", script.string()}), 2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 2: the time '\\uFEFF1' is not seconds"), std::string::npos) << err;
}

}  // namespace

namespace {

// The whole start-up of an offline run, from the start module's intro to the main hub, step by step.
TEST_F(QuilloraRunnerTest, StartsUpInOrderFromTheStartModuleIntoTheMainHub) {
    // What the framework's launch and the service set-up have left behind when the child's data
    // is loaded.
    struct {
        bool seen = false;
        bool tweensReady = false;
        bool displayKeptLit = false;
        bool webViewReady = false;
        engine::Vector3 accountObject;
    } atLoad;
    TB::QL::GameManager::OnStartupStep().Add(engine::Delegate<void(std::string)>([&atLoad](std::string step) {
        if (step != "LoadLocalData") return;
        atLoad.seen = true;
        atLoad.tweensReady = tween::IsInitialized();
        atLoad.displayKeptLit = engine::Screen::sleepTimeout() == engine::Screen::NeverSleep;
        atLoad.webViewReady = TB::QL::WebViewHelper::IsInitialized();
        if (auto* account = TB::Account::TBAccount::Instance()) atLoad.accountObject = account->gameObject()->transform()->position();
    }));
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--seconds", "12", "--dialog-answer", "no", "--ui-click",
                          "StartButton"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    const std::string log = out + err;  // the lines of the two streams are matched each in its own
    size_t at = 0;
    for (const char* step : {
             "TBBase: Initializing!", "TBBase: Initialization complete.", "TBStarter: Initializing.",
             "Initialized all modules.",
             "TBStarter: Playing intro video. ", "TBBase: Starting the data fetch.",
             "connection state settled: Offline", "TBStarter: Loading the next scene.", "start scene: Initialize",
             "game manager: InitializeBeforeLaunchFramework", "game manager: LaunchFramework",
             "TBStarter: Releasing.", "TBBase: Utilities and modules launched.",
             "game manager: FrameworkScreenTracking", "game manager: GameSettingsBridge", "game manager: TweenLibrary",
             "game manager: TestMode", "game manager: ConnectionState", "game manager: AccountObjectPlacement",
             "game manager: InitializeServices", "game manager: UserDataService", "game manager: UserState.Initialize",
             "game manager: DeviceSuspendHelper", "game manager: SyncOnlineDataService",
             "game manager: CustomGameData.Initialize", "game manager: ServiceHelper", "game manager: NativeAudioCategory",
             "game manager: QLABTest.Initialize", "game manager: TBDiagnostics.Initialize",
             "game manager: CharacterDictionary.Initialize", "game manager: DiagnosticsProvider",
             "game manager: WebViewHelper.Initialize", "game manager: InputBlockers", "game manager: AccountOpenConfigs",
             "game manager: ScreenNeverSleeps",
             "game manager: LoadLocalData", "game manager: StartServices", "game manager: QLLogger.Initialize",
             "game manager: SetGameLaunched", "start scene: GameManagerInitialized",
             "start scene: PlayIntroAnimation", "start scene: CheckForUpdates", "start scene: StartButton",
             "start scene: GoToMainHubScene", "loader: FadeOutFinish (StartScene -> MainHub)"}) {
        const auto found = err.find(step, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << err;
        at = found;
    }
    EXPECT_NE(err.find("TBStarter: Release complete."), std::string::npos) << err;
    EXPECT_NE(out.find("tapping StartSceneCanvas/StartButton"), std::string::npos) << out;
    EXPECT_EQ(err.find("game manager: SyncDataForGameLaunch"), std::string::npos) << "no launch sync without a user";
    ASSERT_TRUE(atLoad.seen);
    EXPECT_TRUE(atLoad.tweensReady);
    EXPECT_TRUE(atLoad.displayKeptLit);
    EXPECT_TRUE(atLoad.webViewReady);
    EXPECT_EQ(atLoad.accountObject, TB::QL::GameManagement::Framework::FrameworkHandler::AccountObjectPosition);
    EXPECT_NE(err.find("quillora: learning data saved to "), std::string::npos) << err;
}

// On the stepped clock the start scene's intro keeps its order and its lengths: the mascot's
// greeting with the camera coming down after its delay, then idle and the logo, and only then the
// start checks; the start button's tap loads the hub once.
TEST_F(QuilloraRunnerTest, TheStartScenesIntroRunsItsAnimationsInOrderOnTheSteppedClock) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--stepped-clock", "--seconds", "10", "--dialog-answer", "no",
                          "--ui-click", "StartButton"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    // The game time of an animation line, or -1 when it never came.
    const auto at = [&err](const std::string& what) {
        const std::string line = "start scene animation: " + what + " at ";
        const auto found = err.find(line);
        return found == std::string::npos ? -1.0 : std::stod(err.substr(found + line.size()));
    };
    size_t from = 0;
    for (const char* step : {"start scene: PlayIntroAnimation", "start scene animation: CameraMovesDown started",
                             "start scene animation: TobrikNubo_SayHi started", "start scene animation: CameraMovesDown ended",
                             "start scene animation: TobrikNubo_SayHi ended", "start scene animation: TobrikNubo_Idle started",
                             "start scene animation: ShowLogo started", "start scene: CheckForUpdates",
                             "start scene: StartButton", "start scene: GoToMainHubScene",
                             "loader: FadeOutFinish (StartScene -> MainHub)"}) {
        const auto found = err.find(step, from);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << err;
        from = found;
    }
    const double sayHi = at("TobrikNubo_SayHi started");
    EXPECT_NEAR(at("TobrikNubo_SayHi ended") - sayHi, 1.5, 0.06);  // the animator moves on from the frame after
    EXPECT_NEAR(at("CameraMovesDown ended") - at("CameraMovesDown started"), 0.3 + 1.2, 0.04);
    EXPECT_NEAR(at("ShowLogo started"), at("TobrikNubo_SayHi ended"), 0.02);
    EXPECT_NEAR(at("ShowLogo ended") - at("ShowLogo started"), 0.5, 0.04);
    EXPECT_EQ(err.find("start scene animation: CardsMoveUp"), std::string::npos) << "the start button loads the hub at once";
}

// Without offline play and without the backend, the start-up stops where the framework launches:
// the connection popup offers only Try Again, and no service, child's data or start button comes.
TEST_F(QuilloraRunnerTest, WithoutOfflinePlayAnUnreachableBackendStopsTheStartUpAtTheFrameworkLaunch) {
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/?";
    const std::filesystem::path settings = WriteBackendSettings(closed, closed, R"("baseInformationData":{"canPlayOffline":false,"showConnectionScreen":true},)");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--stepped-clock", "--seconds", "30", "--settings", settings.string(), "--ui-click", "StartButton"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("Try again?\" [Try Again]\n"), std::string::npos) << "no Play Offline\n" << err;
    EXPECT_NE(err.find("game manager: LaunchFramework"), std::string::npos) << err;
    for (const char* never : {"game manager: InitializeServices", "start scene: GameManagerInitialized", "start scene: StartButton",
                              "learning data saved to"}) {
        EXPECT_EQ(err.find(never), std::string::npos) << never;
    }
}

// A start-up step that fails after the services exist but before the child's file was read must
// not let the quit's save write an empty record over the child's saved one.
TEST_F(QuilloraRunnerTest, AStartUpErrorBeforeTheChildsDataLoadedSavesNothingOverIt) {
    std::filesystem::create_directories(root / "data");
    const auto saved = root / "data" / "SaveData0.json";
    std::filesystem::copy_file(std::string(QUILLORA_SOURCE_DIR) + "/tests/app/data/fixtures/SaveData-v2.json", saved);
    const std::string before = engine::testing::FileText(saved);
    TB::QL::GameManager::OnStartupStep().Add(engine::Delegate<void(std::string)>([](std::string step) {
        if (step == "LoadLocalData") throw std::runtime_error("the save folder went away");
    }));
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--seconds", "10", "--dialog-answer", "no"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    const auto services = err.find("game manager: InitializeServices");
    ASSERT_NE(services, std::string::npos) << err;
    EXPECT_EQ(err.find("game manager: StartServices"), std::string::npos) << "the failed step ends the start-up";
    EXPECT_NE(err.find("game manager: SetGameLaunched", services), std::string::npos) << "launched also after an error";
    EXPECT_NE(err.find("the child's data was not loaded"), std::string::npos) << err;
    EXPECT_EQ(err.find("learning data saved to"), std::string::npos) << err;
    EXPECT_EQ(engine::testing::FileText(saved), before) << "the child's saved file is left as it was";
}

// A plain run (no test mode, so the app logger is off) whose save file is corrupt: the file is kept
// aside, and the error says so on stderr and in the session log.
TEST_F(QuilloraRunnerTest, APlainRunShowsTheKeptAsideCorruptSaveFileOnStderrAndInTheSessionLog) {
    std::filesystem::create_directories(root / "data");
    const auto saved = root / "data" / "SaveData0.json";
    std::ofstream(saved) << R"({"ParserVersion":3,"KidID":"0","Characters":[{"characterID":)";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--stepped-clock", "--seconds", "10", "--dialog-answer", "no"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    const std::string keptAside = saved.string() + " cannot be read as a save file; it is kept as SaveData0.json.corrupt-";
    EXPECT_NE(err.find("[Error] QLLog-SaveDataManager: " + keptAside), std::string::npos) << err;
    EXPECT_NE(engine::testing::FileText(root / "data" / "CachedLog.txt").find("SaveDataManager: " + keptAside), std::string::npos);
    EXPECT_EQ(err.find("characterID"), std::string::npos) << "the file's content stays out of the log";
    EXPECT_NE(err.find("quillora: learning data saved to " + saved.string()), std::string::npos) << err;
}

// The addresses a run opened are printed at its end with their secrets masked, as in any log.
TEST_F(QuilloraRunnerTest, OpenedAddressesArePrintedWithTheirSecretsMasked) {
    TB::QL::GameManager::OnStartupStep().Add(engine::Delegate<void(std::string)>([](std::string step) {
        if (step != "LoadLocalData") return;
        for (const auto& c : engine::testing::SecretAddresses) engine::Application::OpenURL(c.address);
    }));
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--stepped-clock", "--seconds", "10", "--dialog-answer", "no"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    for (const auto& c : engine::testing::SecretAddresses) {
        SCOPED_TRACE(c.address);
        EXPECT_NE(out.find("quillora: opened " + std::string(c.masked) + "\n"), std::string::npos) << out;
        EXPECT_EQ((out + err).find(c.secret), std::string::npos);
    }
}

// A data folder on a full disk or mounted read-only: the save at quit is announced as not done,
// with the system's reason, and the error is on stderr.
TEST_F(QuilloraRunnerTest, ASaveThatCannotBeWrittenIsAnnouncedAsNotSavedWithItsReason) {
    using engine::testing::TmpfsMount;
    struct Case {
        const char* name;
        std::function<bool(TmpfsMount&)> spoil;
        const char* systemError;
    };
    const Case cases[] = {
        {"full", [](TmpfsMount& disk) { return disk.Fill(); }, "No space left on device"},
        {"read-only", [](TmpfsMount& disk) { return disk.SetReadOnly(true); }, "Read-only file system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::StaticState::ResetAll();
        TmpfsMount disk(root / c.name, 1024 * 1024);
        if (!disk.Mounted()) GTEST_SKIP() << "a disk that refuses writes needs a tmpfs mount (root): " << disk.Error();
        ASSERT_TRUE(c.spoil(disk)) << disk.Error();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                              disk.Folder().string(), "--stepped-clock", "--seconds", "10", "--dialog-answer", "no"});
        ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0);
        const std::string saveFile = (disk.Folder() / "SaveData0.json").string();
        EXPECT_EQ(err.find("learning data saved to"), std::string::npos) << err;
        const auto announced = err.find("[Error] quillora: learning data NOT saved to " + saveFile + ": ");
        ASSERT_NE(announced, std::string::npos) << err;
        const std::string line = err.substr(announced, err.find('\n', announced) - announced);
        EXPECT_NE(line.find(c.systemError), std::string::npos) << line;
        EXPECT_NE(line.find("the next save point tries again"), std::string::npos) << line;
        EXPECT_NE(err.find("[Error] QLLog-DataStorage: Problem during saving"), std::string::npos) << err;
    }
}

}  // namespace

namespace {

// A stepped clock runs the app's pauses without waiting them out, and the run quits once the
// loader has brought the asked-for scene in.
TEST_F(QuilloraRunnerTest, ASteppedRunQuitsOnceTheMainHubIsIn) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--stepped-clock", "--seconds", "60", "--quit-at-scene", "MainHub",
                          "--dialog-answer", "no", "--ui-click", "StartButton"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    const auto fadeOut = err.find("loader: FadeOutFinish (StartScene -> MainHub)");
    ASSERT_NE(fadeOut, std::string::npos) << err;
    EXPECT_NE(err.find("quillora: reached MainHub after ", fadeOut), std::string::npos) << err;
    EXPECT_NE(out.find("(quit requested)"), std::string::npos) << out;
    // The start module's 5.2 s logo lies before the hub, however fast the frames ran.
    EXPECT_GT(TB::QL::LoaderAnnouncer::ReachedQuitSceneAt(), 5.2);
    EXPECT_LT(TB::QL::LoaderAnnouncer::ReachedQuitSceneAt(), 60.0);
}

// The parents' limits in a short stepped run: the console brings each on, the log tells.
TEST_F(QuilloraRunnerTest, ARunShowsTheRestOverlayInsideARestPeriodAndTheWarningAtTheLimit) {
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> lines;
    };
    const std::vector<Case> cases = {
        {{"--clock", "12:30", "--console", "20:QL.GameSettings.Set QL_NoonFreezeTimeEnable 1"},
         {"quillora: rest overlay queued at 12:3", "quillora: rest overlay shown at 12:3"}},
        {{"--clock", "10:00", "--console", "20:QL.TimeLimit.SetTimeCount 1140"},
         {"quillora: study-time warning queued (1200 s counted, limit 1200 s) at 10:0",
          "quillora: study-time warning shown: 今天已经学习20分钟啦"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].args.back());
        std::vector<std::string> args = {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                                         (root / ("data" + std::to_string(i))).string(), "--stepped-clock", "--seconds", "100",
                                         "--dialog-answer", "no", "--ui-click", "StartButton"};
        args.insert(args.end(), cases[i].args.begin(), cases[i].args.end());
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(args), 0);
        ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        size_t at = 0;
        for (const char* line : cases[i].lines) {
            at = err.find(line, at);
            EXPECT_NE(at, std::string::npos) << line << "\n" << err;
            if (at == std::string::npos) break;
        }
        engine::StaticState::ResetAll();
    }
}

// The app's own popups in a headless run: the console opens them over the hub and the answerer
// taps them like a finger; each answers once, and the log says how.
TEST_F(QuilloraRunnerTest, TheAppsOwnPopupsOpenFromTheConsoleAndAnswerTheTapsTheyGet) {
    // The progress choice takes a tap to its confirm page; the back key steps back from there and
    // then dismisses it.
    const auto backKeys = root / "back.txt";
    std::ofstream(backKeys) << "21 back\n22 back\n";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                   "--stepped-clock", "--seconds", "30", "--ui-click", "StartButton", "--console",
                   "0.5:TBBase.ToggleTestMode", "--console", "12:QLPopup.ShowUpdatePopup", "--console",
                   "15:QLPopup.ShowQRCodePopup", "--console", "18:QLPopup.ShowSyncDataChooseDataPopup", "--touch-script",
                   backKeys.string(), "--dialog-answer", "no,no,yes,yes"}),
              0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    size_t at = 0;
    for (const char* line : {"QLPopup: UpdatePopup answered false", "QLPopup: QRCodePopup answered true",
                             "QLPopup: SyncDataChooseDataPopup answered false"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << out << err;
    }
    EXPECT_NE(out.find("answering SyncDataChooseDataPopup with yes"), std::string::npos) << out;
    for (const char* popup : {"UpdatePopup", "QRCodePopup", "SyncDataChooseDataPopup"}) {
        const std::string answered = std::string("QLPopup: ") + popup + " answered";
        const auto first = err.find(answered);
        EXPECT_EQ(err.find(answered, first + answered.size()), std::string::npos) << popup << " answers once";
    }
}

// The parental gate in a headless run: "parent" passes it, "child" gives it up with the back key.
TEST_F(QuilloraRunnerTest, ADialogAnswerOfParentPassesTheParentalGateAndChildGivesItUp) {
    for (const char* who : {"parent", "child"}) {
        SCOPED_TRACE(who);
        engine::StaticState::ResetAll();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                       (root / (std::string("data-") + who)).string(), "--stepped-clock", "--seconds", "100", "--clock",
                       "12:30", "--console", "20:QL.GameSettings.Set QL_NoonFreezeTimeEnable 1", "--ui-click",
                       "UnlockButton", "--dialog-answer", std::string("no,") + who}),
                  0);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(err.find("quillora: rest overlay shown"), std::string::npos) << err;
        if (std::string(who) == "parent") {
            EXPECT_NE(out.find("answering the parental gate as a parent"), std::string::npos) << out;
            EXPECT_NE(err.find("quillora: rest overlay hidden"), std::string::npos) << err;
        } else {
            EXPECT_NE(out.find("answering the parental gate with child (the back key)"), std::string::npos) << out;
            EXPECT_EQ(err.find("quillora: rest overlay hidden"), std::string::npos) << err;
        }
    }
}

// A deep link leads into a scene that is still a stand-in; the back key and the scene's back
// button, each twice as the button's two-tap rule asks, lead out of it to the main hub.
TEST_F(QuilloraRunnerTest, ADeepLinkIntoAStandInSceneComesBackToTheHubByTheBackKeyAndByItsButton) {
    {
        std::ofstream script(root / "back.txt");
        script << "20 back\n21 back\n";
    }
    struct Case {
        const char* link;
        const char* scene;
        std::vector<std::string> way;
    };
    const std::vector<Case> cases = {
        {"qllessonselect", "LessonSelect", {"--touch-script", (root / "back.txt").string()}},
        {"qlpinyinselect", "PinyinLessonSelect", {"--ui-click", "BackButton,BackButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        engine::StaticState::ResetAll();
        std::vector<std::string> args = {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                                         (root / (std::string("data-") + c.link)).string(), "--stepped-clock", "--seconds",
                                         "40", "--deep-link", c.link, "--dialog-answer", "no"};
        args.insert(args.end(), c.way.begin(), c.way.end());
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(args), 0);
        ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        const auto in = err.find(std::string("loader: FadeOutFinish (StartScene -> ") + c.scene + ")");
        ASSERT_NE(in, std::string::npos) << err;
        EXPECT_NE(err.find(std::string("loader: FadeOutFinish (") + c.scene + " -> MainHub)", in), std::string::npos) << err;
    }
}

// Two runs in one process (as the in-process cold-start benchmark does them): the second starts
// as clean as the first, each start-up hook and step once.
TEST_F(QuilloraRunnerTest, ASecondRunInOneProcessStartsClean) {
    std::string second;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        engine::StaticState::ResetAll();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                              (root / ("data" + std::to_string(run))).string(), "--stepped-clock", "--seconds", "60",
                              "--quit-at-scene", "MainHub", "--dialog-answer", "no", "--ui-click", "StartButton"});
        ::testing::internal::GetCapturedStdout();
        second = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0);
        EXPECT_GT(TB::QL::LoaderAnnouncer::ReachedQuitSceneAt(), 0.0) << second;
    }
    auto count = [&](const std::string& line) {
        int n = 0;
        for (auto at = second.find(line); at != std::string::npos; at = second.find(line, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("TBBase: TryAutoInitializeModules"), 1) << second;
    EXPECT_EQ(count("start scene: Initialize"), 1) << second;
    EXPECT_EQ(count("start scene: GoToMainHubScene"), 1) << second;
    EXPECT_EQ(count("game manager: SetGameLaunched"), 1) << second;
}

}  // namespace

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

// The development backend's answers on loopback, as tools/devbackend gives them: the
// configuration, the privacy data of a region that asks for no agreement, the test account's game
// data and the invite-a-friend page.
class LoopbackBackend {
public:
    explicit LoopbackBackend(const std::filesystem::path& store) {
        const std::filesystem::path backend = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Backend";
        config = engine::testing::FileText(backend / "config.json");
        privacy = Replaced(engine::testing::FileText(backend / "privacy.json"), "{{privacyRegion}}", "Global");
        referralPage = engine::testing::FileText(backend / "pages" / "webview-referral.html");
        server.server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(Replaced(config, "{{self}}", server.Url("")), "application/json");
        });
        server.server().Get("/gms/privacy/", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(Replaced(privacy, "{{self}}", server.Url("")), "application/json");
        });
        server.server().Get("/webview/referral", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(referralPage, "text/html; charset=utf-8");
        });
        std::string error;
        auto account = devbackend::TestAccount::Load(backend / "TestAccount.json", error);
        if (!account) throw std::runtime_error(error);
        gameData = std::make_unique<devbackend::GameDataBackend>(*account, store);
        gameData->Mount(server.server());
        server.Start();
    }

    engine::testing::LoopbackServer server;

private:
    std::string config, privacy, referralPage;
    std::unique_ptr<devbackend::GameDataBackend> gameData;
};

// A signed-in start against the development backend's answers on loopback: the services read
// its app data, one launch sync runs (the start scene's request joins the game manager's) and
// the start checks wait for it.
TEST_F(QuilloraRunnerTest, ASignedInStartSyncsOnceBeforeTheStartChecksAndReadsTheBackendsAppData) {
    LoopbackBackend backend(root / "store");
    const std::filesystem::path settings = WriteBackendSettings(backend.server.Url("/?"), backend.server.Url(""));

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--seconds", "20", "--settings", settings.string(), "--test-user", "--ui-click", "StartButton",
                          "--quit-at-scene", "LessonSelect"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    size_t at = 0;
    for (const char* step : {"connection state settled: AllServicesOnline", "game manager: InitializeServices",
                             "game manager: LoadLocalData",
                             "custom game data: gift center http://127.0.0.1",
                             "game manager: SyncDataForGameLaunch",
                             "start scene: GameManagerInitialized", "progress sync of child 1001 done",
                             "start scene: CheckForUpdates", "start scene: GoToMainHubScene",
                             "loader: FadeOutFinish (StartScene -> MainHub)"}) {
        const auto found = err.find(step, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << err;
        at = found;
    }
    EXPECT_NE(err.find("A/B bucket "), std::string::npos);
    EXPECT_NE(err.find("NewTutorialTest=A"), std::string::npos) << "the sample's override decides the group";
    const auto done = err.find("progress sync of child 1001 done");
    EXPECT_EQ(err.find("progress sync of child 1001 done", done + 1), std::string::npos) << "one launch sync, finished once";
}

// Stepped runs against the loopback backend; the invite-a-friend page is the backend's own.
class BackendRunTest : public QuilloraRunnerTest {
protected:
    struct Output {
        int code = 0;
        std::string out, err;
    };
    Output RunWithBackend(const std::string& name, std::vector<std::string> args) {
        const std::string settings = WriteBackendSettings(
            backend.server.Url("/?"), backend.server.Url(""),
            R"("QLReferralSettings":{"defaultReferralUrl":")" + backend.server.Url("/webview/referral") + R"("},)");
        std::vector<std::string> all = {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                                        (root / ("data-" + name)).string(), "--settings", settings, "--stepped-clock"};
        all.insert(all.end(), args.begin(), args.end());
        engine::StaticState::ResetAll();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        Output output;
        output.code = Run(all);
        output.out = ::testing::internal::GetCapturedStdout();
        output.err = ::testing::internal::GetCapturedStderr();
        return output;
    }
    // Each line is found after the one before it in `text`.
    static void ExpectInOrder(const std::string& text, const std::vector<std::string>& lines) {
        size_t at = 0;
        for (const auto& line : lines) {
            const auto found = text.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << text;
            at = found;
        }
    }

    LoopbackBackend backend{root / "store"};
};

// A grown-up reaches the parents' center (from the start scene and from the hub) and the
// invite-a-friend page only past the gate; a child giving the gate up reaches neither.
TEST_F(BackendRunTest, TheParentsCenterAndTheInvitePageOpenOnlyPastTheParentalGate) {
    struct Case {
        std::string name, clicks, answer;
        std::vector<std::string> inOrder;  // in the log (stderr)
        std::string never;
    };
    const std::vector<Case> cases = {
        {"center from the start scene", "MyCenterButton,FullScreenOverlay/CloseButton,StartButton", "parent",
         {"TBMyCenter: My center opened.", "TBMyCenter: My center closed.", "loader: FadeOutFinish (StartScene -> MainHub)"},
         ""},
        {"center from the hub", "StartButton,MyCenterButton", "no,parent",
         {"loader: FadeOutFinish (StartScene -> MainHub)", "TBMyCenter: My center opened."}, ""},
        {"center refused", "StartButton,MyCenterButton", "no,child", {"loader: FadeOutFinish (StartScene -> MainHub)"},
         "My center opened."},
        {"invite page", "StartButton,ReferralButton", "no,parent",
         {"QLParentsLockClose: AccessPoint=UIReferralButton", "Result=Passed",
          "OnPageStarted - url: " + backend.server.Url("/webview/referral?h5_from=referral_hub_tap_button")},
         ""},
        {"invite page refused", "StartButton,ReferralButton", "no,child", {"loader: FadeOutFinish (StartScene -> MainHub)"},
         "OnPageStarted"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Output run = RunWithBackend(std::to_string(i), {"--seconds", "30", "--console", "0.5:TBBase.ToggleTestMode",
                                                              "--ui-click", c.clicks, "--dialog-answer", c.answer});
        EXPECT_EQ(run.code, 0);
        EXPECT_NE(run.out.find(c.answer.ends_with("parent") ? "answering the parental gate as a parent"
                                                    : "answering the parental gate with child"),
                  std::string::npos)
            << run.out;
        ExpectInOrder(run.err, c.inOrder);
        if (!c.never.empty()) {
            EXPECT_EQ(run.err.find(c.never), std::string::npos) << run.err;
        }
    }
}

// A logout while the parents' center is open: the message, then the center closes and the loader
// brings the start scene back.
TEST_F(BackendRunTest, ALogoutFromTheParentsCenterReturnsToTheStartSceneThroughTheLoader) {
    const Output run = RunWithBackend("logout", {"--seconds", "45", "--test-user", "--ui-click", "StartButton,MyCenterButton",
                                                 "--dialog-answer", "no,parent,yes", "--console", "30:TBAccount.LogOut"});
    EXPECT_EQ(run.code, 0);
    ExpectInOrder(run.out, {"answering the parental gate as a parent", "console: TBAccount.LogOut", "answering popup "});
    ExpectInOrder(run.err, {"loader: FadeOutFinish (StartScene -> MainHub)", "TBMyCenter: My center opened.",
                            "TBAccount: Account logged out.", "TBMyCenter: My center closed.",
                            "loader: FadeInStart (MainHub -> StartScene)", "loader: FadeInFinish (MainHub -> StartScene)",
                            "loader: FadeOutFinish (MainHub -> StartScene)"});
}

// The reminders that lead to a login hand the gate to the grown-up: the answer "parent" waits for
// the gate, and the login reminder answers once the gate is passed.
TEST_F(BackendRunTest, TheRemindersLeaveTheParentalGateToItsAnswer) {
    struct Case {
        std::string name, popup, answers;
        std::vector<std::string> out, err;
    };
    const std::vector<Case> cases = {
        {"login reminder", "UserGuide.ShowLoginReminderPopup", "no,yes,parent",
         {"answering LoginReminderPopup with yes", "answering the parental gate as a parent"},
         {"QLParentsLockClose: AccessPoint=UserGuideRegister", "LoginReminderPopup answered false"}},
        {"binding reminder", "UserGuide.ShowBindWeChatReminderPopup", "no,yes,parent",
         {"answering BindWeChatReminderPopup with yes", "answering the parental gate as a parent"},
         {"QLParentsLockClose: AccessPoint=WeChatForLearningReport, LockType=", "Result=Passed",
          "event WeChatBinding: From=BindingReminder_Report"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Output run = RunWithBackend("reminder" + std::to_string(i),
                                          {"--seconds", "30", "--console", "0.5:TBBase.ToggleTestMode", "--console",
                                           "12:" + c.popup, "--ui-click", "StartButton", "--dialog-answer", c.answers});
        EXPECT_EQ(run.code, 0);
        ExpectInOrder(run.out, c.out);
        ExpectInOrder(run.err, c.err);
    }
    // A gate answer given while a popup shows is not the popup's.
    const Output run = RunWithBackend("reminder-parent", {"--seconds", "20", "--console", "0.5:TBBase.ToggleTestMode", "--console",
                                                          "12:UserGuide.ShowBindWeChatReminderPopup", "--ui-click",
                                                          "StartButton", "--dialog-answer", "no,parent"});
    EXPECT_EQ(run.out.find("answering BindWeChatReminderPopup"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("BindWeChatReminderPopup answered"), std::string::npos) << run.err;
}

// A slow backend in a stepped run: the frames keep real-time pace while its answer is awaited, so
// the request's stall timer (8 s of game time) does not run out before a 2.5 s answer arrives.
TEST_F(QuilloraRunnerTest, ASteppedRunWaitsForASlowBackendInRealTime) {
    const std::filesystem::path backend = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Backend";
    engine::testing::LoopbackServer server;
    const std::string config = engine::testing::FileText(backend / "config.json");
    server.server().Get("/", [&](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        response.set_content(Replaced(config, "{{self}}", server.Url("")), "application/json");
    });
    server.Start();
    const std::filesystem::path settings = WriteBackendSettings(server.Url("/?"));

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--settings", settings.string(), "--stepped-clock", "--seconds", "60", "--quit-at-scene",
                          "MainHub", "--dialog-answer", "no", "--ui-click", "StartButton"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(err.find("Request timed out"), std::string::npos) << err;
    EXPECT_NE(err.find("custom game data: gift center http://127.0.0.1"), std::string::npos)
        << "the backend's answer reached the app\n" << err;
    EXPECT_GT(TB::QL::LoaderAnnouncer::ReachedQuitSceneAt(), 0.0) << err;
}

}  // namespace

namespace {

// A backend that trickles its answers a byte at a time never lets a request stall; the deadline,
// shortened for the run, ends each request instead, and the start goes on offline into the hub.
TEST_F(QuilloraRunnerTest, ATricklingBackendIsCutAtTheDeadlineAndTheStartGoesOnOffline) {
    engine::testing::LoopbackServer server;
    const auto trickle = [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(1 << 20, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset >= 200) return false;  // 10 s at most, should the client never hang up
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return sink.write(offset == 0 ? "{" : " ", 1);
        });
    };
    server.server().Get("/", trickle);
    server.server().Get("/gms/privacy/", trickle);
    server.Start();
    const std::filesystem::path settings = WriteBackendSettings(server.Url("/?"), server.Url(""));

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--settings", settings.string(), "--request-timeout", "1", "--stepped-clock", "--seconds", "60",
                          "--quit-at-scene", "MainHub", "--dialog-answer", "no", "--ui-click", "StartButton"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("ErrorInfo: Request timeout | Url: " + server.Url("/?")), std::string::npos) << err;
    EXPECT_NE(err.find("connection state settled: Offline"), std::string::npos) << err;
    EXPECT_GT(TB::QL::LoaderAnnouncer::ReachedQuitSceneAt(), 0.0) << err;

    ::testing::internal::CaptureStderr();
    EXPECT_NE(Run({"--request-timeout", "0", "--frames", "1"}), 0) << "every request keeps a deadline";
    ::testing::internal::GetCapturedStderr();
}

}  // namespace

namespace {

// A refused number names the option's range in plain figures, never the 309 digits of the
// largest double.
TEST_F(QuilloraRunnerTest, ABadNumberIsRefusedWithTheOptionsRealRange) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--frames", "many"}, "--frames: 'many' is not a whole number from 0 to 2147483647"},
        {{"--frames", "-1"}, "--frames: '-1' is not a whole number from 0 to 2147483647"},
        {{"--frames", "99999999999"}, "--frames: '99999999999' is not a whole number from 0 to 2147483647"},
        {{"--seconds", "-1"}, "--seconds: '-1' is not a number of seconds, 0 or more"},
        {{"--seconds", "inf"}, "--seconds: 'inf' is not a number of seconds, 0 or more"},
        {{"--request-timeout", "0"}, "--request-timeout: '0' is not a whole number from 1 to 2147483647"},
        {{"--ui-dump", "3,soon"}, "--ui-dump: 'soon' is neither a frame number from 0 to 2147483647 nor 'end'"},
        {{"--screenshot", "end:shot.bmp"}, "a screenshot is written as PNG (.png) or JPEG (.jpg, .jpeg), not to 'shot.bmp'"},
        {{"--quit-at-scene", "Mainhub"}, "--quit-at-scene: Mainhub not in {StartScene,MainHub,"},
        {{"--frame-mark", "0:3"}, "a frame mark is FRAME:FD (a frame number from 1 and an open file descriptor), not '0:3'"},
        {{"--frame-mark", "1"}, "not '1'"},
        {{"--frame-mark", "1:-3"}, "not '1:-3'"},
        {{"--frame-mark", "1:3x"}, "not '1:3x'"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.args);
        EXPECT_FALSE(parsed.options) << c.args[0];
        EXPECT_NE(parsed.exitCode, 0) << c.args[0];
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find("0000000000"), std::string::npos) << parsed.error;
    }
    const auto parsed = Parse({"--content", (root / "content").string(), "--frames", "2147483647", "--seconds", "2.5",
                               "--request-timeout", "1", "--screenshot", "end:a.JPG", "--screenshot", "3:b.jpeg"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->frames, 2147483647);
    EXPECT_EQ(parsed.options->seconds, 2.5);
}

// A frame mark is one byte on the descriptor once that frame has run, and none for a frame the
// run never reaches; a descriptor that is not open stops the run before its first frame.
TEST_F(QuilloraRunnerTest, AFrameMarkIsOneByteOnTheDescriptorAfterItsFrame) {
    const std::string content = std::string(QUILLORA_SOURCE_DIR) + "/content";
    struct Case {
        const char* frames;
        int markFrame;
        std::string expected;
    };
    for (const Case& c : {Case{"3", 2, "\n"}, Case{"1", 1, "\n"}, Case{"1", 2, ""}}) {
        engine::StaticState::ResetAll();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        ::testing::internal::CaptureStdout();
        const int code = Run({"--content", content, "--data-dir", (root / "data").string(), "--headless", "--frames",
                              c.frames, "--log-level", "none", "--frame-mark",
                              std::to_string(c.markFrame) + ":" + std::to_string(ends[1])});
        ::testing::internal::GetCapturedStdout();
        close(ends[1]);
        std::string got(4, '\0');
        const ssize_t length = read(ends[0], got.data(), got.size());
        close(ends[0]);
        got.resize(static_cast<size_t>(std::max<ssize_t>(length, 0)));
        EXPECT_EQ(code, 0) << c.frames;
        EXPECT_EQ(got, c.expected) << c.frames << " frames, mark at " << c.markFrame;
    }
    constexpr int Closed = 1000;
    ASSERT_EQ(fcntl(Closed, F_GETFD), -1);
    engine::StaticState::ResetAll();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", content, "--data-dir", (root / "data").string(), "--headless", "--frames", "1",
                          "--log-level", "none", "--frame-mark", "1:" + std::to_string(Closed)});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("quillora: --frame-mark: file descriptor 1000 is not open"), std::string::npos) << err;
    EXPECT_EQ(out.find("starting"), std::string::npos) << out;
}

// A .jpg screenshot holds JPEG bytes, a .png one PNG bytes, each of the screen.
TEST_F(QuilloraRunnerTest, AScreenshotIsWrittenInTheFormatItsNameSays) {
    const auto jpeg = root / "last.jpg", png = root / "last.png";
    ::testing::internal::CaptureStdout();
    const int code = Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(), "--frames",
                          "2", "--log-level", "none", "--screen", "64x48", "--screenshot", "end:" + jpeg.string(),
                          "--screenshot", "end:" + png.string()});
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    const std::string jpegBytes = engine::testing::FileText(jpeg), pngBytes = engine::testing::FileText(png);
    ASSERT_GE(jpegBytes.size(), 3u);
    EXPECT_EQ(jpegBytes.substr(0, 3), "\xFF\xD8\xFF") << "a JPEG's start of image";
    EXPECT_EQ(pngBytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    engine::Texture2D picture;
    ASSERT_TRUE(picture.LoadImage(std::vector<std::uint8_t>(jpegBytes.begin(), jpegBytes.end())));
    EXPECT_EQ(picture.width(), 64);
    EXPECT_EQ(picture.height(), 48);
    const engine::Color32 white = picture.GetPixel(10, 10);  // the start module's white background
    EXPECT_GT(white.r, 245);
    EXPECT_GT(white.b, 245);
}

// Buttons to tap and a scene to quit at that the run never came to are named at its end.
TEST_F(QuilloraRunnerTest, ClicksAndAQuitSceneTheRunNeverCameToAreNamedAtItsEnd) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(), "--frames",
                          "3", "--log-level", "none", "--ui-click", "NoSuchButton,StartButton", "--quit-at-scene",
                          "MainHub"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << "as for a screenshot past the last frame, the run itself went well";
    const auto first = err.find("quillora: --ui-click NoSuchButton was never tapped");
    const auto second = err.find("quillora: --ui-click StartButton was never tapped");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_LT(first, second);
    EXPECT_NE(err.find("quillora: --quit-at-scene MainHub was never reached"), std::string::npos) << err;

    // A run that taps its buttons and reaches its scene names nothing.
    engine::StaticState::ResetAll();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "hub").string(),
                   "--stepped-clock", "--seconds", "60", "--quit-at-scene", "MainHub", "--dialog-answer", "no",
                   "--ui-click", "StartButton", "--log-level", "none"}),
              0);
    ::testing::internal::GetCapturedStdout();
    const std::string quiet = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(quiet.find("was never"), std::string::npos) << quiet;
}

// The data folder named on the start line.
std::filesystem::path DataFolderOf(const std::string& out) {
    const auto at = out.find(", data ");
    if (at == std::string::npos) return {};
    const auto end = out.find(")\n", at);
    return out.substr(at + 7, end - at - 7);
}

// Each run on a fresh data folder starts as a first run: test mode switched on in one is off in
// the next, whose folder is another, new one.
TEST_F(QuilloraRunnerTest, EachRunOnAFreshDataFolderStartsAsAFirstRun) {
    std::vector<std::filesystem::path> folders;
    std::vector<std::string> logs;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        engine::StaticState::ResetAll();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--fresh-data-dir", "--stepped-clock",
                       "--seconds", "2", "--console", "0.5:TBBase.ToggleTestMode"}),
                  0);
        const std::string out = ::testing::internal::GetCapturedStdout();
        logs.push_back(::testing::internal::GetCapturedStderr());
        folders.push_back(DataFolderOf(out));
        ASSERT_FALSE(folders.back().empty()) << out;
        EXPECT_EQ(folders.back().parent_path(), std::filesystem::temp_directory_path());
        EXPECT_TRUE(std::filesystem::exists(folders.back() / "PlayerPrefs.json")) << "kept after the run";
    }
    EXPECT_NE(folders[0], folders[1]);
    for (const auto& log : logs) {
        EXPECT_EQ(log.find("Disabling test mode."), std::string::npos) << "each run found test mode off:\n" << log;
        EXPECT_NE(log.find("Test mode is enabled."), std::string::npos) << log;
    }
    for (const auto& folder : folders) std::filesystem::remove_all(folder);

    ::testing::internal::CaptureStderr();
    EXPECT_NE(Run({"--fresh-data-dir", "--data-dir", (root / "data").string(), "--frames", "1"}), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("excludes"), std::string::npos);
}

// A phone held upright: the start module's intro shows in portrait, the start scene turns the
// app to landscape (its scenes are landscape), and the window turns with the screen.
// Windows under SDL's offscreen driver while it lives: no display needed, and no GL libraries
// loaded for a test (what they keep at exit reads as leaks).
struct OffscreenWindows {
    OffscreenWindows() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    ~OffscreenWindows() {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
};

TEST_F(QuilloraRunnerTest, APortraitStartShowsTheIntroUprightAndTheWindowTurnsWithTheStartScene) {
    const OffscreenWindows offscreen;
    // In a child: see RunInChild. The orientation the run ends with comes back on stderr.
    std::string out;
    std::string err;
    const int code = RunInChild(
        [&] {
            const int result = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                                    (root / "data").string(), "--window", "--screen", "120x200@400", "--orientation",
                                    "portrait", "--stepped-clock", "--seconds", "60", "--quit-at-scene", "MainHub",
                                    "--dialog-answer", "no", "--ui-click", "StartButton", "--ui-dump", "1"});
            const bool landscape = engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft;
            std::fprintf(stderr, "\nends in landscape: %s\n", landscape ? "yes" : "no");
            return result;
        },
        err, &out);
    if (code == 1 && err.find("--window needs a display") != std::string::npos)
        GTEST_SKIP() << "SDL's offscreen driver is not available: " << err;
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(out.find("UI at frame 1:\n\"TBStarterCanvas\""), std::string::npos) << "the intro, upright: " << out;
    const auto start = err.find("quillora: start scene: Initialize");
    const auto turned = err.find("quillora: screen turned to LandscapeLeft (200x120)");
    ASSERT_NE(start, std::string::npos) << err;
    ASSERT_NE(turned, std::string::npos) << err;
    EXPECT_LT(start, turned);
    EXPECT_EQ(err.find("quillora: screen turned to ", turned + 1), std::string::npos) << "once, and it stays\n" << err;
    EXPECT_NE(err.find("Window: now 200x120 pixels", start), std::string::npos) << err;
    EXPECT_EQ(err.find("is not shown"), std::string::npos) << "every frame reached the window\n" << err;
    EXPECT_NE(err.find("ends in landscape: yes"), std::string::npos) << err;
}

// A touch script played as the window's mouse goes through the window's own events: the start
// scene's button is clicked by the mouse, and the run goes on into the hub. The flag needs both a
// window and a script.
TEST_F(QuilloraRunnerTest, ATouchScriptPlayedAsTheMouseClicksTheStartButtonInTheWindow) {
    const std::string script = std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-back-key.txt";
    ::testing::internal::CaptureStderr();
    EXPECT_NE(Run({"--touches-by-mouse", "--touch-script", script, "--frames", "1"}), 0);
    EXPECT_NE(Run({"--window", "--touches-by-mouse", "--frames", "1"}), 0);
    const std::string refused = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(refused.find("--touches-by-mouse requires --window"), std::string::npos) << refused;
    EXPECT_NE(refused.find("--touches-by-mouse requires --touch-script"), std::string::npos) << refused;

    // At 640 x 400 the start button stands around (320, 112), the login button left of x 312; it
    // shows a few seconds in, so the mouse clicks there every half second.
    {
        std::ofstream taps(root / "taps.txt");
        for (int half = 6; half <= 38; ++half) taps << half * 0.5 << " tap 340 112\n";
    }
    const OffscreenWindows offscreen;
    std::string out;
    std::string err;
    const int code = RunInChild(
        [&] {
            return Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                        "--window", "--screen", "640x400", "--seconds", "20", "--quit-at-scene", "MainHub",
                        "--dialog-answer", "no", "--touch-script", (root / "taps.txt").string(), "--touches-by-mouse"});
        },
        err, &out);
    if (code == 1 && err.find("--window needs a display") != std::string::npos)
        GTEST_SKIP() << "SDL's offscreen driver is not available: " << err;
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(out.find("quillora: the touch script plays as the window's mouse"), std::string::npos) << out;
    const auto button = err.find("quillora: start scene: StartButton");
    ASSERT_NE(button, std::string::npos) << err;
    EXPECT_NE(err.find("(StartScene -> MainHub)", button), std::string::npos) << "the click led on into the hub\n" << err;
    EXPECT_EQ(err.find("was never reached"), std::string::npos) << err;
}

// A content-sharing link addressed to this app is decoded, and the run shows what it asked for.
TEST_F(QuilloraRunnerTest, AContentSharingLinkToThisAppShowsItsRequest) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // contentName "note" and content "你好" in URL-safe Base64 without padding.
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--frames", "3", "--deep-link", "TBAppContentSharing", "--deep-link-url",
                          "com.tobrik.quillora://TBAppContentSharing?action=SendText&packageName=com.tobrik.other&"
                          "contentName=bm90ZQ&content=5L2g5aW9"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("quillora: content-sharing request: SendText from com.tobrik.other, content name 'note', 6 bytes "
                       "of content"),
              std::string::npos)
        << err;
}

// The console's help lists the commands the running app registered.
TEST_F(QuilloraRunnerTest, TheConsolesHelpListsTheAppsCommands) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                   "--stepped-clock", "--seconds", "2", "--console", "1:help"}),
              0);
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    for (const char* line : {"TBConsole:   help - Lists every command with its description.",
                             "TBConsole:   TBBase.ToggleTestMode - Switches test mode on or off.",
                             "TBConsole:   QL.GameSettings.Set - Sets a game setting of the child: QL.GameSettings.Set KEY VALUE.",
                             "TBConsole:   TBPrivacyPolicy.ClearPrivacyPolicyPopupData - "}) {
        EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
    }
}

// --validate-content checks the shipped content (so CI's suite does) and reports each error of
// a broken folder, exiting 1.
TEST_F(QuilloraRunnerTest, ValidateContentPassesTheShippedContentAndReportsEveryErrorOfABrokenFolder) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--validate-content"}), 0);
    const std::string shipped = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(shipped, ::testing::MatchesRegex(".*quillora: content: [1-9][0-9]* prefabs, [0-9]+ scenes, [1-9][0-9]* bundles "
                                                 "and [1-9][0-9]* catalogue entries checked; 0 error\\(s\\)\n"));

    ASSERT_TRUE(engine::AtomicFile::Write(root / "content/Resources/Lesson/Lesson_12-3.prefab.json",
                                          R"({"root": {"name": "Root", "components": [{"type": "CanvasGroup", "fields": {"_alpha": true}}]}})"));
    ASSERT_TRUE(engine::AtomicFile::Write(root / "content/Resources/Lesson/Other.prefab.json", R"({"root": {"name": "Other", "colour": 1}})"));
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", (root / "content").string(), "--validate-content"}), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, ::testing::HasSubstr("Resources/Lesson/Lesson_12-3.prefab.json: /Root/CanvasGroup._alpha: expected a number\n"));
    EXPECT_THAT(err, ::testing::HasSubstr("Resources/Lesson/Other.prefab.json: /Other.colour: unknown key"));
    EXPECT_THAT(out, ::testing::HasSubstr("2 prefabs, 0 scenes, 0 bundles and 0 catalogue entries checked; 2 error(s)"));
}

// From the hub's menu the caterpillar game plays to its end with the touch script of docs/: the
// child learns lesson 1 from the hub (each character skipped), opens the mini-game menu from the
// hub's bottom button and its caterpillar card; the script's finger goes along the row of
// caterpillars until the game is over. The log shows the rounds, answers and rank, the hub opens
// the menu again with the game's result page, and the save holds the rank's points and every
// proficiency change the game reported.
// The library's practice button on a learnt character's card runs a practice of that character:
// the mini-game scene plays the practice intro (the character met on the teaching board) before
// the game starts.
TEST_F(QuilloraRunnerTest, TheLibrarysPracticeButtonPlaysThePracticeIntroBeforeTheGame) {
    const auto data = root / "data";
    std::vector<std::string> args = {"--data-dir", data.string(), "--stepped-clock", "--seconds", "75", "--screen", "1280x800",
                                     "--dialog-answer", "no,yes,yes", "--scene", "MainHub", "--lesson", "1", "--ui-click",
                                     "LessonButton,StartLessonButton,Practice", "--console", "62:CharacterLibrary.Open 1"};
    for (const char* at : {"25", "32", "39", "46", "53"}) {
        args.push_back("--console");
        args.push_back(std::string(at) + ":Lesson.Skip force");
    }
    std::string err;
    const std::string all = RunWithRemoteContent(std::move(args), err);
    std::size_t at = 0;
    // The game is one drawn for the practice; the intro comes before it starts, whichever it is.
    for (const char* line : {"quillora: lesson 1 ended (lesson done); to the hub", "quillora: minigame: MiniGameScene: run of ",
                             "quillora: loader: FadeOutFinish (MainHub -> MiniGame)", "quillora: activity Intro (TriggerActivity) started",
                             "quillora: activity MeetCharacter (TriggerBehaviorActivity) finished",
                             "quillora: activity Close (TriggerActivity) finished"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << all;
    }
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << all;
}

TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheCaterpillarGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    std::vector<std::string> args = {"--data-dir", data.string(), "--stepped-clock", "--seconds", "105", "--screen", "1280x800",
                                     "--dialog-answer", "no,yes,yes", "--scene", "MainHub", "--lesson", "1", "--ui-click",
                                     "LessonButton,StartLessonButton,MiniGameButton", "--touch-script",
                                     std::string(QUILLORA_SOURCE_DIR) + "/docs/caterpillar-touches.txt"};
    for (const char* at : {"25", "32", "39", "46", "53"}) {
        args.push_back("--console");
        args.push_back(std::string(at) + ":Lesson.Skip force");
    }
    std::string err;
    const std::string all = RunWithRemoteContent(std::move(args), err);
    std::size_t at = 0;
    for (const char* line : {"quillora: lesson 1 ended (lesson done); to the hub", "quillora: minigame: MiniGameMenu: playing Caterpillar",
                             "quillora: minigame: MiniGameScene: run of Caterpillar at level 0: 3 rounds",
                             "quillora: minigame: MiniGameActivity: round 1 of 3, operation 1: asks ",
                             "quillora: loader: FadeOutFinish (MainHub -> MiniGame)",
                             "quillora: minigame: MiniGameActivity: round 3 of 3, operation 1: asks ",
                             "quillora: minigame: MiniGameActivity: RecordScore.score=", "quillora: minigame: MiniGameActivity: RecordScore.rank=",
                             "quillora: minigame: MiniGameCtrl: on activity finish, 3, 3", "quillora: minigame: MiniGameCtrl: on mini game finish",
                             "quillora: minigame: MiniGameScene: run of Caterpillar ended: rank ", "quillora: hub: MiniGame opened at ",
                             "quillora: minigame: MiniGameMenu: after the game, right: ", "quillora: minigame: MiniGameMenu: result page shown",
                             "quillora: loader: FadeOutFinish (MiniGame -> MainHub)", "quillora: minigame: MiniGameMenu: result page closed"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << all;
    }
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << all;
    // Three questions, each scored once: right, or wrong after any wrong tap.
    int scored = 0;
    for (std::size_t mark = err.find("MarkCharacterScore: character "); mark != std::string::npos;
         mark = err.find("MarkCharacterScore: character ", mark + 1))
        ++scored;
    EXPECT_EQ(scored, 3) << all;
    const std::size_t rankAt = err.find("RecordScore.rank=") + std::string("RecordScore.rank=").size();
    const int rank = err[rankAt] - '0';
    const int points[] = {2, 6, 10};
    ASSERT_GE(rank, 0);
    ASSERT_LE(rank, 2);
    EXPECT_NE(err.find("RecordScore.rank=" + std::to_string(rank) + " points=" + std::to_string(points[rank])), std::string::npos) << all;

    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    EXPECT_EQ(save["_miniGameTypes"], nlohmann::json::array({4})) << save.dump();
    EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({points[rank]})) << save.dump();
    // "proficiency changes 4:25,1:-15": each change is in the save, from the learnt 500.
    const std::string changesKey = "proficiency changes ";
    std::size_t from = err.find(changesKey, err.find("run of Caterpillar ended")) + changesKey.size();
    const std::string changes = err.substr(from, err.find('\n', from) - from);
    int moved = 0;
    for (std::size_t start = 0; start < changes.size();) {
        const std::size_t comma = std::min(changes.find(',', start), changes.size());
        const std::string entry = changes.substr(start, comma - start);
        const int id = std::stoi(entry.substr(0, entry.find(':')));
        const int change = std::stoi(entry.substr(entry.find(':') + 1));
        for (const auto& record : save["CharactersData"]["characterDatas"])
            if (record["characterID"].get<int>() == id) { EXPECT_EQ(record["proficiency"].get<int>(), 500 + change) << entry; }
        if (change != 0) ++moved;
        start = comma + 1;
    }
    EXPECT_GT(moved, 0) << changes;
}

// The running hub's decorations answer a finger: the bird and the crab tapped (test mode on, so
// the app's own lines show).
TEST_F(QuilloraRunnerTest, TheHubsBirdAndCrabAnswerATap) {
    std::string err;
    std::string all = RunWithRemoteContent({"--data-dir", (root / "hub").string(), "--stepped-clock", "--seconds", "16", "--dialog-answer",
                                            "no", "--console", "0.5:TBBase.ToggleTestMode", "--scene", "MainHub", "--ui-click", "Bird,Crab"},
                                           err);
    // The taps are printed on stdout, the app's lines on stderr.
    for (const char* line : {"quillora: tapping MainHubCanvas/Bird", "quillora: tapping MainHubCanvas/Crab"})
        EXPECT_NE(all.find(line), std::string::npos) << line << "\n" << all;
    const std::size_t flew = err.find("QLLog-BirdClickFly: Bird flies off.");
    ASSERT_NE(flew, std::string::npos) << all;
    EXPECT_NE(err.find("QLLog-EasterEggCrab: Crab panics and runs along 3 way points.", flew), std::string::npos) << all;
}

// The feeding scene's Nubo comes from the served mascot pack (offline for the data fetch, as a
// served lesson plays).
TEST_F(QuilloraRunnerTest, TheFeedingSceneFetchesNuboFromTheRemoteContent) {
    std::string err;
    const std::string all = RunWithRemoteContent({"--data-dir", (root / "feeding").string(), "--stepped-clock", "--seconds", "20", "--dialog-answer", "no,yes,yes",
                                "--console", "0.5:TBBase.ToggleTestMode", "--scene", "NuboFeeding"},
                               err);
    const std::size_t at = all.find("QLLog-NuboFeeding: NuboFeeding: Nubo is here");
    ASSERT_NE(at, std::string::npos) << all;
    EXPECT_NE(all.find("NuboFeeding: back to", at), std::string::npos) << all;
}

}  // namespace

namespace {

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
                             "SonelVoiceManager: evaluating \"一\"", "quillora: activity Read (EndingRead) finished", "SonelVoiceManager: evaluating \"二\"",
                             "quillora: activity Read (EndingRead) finished", "quillora: Lesson: set lesson done flag by ModularizedEndingActivity",
                             "quillora: LessonModularizedSector: main flow finished", "quillora: lesson 29 ended (lesson done); to the hub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    ExpectLessonLearned(data, 29, {1, 2});
}

}  // namespace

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

// The chapter-1 challenge (lesson 6) played to its end with its touch script, for a child who has
// learnt its twenty characters: review time's cards, the five rolled questions (among them a
// sentence question, filled from the sentences of the lessons that teach the characters), the
// points, the ending and the exit to the hub. The save file then holds the challenge's best score
// and grasp records; the characters answered have moved off their 500, the others have not.
TEST_F(QuilloraRunnerTest, TheFirstChallengePlaysReviewQuestionsAndEndingAndSavesGraspAndProficiency) {
    const auto data = root / "data";
    const std::string err = PlayTheFirstChallenge(data, 4);
    std::size_t at = 0;
    for (const std::string line : {"quillora: ReviewTimeActivity: 15 cards on 3 lines", "quillora: ChooseQuestionBoard: rolled ",
                                   "quillora: ChallengeQuestionController: 5 questions ready",
                                   "quillora: activity ReviewTime (ReviewTimeActivity) started",
                                   "quillora: ReviewTimeActivity: the cards show their grasp", "quillora: ReviewTimeActivity: start",
                                   "quillora: activity Challenge (ChallengeActivity) started",
                                   "quillora: ChooseQuestionBoard: slot 1 (ConnectWord) unlocked", "quillora: ChooseQuestionBoard: slot 1 entered",
                                   // Seed 4 rolls connect words first: three rounds of two word halves dragged back,
                                   // one onto the template's card and one onto its copy.
                                   "quillora: ChallengeQuestionController: question 1 ChallengeConnectWords(Clone) starts",
                                   "quillora: ChallengeConnectWordsActivity: word halves to match: 2",
                                   "quillora: ChallengeConnectWordsActivity: every half is back, with the reward",
                                   "quillora: ChallengeConnectWordsActivity: word halves to match: 2",
                                   "quillora: ChallengeConnectWordsActivity: every half is back, with the reward",
                                   "quillora: ChallengeConnectWordsActivity: word halves to match: 2",
                                   "quillora: ChallengeConnectWordsActivity: every half is back, with the reward",
                                   "quillora: ChooseQuestionBoard: slot 1 earned 3 points",
                                   "quillora: ChooseQuestionBoard: slot 2 entered", "quillora: ChooseQuestionBoard: slot 3 (FillSentenceByCharacter) unlocked",
                                   "quillora: ChooseQuestionBoard: slot 3 entered",
                                   // Its third is a sentence question: three sentences, each with the right card dragged in at last.
                                   "quillora: ChallengeQuestionController: question 3 ChallengeCharacterSentence(Clone) starts",
                                   "quillora: GeneralInteractActivity: Round1 sentence ", "on Blank(", "): Success",
                                   "quillora: GeneralInteractActivity: Round2 sentence ", "on Blank(", "): Success",
                                   "quillora: GeneralInteractActivity: Round3 sentence ", "on Blank(", "): Success",
                                   "quillora: ChooseQuestionBoard: slot 3 earned 3 points",
                                   "quillora: ChooseQuestionBoard: slot 4 entered", "quillora: ChooseQuestionBoard: slot 5 entered",
                                   "quillora: ChooseQuestionBoard: slot 5 earned", "quillora: activity Challenge (ChallengeActivity) finished",
                                   "quillora: Lesson: set lesson done flag by ChallengeEndingSection",
                                   "quillora: ChallengeEndingSection: score ", "quillora: ChallengeEndingSection: replay or exit",
                                   "quillora: ChallengeEndingSection: exit", "quillora: lesson 6 ended (lesson done); to the hub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    EXPECT_EQ(err.find("cannot be filled"), std::string::npos) << "every question is filled";
    for (const int round : {1, 2, 3})
        for (const char* card : {"on Card: Success", "on Card(Clone): Success"})
            EXPECT_NE(err.find("GeneralInteractActivity: Round" + std::to_string(round) + " drop of WordHalf " + card), std::string::npos)
                << round << " " << card;
    // The sentence question's three characters, each with one of its sentences to fill with it.
    std::size_t sentences = 0;
    for (std::size_t from = 0; (from = err.find("quillora: ChallengeSentenceActivity: sentence ", from)) != std::string::npos; ++from) ++sentences;
    EXPECT_EQ(sentences, 3u) << err;
    EXPECT_NE(err.find("quillora: ChallengeActivity: character "), std::string::npos);
    EXPECT_NE(err.find("quillora: ChallengeScoreHandler: round passed"), std::string::npos);

    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    const nlohmann::json* challenge = nullptr;
    for (const auto& record : save["LessonsData"]["challengeData"])
        if (record["LessonId"].get<int>() == 6) challenge = &record;
    ASSERT_NE(challenge, nullptr) << save.dump();
    // Every round of the five questions is answered right at last.
    EXPECT_EQ((*challenge)["Score"].get<int>(), 15);
    const auto ids = (*challenge)["CharacterList"].get<std::vector<int>>();
    const auto statuses = (*challenge)["CharacterStatusList"].get<std::vector<int>>();
    ASSERT_EQ(ids.size(), 20u);
    ASSERT_EQ(statuses.size(), ids.size());
    std::map<int, int> proficiency;
    for (const auto& record : save["CharactersData"]["characterDatas"])
        proficiency[record["characterID"].get<int>()] = record["proficiency"].get<int>();
    int grasped = 0;
    int moved = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (statuses[i] == 1) ++grasped;
        if (proficiency[ids[i]] != 500) ++moved;
        // A character never asked keeps both its record and its proficiency.
        if (statuses[i] == 0) { EXPECT_EQ(proficiency[ids[i]], 500) << "character " << ids[i]; }
    }
    EXPECT_GE(grasped, 3);
    EXPECT_GE(moved, 3) << "answers move proficiency by their bands";
}

// The marks a practice run logged ("CharactersData: mark character N correct." or "wrong."),
// applied from proficiency 500 as the learning data applies them, are what the save of
// characters 1 to `count` holds; answers how many marks each character got.
static std::map<int, int> SavedMarks(const std::string& err, const std::filesystem::path& data, int count) {
    std::map<int, int> expected, marks;
    for (int id = 1; id <= count; ++id) expected[id] = 500;
    const std::string mark = "CharactersData: mark character ";
    for (std::size_t p = err.find(mark); p != std::string::npos; p = err.find(mark, p + 1)) {
        std::size_t end = 0;
        const int id = std::stoi(err.substr(p + mark.size()), &end);
        const bool right = err.compare(p + mark.size() + end, 9, " correct.") == 0;
        int& value = expected[id];
        const int band = value <= 300 ? 0 : value <= 500 ? 1 : value <= 699 ? 2 : 3;
        value = std::clamp(value + (right ? std::array{100, 75, 50, 25}[band] : -std::array{25, 50, 75, 100}[band]), 100, 900);
        ++marks[id];
    }
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    std::map<int, int> saved;
    for (const auto& record : save["CharactersData"]["characterDatas"]) saved[record["characterID"].get<int>()] = record["proficiency"].get<int>();
    EXPECT_EQ(saved, expected);
    return marks;
}

// Practice 1 (catalogue lesson 3) for a child who has learnt lessons 1 and 2, with the touch script
// the content tool writes for it: the first-time intro, the jam game (each piping carried along the
// cakes), the five decorating rounds on the jam game's cakes and the ending. The log shows each
// game's lines, every cake and round gives its character exactly one mark, and the save holds the
// proficiency those marks make from 500.
TEST_F(QuilloraRunnerTest, PracticeOnePlaysItsIntroJamGameDecoratingRoundsAndEndingAndSavesTheMarks) {
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    {
        nlohmann::json save = {{"ParserVersion", 2}, {"KidID", "0"}, {"ProgressLessonID", 3}};
        for (int id = 1; id <= 10; ++id)
            save["CharactersData"]["characterDatas"].push_back({{"characterID", id}, {"proficiency", 500}, {"isStrengthen", false}, {"dataVersion", 1}});
        save["LessonsData"]["lessonDatas"] = {{{"ID", 1}, {"state", 40}, {"LessonFinishTime", 0}}, {{"ID", 2}, {"state", 40}, {"LessonFinishTime", 0}}};
        std::ofstream(data / "SaveData0.json") << save.dump();
    }
    const std::string err = RunServedLesson(data, 3, 125, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/practice-1-touches.txt"});
    std::size_t at = 0;
    const auto expectInOrder = [&](const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            at = err.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << err;
        }
    };
    const std::string q = "quillora: ";
    expectInOrder({q + "Lesson: SetupLessonParameters, setup lesson 3", q + "activity Intro (PracticeIntro) started", q + "PracticeIntro: first intro",
                   q + "PracticeIntro: Tobrik Talk, Tobrik_PracticeIntro1", q + "PracticeIntro: Nubo Happy2, Nubo_PracticeIntro4",
                   q + "activity Intro (PracticeIntro) finished", q + "activity JamGame (JamActivity) started", q + "JamActivity: the pipings are in place"});
    const std::size_t jamFrom = at;
    expectInOrder({q + "JamActivity: every cake is full", q + "activity JamGame (JamActivity) finished"});
    const std::string jam = err.substr(jamFrom, at - jamFrom);
    for (const char* c : {"一", "二", "三", "十", "人"}) EXPECT_NE(jam.find(q + "Cake: the cake of " + c + " is full"), std::string::npos) << c;
    const char* rounds[] = {"大", "二", "日", "十", "山"};
    for (int r = 0; r < 5; ++r) {
        const std::string c = rounds[r];
        expectInOrder({q + "DecoratingActivity: round " + std::to_string(r + 1) + ": decorate the cake of " + c,
                       q + "Decoration: the decoration of " + c + " is on the cake", q + "DecoratingActivity: the cake is decorated; the other decorations go",
                       q + "activity DecoratingGame (DecoratingActivity) finished"});
    }
    expectInOrder({q + "Lesson: set lesson done flag by PracticeEnding", q + "PracticeEnding: reads 一", q + "PracticeEnding: says Tobrik_PracticeEnding",
                   q + "activity Ending (PracticeEnding) finished", q + "lesson 3 ended (lesson done); to the hub", q + "learning data saved to "});

    // One mark per cake of the jam game (一 二 三 十 人 are 1 to 5) and one per decorating round.
    EXPECT_EQ(SavedMarks(err, data, 10), (std::map<int, int>{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {8, 1}, {10, 1}}));
    EXPECT_EQ(err.find("was never tapped"), std::string::npos);
}

// A lesson run's log walked in order: each call finds its lines one after another from where the
// last one stood (a missing one fails the test with the log).
struct LinesInOrder {
    const std::string& err;
    std::size_t at = 0;
    void operator()(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            at = err.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << err;
        }
    }
    // How often `line` stands between `from` and `to`.
    int Count(const std::string& line, std::size_t from, std::size_t to) const {
        int n = 0;
        for (std::size_t p = err.find(line, from); p != std::string::npos && p < to; p = err.find(line, p + 1)) ++n;
        return n;
    }
};

// A child about to play practice `lesson`: characters 1 to `characters` met (proficiency 500)
// and every lesson before it done.
static void WritePracticeSave(const std::filesystem::path& data, int lesson, int characters) {
    std::filesystem::create_directories(data);
    nlohmann::json save = {{"ParserVersion", 2}, {"KidID", "0"}, {"ProgressLessonID", lesson}};
    for (int id = 1; id <= characters; ++id)
        save["CharactersData"]["characterDatas"].push_back({{"characterID", id}, {"proficiency", 500}, {"isStrengthen", false}, {"dataVersion", 1}});
    for (int done = 1; done < lesson; ++done) save["LessonsData"]["lessonDatas"].push_back({{"ID", done}, {"state", 40}, {"LessonFinishTime", 0}});
    std::ofstream(data / "SaveData0.json") << save.dump();
}

// Practice 2 (catalogue lesson 10) plays the whole cake chain with the content tool's chain script
// and a fixed seed: the food game, the oven, the batter pipings, the jam, two decorating rounds and
// the guests, who eat the cakes with the jam and decorations the child gave them. Each game logs
// its lines, every target's character is marked, and the save holds what the marks make.
TEST_F(QuilloraRunnerTest, PracticeTwoPlaysTheWholeCakeChainAndSavesTheMarks) {
    const auto data = root / "data";
    WritePracticeSave(data, 10, 30);
    const std::string err =
        RunServedLesson(data, 10, 215, {"--seed", "7", "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/practice-2-touches.txt"});
    LinesInOrder expectInOrder{err};
    std::size_t& at = expectInOrder.at;
    const std::string q = "quillora: ";
    expectInOrder({q + "Lesson: SetupLessonParameters, setup lesson 10", q + "activity Intro (PracticeIntro) finished",
                   q + "activity FoodGame (DragFoodMaterialActivity) started", q + "DragFoodMaterialActivity: the food of ",
                   q + "activity FoodGame (DragFoodMaterialActivity) finished", q + "activity BakewareGame (DragBakewareActivity) started"});
    std::size_t from = at;
    expectInOrder({q + "DragBakewareActivity: the oven door closes", q + "activity BakewareGame (DragBakewareActivity) finished"});
    EXPECT_EQ(expectInOrder.Count("is in its slot", from, at), 5);
    expectInOrder({q + "activity PipingGame (PipingActivity) started", q + "PipingActivity: the pipings are in place"});
    from = at;
    expectInOrder({q + "PipingActivity: every bakeware is full", q + "activity PipingGame (PipingActivity) finished"});
    EXPECT_EQ(expectInOrder.Count(q + "Bakeware: the bakeware of ", from, at), 5) << "each full once";
    expectInOrder({q + "activity JamGame (JamActivity) started", q + "JamActivity: every cake is full", q + "activity JamGame (JamActivity) finished"});
    for (int round = 1; round <= 2; ++round)
        expectInOrder({q + "DecoratingActivity: round " + std::to_string(round) + ": decorate the cake of ",
                       q + "DecoratingActivity: the cake is decorated; the other decorations go", q + "activity DecoratingGame (DecoratingActivity) finished"});
    expectInOrder({q + "activity FeedingGame (FeedingActivity) started", q + "FeedingActivity: the cakes are on the table"});
    from = at;
    expectInOrder({q + "FeedingActivity: every guest is fed", q + "activity FeedingGame (FeedingActivity) finished"});
    EXPECT_EQ(expectInOrder.Count(q + "Guest: the guest of ", from, at), 3) << "each guest eats once";
    expectInOrder({q + "Lesson: set lesson done flag by PracticeEnding", q + "activity Ending (PracticeEnding) finished",
                   q + "lesson 10 ended (lesson done); to the hub", q + "learning data saved to "});

    const std::map<int, int> marks = SavedMarks(err, data, 30);
    for (int id = 21; id <= 30; ++id) EXPECT_GT(marks.count(id) ? marks.at(id) : 0, 0) << "character " << id << " is marked";
    for (const auto& [id, n] : marks) EXPECT_TRUE(id >= 21 && id <= 30) << "only the practice's characters: " << id;
    EXPECT_EQ(err.find("was never tapped"), std::string::npos);
}

// The arguments of a run that plays lesson 1 (each character skipped), opens the hub's mini-game
// menu and plays the touch script from docs/, on a child whose save holds the characters from 11
// to lastLearnt at 500, learnt.
static std::vector<std::string> MenuGameRun(const std::filesystem::path& data, int lastLearnt, const std::string& touches,
                                            std::vector<std::string> extra) {
    std::filesystem::create_directories(data);
    std::ofstream save(data / "SaveData0.json");
    save << R"({"ParserVersion":2,"KidID":"0","ProgressLessonID":1,"CharactersData":{"characterDatas":[)";
    for (int id = 11; id <= lastLearnt; ++id) save << (id > 11 ? "," : "") << R"({"characterID":)" << id << R"(,"proficiency":500})";
    save << "]}}";
    std::vector<std::string> args = {"--data-dir", data.string(), "--stepped-clock", "--screen", "1280x800", "--dialog-answer", "no,yes,yes",
                                     "--scene", "MainHub", "--lesson", "1", "--ui-click", "LessonButton,StartLessonButton,MiniGameButton",
                                     "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/" + touches};
    for (const char* at : {"25", "32", "39", "46", "53"}) {
        args.push_back("--console");
        args.push_back(std::string(at) + ":Lesson.Skip force");
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// A menu game run's log, walked in order: each line looked for after the one found before; a
// missing one fails the test with the whole log.
struct GameRunLog {
    std::string err;
    std::string all;

    std::size_t After(const std::string& line, std::size_t from) const {
        const std::size_t found = from == std::string::npos ? from : err.find(line, from);
        EXPECT_NE(found, std::string::npos) << line << "\n" << all;
        return found;
    }
    // The log's line from `at` to its end.
    std::string LineAt(std::size_t at) const { return at == std::string::npos ? std::string() : err.substr(at, err.find('\n', at) - at); }
    // Where the run of `game` begins, played from the hub's menu with its pack on the device.
    std::size_t RunStart(const std::string& game) const {
        const std::size_t at = After("quillora: minigame: MiniGameMenu: playing " + game, 0);
        EXPECT_EQ(all.find("小游戏资源还未下载"), std::string::npos) << "the pack was on the device";
        return After("quillora: minigame: MiniGameScene: run of " + game + " at level 0: 3 rounds", at);
    }
    // After `from`: the run ranked and scored for `wrong` of its `questions`, the result page
    // shown, and the save holding the one game of `type` with those points.
    void ExpectScored(std::size_t from, int questions, int wrong, const std::filesystem::path& data, int type) const;
    // How often `text` stands between `from` and `to`.
    int Count(const std::string& text, std::size_t from, std::size_t to) const {
        int n = 0;
        for (std::size_t at = err.find(text, from); at < to; at = err.find(text, at + 1)) ++n;
        return n;
    }
};

// The rank and the points a run of `questions` gives with `wrong` of them answered wrongly.
static std::pair<int, int> RankAndPoints(int questions, int wrong) {
    const float score = static_cast<float>(questions - wrong) / static_cast<float>(questions);
    const int rank = score >= 0.8f ? 2 : score >= 0.6f ? 1 : 0;
    const int points[] = {2, 6, 10};
    return {rank, points[rank]};
}

void GameRunLog::ExpectScored(std::size_t from, int questions, int wrong, const std::filesystem::path& data, int type) const {
    const auto [rank, points] = RankAndPoints(questions, wrong);
    const std::size_t at = After("quillora: minigame: MiniGameActivity: RecordScore.rank=" + std::to_string(rank) + " points=" + std::to_string(points), from);
    After("quillora: minigame: MiniGameMenu: result page shown", at);
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << all;
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    EXPECT_EQ(save["_miniGameTypes"], nlohmann::json::array({type})) << save.dump();
    EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({points})) << save.dump();
}

// The ice-cream game from the hub's menu: a child with enough characters learnt for the game (and
// lesson 1 played first, which leaves the hub's tutorial) serves two customers. The touch script
// goes over every scoop of each question in an order that answers the first right and the second
// wrong in the deals the seed gives, and the run is ranked and scored into the save: each asked
// character's proficiency moves from 500 by +75 when it was right and -50 when it was wrong.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheIceCreamGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 33, "icecream-touches.txt", {"--seed", "7", "--seconds", "100"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.After(m + "MiniGameMenu: playing IceCream", 0);
    at = log.After(m + "MiniGameScene: run of IceCream at level 0: 3 rounds", at);
    log.After(m + "IcecreamSceneCtrl: the mascot Vandel may not be used; it stays away", at);
    std::map<int, int> expected;
    std::vector<bool> right;
    for (int question = 1; question <= 3; ++question) {
        at = log.After(m + "MiniGameActivity: round " + std::to_string(question) + " of 3, operation 1: asks ", at);
        ASSERT_NE(at, std::string::npos);
        const std::string asks = log.LineAt(at);
        const int id = std::stoi(asks.substr(asks.find('(') + 1));
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character " + std::to_string(id) + " ", at);
        ASSERT_NE(at, std::string::npos);
        right.push_back(log.LineAt(at).find(" right, ") != std::string::npos);
        expected[id] += right.back() ? 75 : -50;
    }
    for (const std::string& line : {m + "IcecreamSceneCtrl: customer 1 served", m + "IcecreamSceneCtrl: scoop 2 of 2 on the cone",
                                   m + "IcecreamSceneCtrl: customer 2 served"})
        EXPECT_NE(log.err.find(line), std::string::npos) << line;
    EXPECT_TRUE(right[0]) << "the first question's answer is in slot 1";
    EXPECT_FALSE(right[1]) << "the second question meets a wrong scoop first";
    const int wrong = static_cast<int>(std::count(right.begin(), right.end(), false));
    log.ExpectScored(at, 3, wrong, data, 13);
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    std::map<int, int> saved;
    for (const auto& record : save["CharactersData"]["characterDatas"])
        if (const int id = record["characterID"].get<int>(); expected.count(id)) saved[id] = record["proficiency"].get<int>() - 500;
    EXPECT_EQ(saved, expected);
}

// The prize-claw game from the hub's menu, its pack fetched during the lesson. Its template loads
// from the pack in its own time, so the deal differs from run to run and the touch script goes
// along the buttons: each question ends with a won toy, each wrong button before it drops one,
// and what the run scores is what its right and wrong questions give.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuThePrizeClawGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 50, "prizeclaw-touches.txt",
                            {"--seconds", "150", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_PrizeClaw"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("PrizeClaw");
    ASSERT_NE(at, std::string::npos);
    // Each question: any wrong buttons drop their toys, the right one wins a toy that a mascot
    // fetches, and the question is scored wrong exactly when a toy fell back.
    int wrong = 0;
    for (int question = 1; question <= 3; ++question) {
        const std::size_t asked = log.After(m + "MiniGameActivity: round " + std::to_string(question) + " of 3", at);
        const std::size_t won = log.After(m + "PrizeClawSceneCtrl: the claw wins ", asked);
        ASSERT_NE(won, std::string::npos);
        const bool dropped = log.Count("which falls back", asked, won) > 0;
        log.After(m + "PrizeClawSceneCtrl: the toy goes to ", won);
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", won);
        ASSERT_NE(at, std::string::npos);
        const std::string mark = log.LineAt(at);
        EXPECT_EQ(mark.find(" wrong, ") != std::string::npos, dropped) << mark;
        if (dropped) ++wrong;
    }
    log.ExpectScored(at, 3, wrong, data, 18);
}

// The fishing game (the sea card) from the hub's menu, its pack fetched during the lesson. The
// fish are shuffled, so the touch script goes along the fish and taps the rod above each: every
// question ends with a fish reeled in and landed, a wrong fish before it is let go and makes the
// question count wrong, and the run's score is what its right and wrong questions give.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheFishingGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 27, "fishing-touches.txt",
                            {"--seconds", "260", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_ClearSea"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("ClearSea");
    ASSERT_NE(at, std::string::npos);
    int wrongQuestions = 0, wrongFish = 0;
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "FishingSceneCtrl: round " + std::to_string(round) + " begins", at);
        ASSERT_NE(at, std::string::npos);
        for (int question = 1; question <= 3; ++question) {
            const std::size_t hooked = log.After(m + "FishingSceneCtrl: the fish is hooked; the rod waits for a tap", at);
            ASSERT_NE(hooked, std::string::npos);
            wrongFish += log.Count("a wrong fish (", at, hooked);
            at = log.After(m + "FishingSceneCtrl: the rod reels the fish in", hooked);
            at = log.After(m + "FishingSceneCtrl: the fish lands in the basket", at);
            ASSERT_NE(at, std::string::npos);
        }
        for (int question = 1; question <= 3; ++question) {
            at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", at);
            ASSERT_NE(at, std::string::npos);
            if (log.LineAt(at).find(" wrong, ") != std::string::npos) ++wrongQuestions;
            ++at;
        }
    }
    EXPECT_GT(wrongFish, 0) << "the walk along the shuffled fish met a wrong one";
    EXPECT_GT(wrongQuestions, 0);
    EXPECT_LE(wrongQuestions, wrongFish);
    log.ExpectScored(at, 9, wrongQuestions, data, 12);
}

// The balloon-house game from the hub's menu, its pack fetched during the lesson. The balloons are
// dealt anew at each question, so the touch script goes along them: each question ends with its
// balloon tied to the house, the house having risen, the wrong balloons tapped before it burst and
// make the question count wrong, and after the last one the house flies away.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheBalloonHouseGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 65, "balloonhouse-touches.txt",
                            {"--seed", "7", "--seconds", "100", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_BalloonHouse"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("BalloonHouse");
    ASSERT_NE(at, std::string::npos);
    int wrong = 0, right = 0;
    std::size_t lastTie = 0;
    for (int question = 1; question <= 3; ++question) {
        const std::size_t asked = log.After(m + "MiniGameActivity: round " + std::to_string(question) + " of 3", at);
        const std::size_t sign = log.After(m + "BalloonHouseSceneCtrl: the sign asks ", asked);
        const std::size_t tied = log.After(m + "BalloonHouseSceneCtrl: the balloon of ", sign);
        ASSERT_NE(tied, std::string::npos);
        // Bursts come first; the question's first "the balloon of" line that is not one is the tie.
        std::size_t tie = tied;
        while (tie != std::string::npos && log.LineAt(tie).ends_with(" bursts")) tie = log.After(m + "BalloonHouseSceneCtrl: the balloon of ", tie + 1);
        ASSERT_NE(tie, std::string::npos);
        EXPECT_NE(log.LineAt(tie).find(" is tied to the house at point " + std::to_string(question)), std::string::npos) << log.LineAt(tie);
        const bool burst = log.Count(" bursts", sign, tie) > 0;
        lastTie = tie;
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", tie);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(log.LineAt(at).find(" wrong, ") != std::string::npos, burst) << log.LineAt(at);
        ++(burst ? wrong : right);
    }
    EXPECT_GT(wrong, 0) << "the walk along the balloons met a wrong one";
    // The seed mostly gives a question whose first tapped balloon is right, but not always (the
    // run's downloads keep real-time pace); BalloonHouseGameTest ties a right one for certain.
    EXPECT_EQ(wrong + right, 3);
    EXPECT_NE(log.After(m + "BalloonHouseSceneCtrl: the house flies away", lastTie), std::string::npos);
    log.ExpectScored(at, 3, wrong, data, 21);
}

// The postman game from the hub's menu, its pack fetched during the lesson. Each round's parcels
// come in on the belt once and are asked one after another; the touch script goes along them: a
// wrong parcel blinks the red lamps and makes its question count wrong, a right one is driven off
// by the small robot, and after the last parcel the arm celebrates.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuThePostmanGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 60, "postman-touches.txt",
                            {"--seed", "7", "--seconds", "160", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_Postman"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("Postman");
    ASSERT_NE(at, std::string::npos);
    int wrongQuestions = 0, wrongParcels = 0;
    std::size_t lastOff = 0;
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "PostmanSceneCtrl: the belt brings in round " + std::to_string(round) + "'s parcels", at);
        ASSERT_NE(at, std::string::npos);
        for (int question = 1; question <= 3; ++question) {
            const std::size_t off = log.After(m + "PostmanSceneCtrl: the small robot drives off with the parcel of ", at);
            ASSERT_NE(off, std::string::npos);
            wrongParcels += log.Count("PostmanSceneCtrl: a wrong parcel (", at, off);
            at = lastOff = off;
        }
        EXPECT_EQ(log.Count("the belt brings in", at, log.err.find("MarkCharacterScore", at)), 0) << "the belt carries a round's parcels in once";
        for (int question = 1; question <= 3; ++question) {
            at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", at);
            ASSERT_NE(at, std::string::npos);
            if (log.LineAt(at).find(" wrong, ") != std::string::npos) ++wrongQuestions;
            ++at;
        }
    }
    EXPECT_GT(wrongParcels, 0) << "the walk along the parcels met a wrong one";
    EXPECT_GT(wrongQuestions, 0);
    EXPECT_LT(wrongQuestions, 9);
    // No bound of the wrong questions by the logged wrong parcels: a tap in the pause after a wrong
    // parcel is judged without the scene logging it.
    EXPECT_NE(log.After(m + "PostmanSceneCtrl: the arm celebrates the last parcel", lastOff), std::string::npos);
    log.ExpectScored(at, 9, wrongQuestions, data, 20);
}

// Seed 1 rolls the pinyin sentence question: each sentence's blank stands for its character and
// takes the card of its pinyin, not the other pinyin card.
TEST_F(QuilloraRunnerTest, TheFirstChallengesPinyinSentenceQuestionTakesThePinyinCards) {
    const std::string err = PlayTheFirstChallenge(root / "data", 1);
    std::size_t at = 0;
    for (const std::string line : {"quillora: ChooseQuestionBoard: rolled ChooseCharacter, ChooseRadical, FillSentenceByPinyin, ",
                                   "quillora: ChallengeQuestionController: 5 questions ready",
                                   "quillora: ChooseQuestionBoard: slot 3 (FillSentenceByPinyin) unlocked",
                                   "quillora: ChallengeQuestionController: question 3 ChallengePinyinSentence(Clone) starts",
                                   "quillora: GeneralInteractActivity: Round1 drop of Card(mù) on Blank(mù): Success",
                                   "quillora: GeneralInteractActivity: Round2 drop of Card(zǐ) on Blank(zǐ): Success",
                                   "quillora: GeneralInteractActivity: Round3 drop of Card(shān) on Blank(shān): Success",
                                   "quillora: ChooseQuestionBoard: slot 3 earned 3 points", "quillora: ChallengeEndingSection: score 15, best 15",
                                   "quillora: lesson 6 ended (lesson done); to the hub"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << err;
    }
    EXPECT_NE(err.find("quillora: GeneralInteractActivity: Round1 drop of Jam(mǔ) on Blank(mù): Failed"), std::string::npos)
        << "the other pinyin is a wrong answer";
    for (const char* character : {"木", "子", "山"})
        EXPECT_NE(err.find(std::string("quillora: ChallengeSentenceActivity: sentence 2 of ") + character), std::string::npos)
            << "the pinyin sentence is the character's second";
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

// The dancing game from the hub's menu: a child whose learnt characters open the dancing card, the
// game's pack fetched during lesson 1. The deal is random, so the touch script goes along the
// buttons: each of the eighteen questions ends with a right button, those with wrong taps first
// count as wrong, and the run is ranked and scored into the save.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheDancingGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 39, "dancing-touches.txt",
                            {"--seconds", "350", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_DancingMachine"});
    std::string err;
    const std::string all = RunWithRemoteContent(std::move(args), err);
    const std::string m = "quillora: minigame: ";
    const GameRunLog log{err, all};
    const auto after = [&](const std::string& line, std::size_t from) { return log.After(line, from); };
    std::size_t at = log.RunStart("DancingMachine");
    ASSERT_NE(at, std::string::npos);
    after(m + "DancingSceneCtrl: countdown 3, 2, 1, go", at);
    int wrongTaps = 0, wrongQuestions = 0;
    std::size_t lastRight = 0;
    for (int round = 1; round <= 3; ++round) {
        for (int question = 1; question <= 6; ++question) {
            at = after(m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation " + std::to_string(question) + ": asks ", at);
            ASSERT_NE(at, std::string::npos);
            const std::size_t right =
                after(m + (question == 6 ? "DancingSceneCtrl: right: the win icon blinks" : "DancingSceneCtrl: right: the correct flag blinks"), at);
            ASSERT_NE(right, std::string::npos) << "round " << round << ", question " << question;
            for (std::size_t shake = err.find("Nubo shakes", at); shake < right; shake = err.find("Nubo shakes", shake + 1)) ++wrongTaps;
            at = lastRight = right;
        }
        for (int question = 1; question <= 6; ++question) {
            at = after(m + "MiniGameCtrl: MarkCharacterScore: character ", at);
            ASSERT_NE(at, std::string::npos);
            if (err.substr(at, err.find('\n', at) - at).find(" wrong, ") != std::string::npos) ++wrongQuestions;
            ++at;
        }
    }
    EXPECT_EQ(err.find(m + "DancingSceneCtrl: countdown", err.find(m + "DancingSceneCtrl: countdown") + 1), std::string::npos) << "one countdown a game";
    after(m + "DancingSceneCtrl: the last question is answered", lastRight);
    EXPECT_GT(wrongQuestions, 0) << "the walk along the buttons met a wrong one";
    EXPECT_LE(wrongQuestions, wrongTaps);
    log.ExpectScored(at, 18, wrongQuestions, data, 15);
}

// The balloon game (the bun-making card) from the hub's menu: a child whose learnt characters open
// the card, the game's pack fetched during lesson 1. The balloons drift on the physics, so the
// touch script sweeps the fenced area in each round: wrong balloons shoot off, the right one ends
// the round, and the run is ranked and scored into the save. The deal is random; a round is
// wrong when a wrong balloon came first.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheBalloonGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 44, "balloon-touches.txt",
                            {"--seconds", "150", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_MakingBun"});
    std::string err;
    const std::string all = RunWithRemoteContent(std::move(args), err);
    const std::string m = "quillora: minigame: ";
    const GameRunLog log{err, all};
    const auto after = [&](const std::string& line, std::size_t from) { return log.After(line, from); };
    std::size_t at = log.RunStart("MakingBun");
    ASSERT_NE(at, std::string::npos);
    int wrongBalloons = 0, wrongRounds = 0;
    for (int round = 1; round <= 3; ++round) {
        at = after(m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation 1: asks ", at);
        at = after(m + "BalloonSceneCtrl: the balloons are out", at);
        const std::size_t away = after(m + "BalloonSceneCtrl: the balloons float away", at);
        ASSERT_NE(away, std::string::npos) << "round " << round << " was answered";
        for (std::size_t off = err.find("BalloonChoice: a wrong balloon (", at); off < away; off = err.find("BalloonChoice: a wrong balloon (", off + 1))
            ++wrongBalloons;
        at = after(m + "MiniGameCtrl: MarkCharacterScore: character ", away);
        ASSERT_NE(at, std::string::npos);
        if (err.substr(at, err.find('\n', at) - at).find(" wrong, ") != std::string::npos) ++wrongRounds;
    }
    EXPECT_LE(wrongRounds, wrongBalloons);
    EXPECT_LE(wrongBalloons, 9) << "at most three wrong balloons a round";
    log.ExpectScored(at, 3, wrongRounds, data, 16);
}

// Practice 3 plays the candy chain with its touch script: each game's lines in order, every pot,
// candy and guest full once, and the save holding a mark for each of its characters only.
TEST_F(QuilloraRunnerTest, PracticeThreePlaysTheCandyChainAndSavesTheMarks) {
    const auto data = root / "data";
    WritePracticeSave(data, 17, 50);
    const std::string err =
        RunServedLesson(data, 17, 170, {"--seed", "7", "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/practice-3-touches.txt"});
    LinesInOrder expectInOrder{err};
    std::size_t& at = expectInOrder.at;
    const std::string q = "quillora: ";
    expectInOrder({q + "Lesson: SetupLessonParameters, setup lesson 17", q + "activity Intro (PracticeIntro) finished",
                   q + "activity CandyShapingGame (CandyShapingActivity) started"});
    std::size_t from = at;
    expectInOrder({q + "CandyShapingActivity: every candy pot is in its box", q + "activity CandyShapingGame (CandyShapingActivity) finished"});
    EXPECT_EQ(expectInOrder.Count(q + "CandyShapingActivity: the candy pot of ", from, at), 5) << "each pot in its box once";
    expectInOrder({q + "activity CandyInjectGame (CandyInjectActivity) started", q + "CandyInjectActivity: the pipings are in place"});
    from = at;
    expectInOrder({q + "CandyInjectActivity: every candy pot is full", q + "activity CandyInjectGame (CandyInjectActivity) finished"});
    EXPECT_EQ(expectInOrder.Count(q + "CandyPot: the candy pot of ", from, at), 5) << "each pot full once";
    for (int round = 1; round <= 3; ++round)
        expectInOrder({q + "CandyDecoratingActivity: round " + std::to_string(round) + ": decorate the candy of ", q + "CandyDecoration: the decoration of ",
                       q + "CandyDecoratingActivity: the candy is decorated; the other decorations go",
                       q + "activity CandyDecoratingGame (CandyDecoratingActivity) finished"});
    for (int guests : {3, 2}) {
        expectInOrder({q + "activity CandyFeedingGame (CandyFeedingActivity) started", q + "CandyFeedingActivity: the candies are on the table"});
        from = at;
        expectInOrder({q + "CandyFeedingActivity: every guest is fed", q + "activity CandyFeedingGame (CandyFeedingActivity) finished"});
        EXPECT_EQ(expectInOrder.Count(q + "Guest: the guest of ", from, at), guests) << "each guest eats once";
    }
    expectInOrder({q + "Lesson: set lesson done flag by PracticeEnding", q + "activity Ending (PracticeEnding) finished",
                   q + "lesson 17 ended (lesson done); to the hub", q + "learning data saved to "});

    const std::map<int, int> marks = SavedMarks(err, data, 50);
    for (int id = 41; id <= 50; ++id) EXPECT_GT(marks.count(id) ? marks.at(id) : 0, 0) << "character " << id << " is marked";
    for (const auto& [id, n] : marks) EXPECT_TRUE(id >= 41 && id <= 50) << "only the practice's characters: " << id;
}

// One egg game's rounds in a run's log from `at`: each round's right egg cracks at its first two
// hits and opens at its third, exactly once each; the rounds but the last end behind the curtain,
// the last with the final reward. Answers how many rounds were scored wrong and where the walk is.
static std::pair<int, std::size_t> WalkEggRounds(const GameRunLog& log, std::size_t at) {
    const std::string m = "quillora: minigame: ";
    int wrongRounds = 0;
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation 1: asks ", at);
        if (at == std::string::npos) return {wrongRounds, at};
        const std::string asked = log.LineAt(at).substr(log.LineAt(at).find("asks ") + 5);
        const std::string name = asked.substr(0, asked.find(' '));
        const std::size_t asks = log.After(m + "ShootingSceneCtrl: the parrot asks ", at);
        const std::size_t opened = log.After(m + "EggChoice: the egg of " + name + " opens", asks);
        if (opened == std::string::npos) return {wrongRounds, opened};
        for (int hit = 1; hit <= 3; ++hit)
            EXPECT_EQ(log.Count(m + "ShootingActivity: a shot hits the egg of " + name + " (" + std::to_string(hit) + " of 3)", asks, opened), 1)
                << "round " << round << ", hit " << hit;
        EXPECT_EQ(log.Count("a shot hits the egg of " + name + " (4 of 3)", asks, log.err.size()), 0) << "no fourth hit";
        const std::size_t end = log.After(m + (round < 3 ? "ShootingSceneCtrl: the curtain closes" : "FinalReward: the final reward plays"), opened);
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", end);
        if (at == std::string::npos) return {wrongRounds, at};
        const bool wrong = log.LineAt(at).find(" wrong, ") != std::string::npos;
        // A wrong egg hit before the right one opened makes the round wrong, and only that.
        EXPECT_EQ(wrong, log.Count(m + "ShootingActivity: a shot hits a wrong egg", asks, opened) > 0)
            << "round " << round;
        if (round == 1) {
            EXPECT_TRUE(wrong) << "the first round's passes hit every wrong egg before the right one opens";
        }
        wrongRounds += wrong ? 1 : 0;
    }
    EXPECT_EQ(log.Count(m + "FinalReward: the final reward plays", 0, log.err.size()), 1);
    return {wrongRounds, at};
}

// The egg game from the hub's menu: a child whose learnt characters open the egg card, the game's
// pack fetched during lesson 1. The deal is random, so the touch script shoots every egg slot
// three times a round: a wrong egg breaks at its first hit, the right one opens at its third, and
// the run is ranked and scored into the save.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheEggGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 15, "shootegg-touches.txt",
                            {"--seconds", "110", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_ShootEgg"});
    std::string err;
    const std::string all = RunWithRemoteContent(std::move(args), err);
    const GameRunLog log{err, all};
    const std::size_t start = log.RunStart("ShootEgg");
    ASSERT_NE(start, std::string::npos);
    EXPECT_NE(err.find("ShootingActivity: a shot at ", start), std::string::npos) << "a shot at an empty slot hits nothing";
    const auto [wrongRounds, at] = WalkEggRounds(log, start);
    ASSERT_NE(at, std::string::npos);
    log.ExpectScored(at, 3, wrongRounds, data, 9);
}

// The daily practice after a lesson, reached with the console's task jump as the hub's task board
// would reach it: the practice of lesson 9 is open, so the jump fetches the games' pack and the
// mini-game scene plays the egg game in the practice context to its end and back to the hub.
TEST_F(QuilloraRunnerTest, TheDailyPracticeAfterALessonPlaysTheEggGame) {
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    {
        // Lessons 1 to 8 learned and practised, lesson 9 learned, lesson 10 reached.
        std::ofstream save(data / "SaveData0.json");
        save << R"({"ParserVersion":2,"KidID":"0","ProgressLessonID":10,"LessonsData":{"lessonDatas":[)";
        for (int id = 1; id <= 10; ++id) save << (id > 1 ? "," : "") << R"({"ID":)" << id << R"(,"state":)" << (id < 9 ? 40 : id == 9 ? 30 : 10) << R"(,"LessonFinishTime":0})";
        save << R"(],"challengeData":[],"IsInTutorial":false},"CharactersData":{"characterDatas":[)";
        for (int id = 1; id <= 20; ++id) save << (id > 1 ? "," : "") << R"({"characterID":)" << id << R"(,"proficiency":500})";
        save << "]}}";
    }
    std::string err;
    const std::string all = RunWithRemoteContent({"--data-dir", data.string(), "--stepped-clock", "--seconds", "60", "--screen", "1280x800", "--dialog-answer",
                                                  "no,yes,yes", "--scene", "MainHub", "--console", "12:LessonTask.Jump PracticeAfterLesson 9", "--touch-script",
                                                  std::string(QUILLORA_SOURCE_DIR) + "/docs/shootegg-practice-touches.txt"},
                                                 err);
    const GameRunLog log{err, all};
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.After("quillora: LessonTask: jumping to PracticeAfterLesson of lesson 9 (open)", 0);
    at = log.After("Audio: started 'Task05'", at);
    at = log.After("Loader: Start to load scene MiniGame.", at);
    at = log.After(m + "MiniGameScene: run of ShootEgg at level 0: 3 rounds", at);
    ASSERT_NE(at, std::string::npos);
    const auto [wrongRounds, end] = WalkEggRounds(log, at);
    ASSERT_NE(end, std::string::npos);
    log.After(m + "MiniGameActivity: RecordScore.score=", end);
    EXPECT_EQ(err.find(m + "MiniGameActivity: RecordScore.rank=", end), std::string::npos) << "a practice is not ranked";
    log.After("Loader: Start to load scene MainHub.", end);
}

// The surfing game from the hub's menu, its pack fetched during lesson 1. Nubo surfs from scene to
// scene of the course; the buoys are dealt anew in each round, so the touch script taps each of
// them once the round's buoys are up: wrong buoys before the right one shake and sink and make the
// round count wrong, the right one sparkles, and after the last round the run is scored.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheSurfingGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 22, "surfing-touches.txt",
                            {"--seconds", "100", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_Surfing"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("Surfing");
    ASSERT_NE(at, std::string::npos);
    log.After(m + "NuboSurfingSceneCtrl: the course has 2 stages for 3 rounds", at);
    int wrong = 0;
    for (int round = 1; round <= 3; ++round) {
        const std::size_t asked = log.After(m + "MiniGameActivity: round " + std::to_string(round) + " of 3", at);
        const std::size_t surfs = log.After(m + "NuboSurfingSceneCtrl: Nubo surfs to the ", asked);
        const std::size_t up = log.After(m + "NuboSurfingSceneCtrl: the buttons are up", surfs);
        const std::size_t right = log.After(m + "SurfingChoice: the button of ", up);
        ASSERT_NE(right, std::string::npos);
        std::size_t sparkle = right;
        while (sparkle != std::string::npos && !log.LineAt(sparkle).ends_with(" sparkles")) sparkle = log.After(m + "SurfingChoice: the button of ", sparkle + 1);
        ASSERT_NE(sparkle, std::string::npos);
        const bool sank = log.Count(" shakes and sinks", up, sparkle) > 0;
        EXPECT_LE(log.Count(" shakes and sinks", up, sparkle), 2) << "three buoys, one of them right";
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", sparkle);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(log.LineAt(at).find(" wrong, ") != std::string::npos, sank) << log.LineAt(at);
        if (sank) ++wrong;
    }
    EXPECT_EQ(log.Count("NuboSurfingSceneCtrl: Nubo waves hello", 0, std::string::npos), 1) << "only in the first scene";
    log.After(m + "NuboSurfingSceneCtrl: the last round is over; Nubo surfs to the middle", at);
    log.ExpectScored(at, 3, wrong, data, 11);
}

// The honey-bee game from the hub's menu, its pack fetched during lesson 1. The bees wander, so the
// touch script sweeps the meadow and carries whatever bee it finds from board to board: every bee
// of a round settles on its own board, a bee first dropped on another board makes its own
// character count wrong (not the board's), and the run is scored for every character of its rounds.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheHoneyBeeGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 57, "honeybee-touches.txt",
                            {"--seconds", "480", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_HoneyBee"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("HoneyBee");
    ASSERT_NE(at, std::string::npos);
    int questions = 0, wrong = 0;
    std::set<std::string> wrongBees;
    for (int round = 1; round <= 3; ++round) {
        const std::size_t asked = log.After(m + "MiniGameActivity: round " + std::to_string(round) + " of 3: asks ", at);
        ASSERT_NE(asked, std::string::npos);
        const std::size_t dealt = log.After(m + "HoneyBeeSceneCtrl: the round's characters: ", asked);
        ASSERT_NE(dealt, std::string::npos);
        const int characters = log.Count(" on board ", dealt, dealt + log.LineAt(dealt).size());
        const std::size_t out = log.After(m + "HoneyBeeSceneCtrl: the bees are out", dealt);
        const std::size_t done = log.After(m + "HoneyBeeSceneCtrl: every bee has found its board", out);
        ASSERT_NE(done, std::string::npos) << "round " << round;
        EXPECT_EQ(log.Count("HoneyBeeAttachActivity: the bee of ", out, done) - log.Count(" is dropped on the board of ", out, done) -
                      log.Count(" is let go on the meadow", out, done),
                  characters)
            << "each bee settles once";
        std::set<std::string> roundWrong;
        const std::string drop = m + "HoneyBeeAttachActivity: the bee of ";
        for (std::size_t d = log.err.find(drop, out); d < done; d = log.err.find(drop, d + 1)) {
            const std::string line = log.LineAt(d);
            if (line.find(" is dropped on the board of ") != std::string::npos) roundWrong.insert(line.substr(drop.size(), line.find(" is dropped") - drop.size()));
        }
        at = done;
        int marked = 0;
        for (int k = 0; k < characters; ++k) {
            at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character ", at);
            ASSERT_NE(at, std::string::npos);
            if (log.LineAt(at).find(" wrong, ") != std::string::npos) ++marked;
            ++at;
        }
        EXPECT_EQ(marked, static_cast<int>(roundWrong.size())) << "one wrong mark for each bee dropped wrongly";
        questions += characters;
        wrong += marked;
        wrongBees.insert(roundWrong.begin(), roundWrong.end());
    }
    const std::size_t result = log.After(m + "MiniGameMenu: after the game, right: ", at);
    const std::string summary = log.LineAt(result);
    for (const auto& bee : wrongBees) EXPECT_NE(summary.find(" " + bee + "-50"), std::string::npos) << "the wrongly dropped bee's character: " << summary;
    log.ExpectScored(at, questions, wrong, data, 19);
}

// The arguments of a run that starts in the lesson map and, at 10 s, plays a template no game type
// names through the console's MiniGame.PlayTemplate, on a child who has learnt characters 11 to 29
// at 500; it quits as the hub comes back after the game.
static std::vector<std::string> TemplateGameRun(const std::filesystem::path& data, const std::string& address, const std::string& touches,
                                                int seconds) {
    std::filesystem::create_directories(data);
    std::ofstream save(data / "SaveData0.json");
    save << R"({"ParserVersion":2,"KidID":"0","ProgressLessonID":1,"CharactersData":{"characterDatas":[)";
    for (int id = 11; id <= 29; ++id) save << (id > 11 ? "," : "") << R"({"characterID":)" << id << R"(,"proficiency":500})";
    save << "]}}";
    return {"--data-dir", data.string(), "--seed", "7", "--stepped-clock", "--seconds", std::to_string(seconds), "--screen", "1280x800",
            "--dialog-answer", "no", "--scene", "LessonSelect", "--quit-at-scene", "MainHub", "--console", "10:MiniGame.PlayTemplate " + address,
            "--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/" + touches};
}

// The memory challenge from the console: each round's six cards are looked at and turned back,
// a wrong pair is turned back without marking anything, the three pairs are found, and the run
// scores every character of its rounds right. Typeless, it keeps no points in the save's score map.
TEST_F(QuilloraRunnerTest, FromTheConsoleTheMemoryChallengePlaysToItsEndAndScoresItsCharacters) {
    const auto data = root / "data";
    GameRunLog log;
    log.all = RunWithRemoteContent(TemplateGameRun(data, "MiniGame/GamePrefabs/MiniGame_MemoryChallenge", "memorychallenge-touches.txt", 150), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.After(m + "MiniGameScene: run of template MiniGame_MemoryChallenge at level 0: 3 rounds", 0);
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "MemoryChallengeSceneCtrl: round " + std::to_string(round) + ": 6 cards, 3 pairs, dealt ", at);
        at = log.After(m + "MemoryChallengeSceneCtrl: the cards are face down", at);
        const std::size_t wrong = log.After(m + "MemoryChallengeGame: no pair: ", at);
        const std::size_t done = log.After(m + "MemoryChallengeGame: every pair found", wrong);
        EXPECT_EQ(log.Count(m + "MemoryChallengeGame: a pair of ", at, done), 3);
        at = log.After(m + "MemoryChallengeSceneCtrl: the round's pairs are all found; " + (round < 3 ? "on to the next round" : "the last round"), done);
        const std::size_t next = log.err.find(m + "MemoryChallengeSceneCtrl: round " + std::to_string(round + 1), at);
        EXPECT_EQ(log.Count(" right, operation 0", at, next), 3) << "each character of the round right once";
    }
    EXPECT_EQ(log.Count(" wrong, operation", 0, log.err.size()), 0) << "a wrong pair marks nothing";
    at = log.After(m + "MiniGameActivity: RecordScore.rank=2 points=0: template MiniGame_MemoryChallenge has no game type to keep a score", at);
    log.After(m + "MiniGameScene: run of template MiniGame_MemoryChallenge ended: rank 2, right answers 9", at);
    log.After("quillora: reached MainHub after ", at);
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    // The level is looked up on the borrowed type, which enters it at 0; no points are added.
    EXPECT_EQ(save["_miniGameTypes"], nlohmann::json::array({4})) << save.dump();
    EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({0})) << save.dump();
    int raised = 0;
    for (const auto& record : save["CharactersData"]["characterDatas"]) raised += record["proficiency"].get<int>() > 500;
    EXPECT_EQ(raised, 9) << save.dump();
}

// The choose-by-sound game's two scenes from the console, whatever the deal: the finger goes along
// the choices at each question, so each question meets its answer, after wrong ones unless it
// stands first. The dough scene scores each asked character (wrong after a wrong tap); the feeding
// scene scores none. Both rank the run by the first-try answers and keep no points.
static void ExpectChooseBySoundRun(char scene, const std::filesystem::path& data, const GameRunLog& log) {
    const std::string m = "quillora: minigame: ";
    const std::string name = std::string("MiniGame_ChooseBySound_") + scene;
    {
        std::size_t at = log.After(m + "MiniGameScene: run of template " + name + " at level 0: 3 rounds", 0);
        int firstTry = 0;
        for (int round = 1; round <= 3; ++round) {
            at = log.After(m + "ChooseBySound: round " + std::to_string(round) + " of 3: asks ", at);
            // The dough scene prepares its first question again in its intro: the last one counts.
            const std::size_t open = log.After(m + "ChooseBySound: taps are open", at);
            ASSERT_NE(open, std::string::npos);
            const std::string asked = log.LineAt(log.err.rfind(m + "ChooseBySound: round " + std::to_string(round) + " of 3: asks ", open));
            ASSERT_NE(asked.find("in slot "), std::string::npos);
            const int slot = asked[asked.find("in slot ") + 8] - '0';
            at = open;
            const std::size_t right = log.After(m + "ChooseBySound: slot " + std::to_string(slot) + " (", at);
            // The choices before the answer are tapped first (one may fall in its neighbour's wobble).
            const int wrong = log.Count(" is wrong", at, right);
            EXPECT_LE(wrong, slot - 1);
            firstTry += wrong == 0;
            EXPECT_NE(log.LineAt(right).find(wrong == 0 ? "is right at the first try" : "is right after a wrong one"), std::string::npos) << log.LineAt(right);
            const std::size_t next = log.err.find(m + "ChooseBySound: round ", right);
            EXPECT_EQ(log.Count("MarkCharacterScore: character ", right, next), scene == 'A' ? 1 : 0);
            if (scene == 'A') {
                EXPECT_EQ(log.Count(" wrong, operation 0", right, next), wrong > 0 ? 1 : 0);
            }
            at = right;
        }
        const auto [rank, points] = RankAndPoints(3, 3 - firstTry);
        (void)points;
        at = log.After(m + "MiniGameActivity: RecordScore.rank=" + std::to_string(rank) + " points=0: template " + name + " has no game type", at);
        log.After("quillora: reached MainHub after ", at);
        const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
        EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({0})) << save.dump();
        if (scene == 'B') {
            for (const auto& record : save["CharactersData"]["characterDatas"]) EXPECT_EQ(record["proficiency"].get<int>(), 500) << "the feeding scene scores nothing";
        }
    }
}

TEST_F(QuilloraRunnerTest, FromTheConsoleTheChooseBySoundDoughScenePlaysToItsEnd) {
    const auto data = root / "data";
    GameRunLog log;
    log.all = RunWithRemoteContent(TemplateGameRun(data, "MiniGame/GamePrefabs/MiniGame_ChooseBySound_A", "choosebysound-a-touches.txt", 80), log.err);
    ExpectChooseBySoundRun('A', data, log);
}

TEST_F(QuilloraRunnerTest, FromTheConsoleTheChooseBySoundFeedingScenePlaysToItsEnd) {
    const auto data = root / "data";
    GameRunLog log;
    log.all = RunWithRemoteContent(TemplateGameRun(data, "MiniGame/GamePrefabs/MiniGame_ChooseBySound_B", "choosebysound-b-touches.txt", 80), log.err);
    ExpectChooseBySoundRun('B', data, log);
}

// The drawing game from the console, whatever the deal: at each question the brush is tapped once
// the question opens (a question after the first is laid out at once and opened again 2 s later),
// the choices appear, and the finger goes along them, so every choice before the answer is wrong
// and counts the question wrong. Typeless, it keeps no points; each asked character is scored.
TEST_F(QuilloraRunnerTest, FromTheConsoleTheDrawingGamePlaysToItsEndAndScoresItsCharacters) {
    const auto data = root / "data";
    GameRunLog log;
    log.all = RunWithRemoteContent(TemplateGameRun(data, "MiniGame/GamePrefabs/MiniGame_Drawing", "drawing-touches.txt", 60), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.After(m + "MiniGameScene: run of template MiniGame_Drawing at level 0: 3 rounds", 0);
    int wrongQuestions = 0, wrongTaps = 0;
    for (int round = 1; round <= 3; ++round) {
        at = log.After(m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation 1: asks ", at);
        const std::string asked = log.LineAt(at);
        ASSERT_NE(asked.find("in slot "), std::string::npos) << asked;
        const int slot = asked[asked.find("in slot ") + 8] - '0';
        const std::string id = asked.substr(asked.find(" (") + 2, asked.find(')') - asked.find(" (") - 2);
        if (round > 1) at = log.After(m + "DrawingSceneCtrl: the next question is laid out: ", at);
        at = log.After(m + "DrawingSceneCtrl: the question opens: ", at);
        at = log.After(m + "DrawingSceneCtrl: the task is done: the choices appear", at);
        at = log.After(m + "DrawingSceneCtrl: the choices take taps", at);
        const std::size_t right = log.After(m + "ReloadableDrawing: slot " + std::to_string(slot) + " (", at);
        EXPECT_NE(log.LineAt(right).find(") is right"), std::string::npos) << log.LineAt(right);
        const int wrong = log.Count(") is wrong", at, right);
        EXPECT_EQ(wrong, slot - 1) << "each choice before the answer is taken and wrong";
        wrongTaps += wrong;
        wrongQuestions += wrong > 0;
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character " + id + (wrong > 0 ? " wrong" : " right") + ", operation 0", right);
    }
    EXPECT_GT(wrongTaps, 0) << "the seeded deal has an answer past the first slot";
    const auto [rank, points] = RankAndPoints(3, wrongQuestions);
    (void)points;
    at = log.After(m + "MiniGameActivity: RecordScore.rank=" + std::to_string(rank) + " points=0: template MiniGame_Drawing has no game type to keep a score", at);
    log.After(m + "MiniGameScene: run of template MiniGame_Drawing ended: rank " + std::to_string(rank) + ", right answers " + std::to_string(3 - wrongQuestions), at);
    log.After("quillora: reached MainHub after ", at);
    const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
    EXPECT_EQ(save["_miniGameScores"], nlohmann::json::array({0})) << save.dump();
    int raised = 0, lowered = 0;
    for (const auto& record : save["CharactersData"]["characterDatas"]) {
        raised += record["proficiency"].get<int>() > 500;
        lowered += record["proficiency"].get<int>() < 500;
    }
    EXPECT_EQ(raised, 3 - wrongQuestions) << save.dump();
    EXPECT_EQ(lowered, wrongQuestions) << save.dump();
}

// The eat-bun game from the hub's menu: a child with enough characters learnt for the game (and
// lesson 1 played first) feeds Nubo three buns. The touch script carries every bun to the mouth:
// in the first round all at once, so a wrong bun lands on the mouth whatever the deal; later one
// after the other. Each wrong bun on the mouth flies back to the steamer and counts the round's
// character wrong once, however many wrong buns there were; the right bun is eaten and ends the
// round; the run is ranked and scored into the save under type 17.
TEST_F(QuilloraRunnerTest, FromTheHubsMenuTheEatBunGamePlaysToItsEndAndIsScored) {
    const auto data = root / "data";
    auto args = MenuGameRun(data, 47, "eatbun-touches.txt",
                            {"--seconds", "130", "--console", "20:RemoteContent.Prepare MiniGame/GamePrefabs/MiniGame_EatingBun"});
    GameRunLog log;
    log.all = RunWithRemoteContent(std::move(args), log.err);
    const std::string m = "quillora: minigame: ";
    std::size_t at = log.RunStart("EatingBun");
    ASSERT_NE(at, std::string::npos);
    int wrong = 0;
    for (int round = 1; round <= 3; ++round) {
        const std::string head = m + "MiniGameActivity: round " + std::to_string(round) + " of 3, operation 1: asks ";
        const std::size_t asked = log.After(head, at);
        ASSERT_NE(asked, std::string::npos) << "round " << round;
        // "asks 你 (42), ...": the character and its id.
        const std::string line = log.LineAt(asked).substr(head.size());
        const std::string name = line.substr(0, line.find(' '));
        const std::string id = line.substr(line.find('(') + 1, line.find(')') - line.find('(') - 1);
        const std::size_t ready = log.After(m + "EatBaoziSceneCtrl: the buns are ready: find " + name, asked);
        const std::size_t right = log.After(m + "DynamicAttach: the bun of " + name + " goes into the mouth: right", ready);
        const std::size_t eaten = log.After(m + "EatBaoziSceneCtrl: Nubo eats the bun of " + name, right);
        const std::size_t over = log.After(m + "EatBaoziSceneCtrl: the round is over", eaten);
        ASSERT_NE(over, std::string::npos) << "round " << round;
        const int wrongDrops = log.Count("goes into the mouth: wrong for " + name, ready, over);
        if (round == 1) {
            EXPECT_GE(wrongDrops, 1) << "the buns went to the mouth together";
        }
        EXPECT_EQ(log.Count(" is back in the steamer", ready, over), wrongDrops + log.Count(" is let go beside the mouth", ready, over))
            << "every bun that was not eaten flies home";
        EXPECT_EQ(log.Count("goes into the mouth: right", ready, over), 1);
        at = log.After(m + "MiniGameCtrl: MarkCharacterScore: character " + id + (wrongDrops > 0 ? " wrong" : " right"), over);
        ASSERT_NE(at, std::string::npos) << "round " << round;
        if (wrongDrops > 0) ++wrong;
    }
    log.ExpectScored(at, 3, wrong, data, 17);
}

#ifdef QUILLORA_DEVBACKEND
// The development backend as scripts/run starts it, in a process of its own, on a free loopback
// port; stopped (and waited for) when the object goes.
class DevBackendProcess {
public:
    DevBackendProcess(const std::filesystem::path& content, const std::filesystem::path& work) {
        std::filesystem::create_directories(work / "store");
        const std::string portFile = (work / "port").string();
        const std::string store = (work / "store").string();
        const std::string contentDir = content.string();
        std::vector<const char*> argv = {QUILLORA_DEVBACKEND, "--port", "0", "--port-file", portFile.c_str(), "--content",
                                         contentDir.c_str(), "--privacy-region", "Global", "--store", store.c_str(), nullptr};
        _pid = ::fork();
        if (_pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) {
                ::dup2(null, STDOUT_FILENO);
                ::dup2(null, STDERR_FILENO);
            }
            ::execv(argv[0], const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        for (int i = 0; i < 300 && port == 0; ++i) {
            std::ifstream in(portFile);
            if (!(in >> port)) port = 0;
            if (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~DevBackendProcess() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    int port = 0;

private:
    pid_t _pid = -1;
};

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
                                         seconds, "--screen", "1280x800", "--test-user", "--dialog-answer", "no", "--scene",
                                         "MainHub", "--ui-click", "OcrButton", "--touch-script",
                                         std::string(QUILLORA_SOURCE_DIR) + "/docs/" + touchScript};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string err;
        RunWithRemoteContent(std::move(args), err);
        EXPECT_EQ(err.find("was never tapped"), std::string::npos) << err;
        EXPECT_EQ(err.find(secret), std::string::npos) << "the client secret never reaches the log";
        return err;
    }

    static void ExpectInOrder(const std::string& err, const std::vector<std::string>& lines) {
        std::size_t at = 0;
        for (const auto& line : lines) {
            at = err.find(line, at);
            ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << err;
        }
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
                                    "--microphone", std::string(QUILLORA_SOURCE_DIR) + "/docs/read-aloud-ma.wav"});
    ExpectInOrder(err, {"quillora: the camera sees ", "quillora: hub: Ocr opened", "OcrUiController: status Ready",
                        "OcrUiController: status Finish", Recognised, Shown, "OcrUiController: status DistinguishSuccess",
                        "OcrUiController: status CharacterSelected 大", "Audio: started 'QL_Tex_Char_da-4'",
                        "quillora: loader: FadeOutFinish (MainHub -> Lesson)",
                        // The review lesson is 大's sector of its lesson, played to its end.
                        "TapCharacter tap on Tap_大", "DragPicture drop of Picture_大 on Area_大: Success",
                        "SVGCharacterWriting: character 大 written", "quillora: ReadCharacterLesson: evaluate final score is 100",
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
#endif

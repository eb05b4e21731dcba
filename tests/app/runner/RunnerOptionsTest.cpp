#include "RunnerFixture.h"

namespace {

using quillora_runner_test::Loudness;
using quillora_runner_test::QuilloraRunnerTest;
using quillora_runner_test::StartedAt;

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
                               "--seed", "42", "--system-language", "English"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const TB::QL::QuilloraRunner::Options& options = *parsed.options;
    EXPECT_EQ(options.contentPath, root / "content");
    EXPECT_EQ(options.dataPath, root / "data");
    EXPECT_EQ(options.frames, 7);
    EXPECT_EQ(options.seconds, -1);
    EXPECT_FALSE(options.logLevel);
    EXPECT_EQ(options.platform, engine::RuntimePlatform::Android);
    EXPECT_EQ(options.systemLanguage, engine::SystemLanguage::English);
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
    EXPECT_EQ(unseeded.options->systemLanguage, engine::SystemLanguage::ChineseSimplified) << "the children's devices";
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
        {{"--account-login", "138-0013"}, false, "", "expected a phone number"},
        {{"--account-login", "12345"}, false, "", "expected a phone number"},
        {{"--account-login", "13800138000", "--test-user"}, false, "", "--test-user excludes --account-login"},
        {{"--system-language", "Klingon"}, false, "", "--system-language"},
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

TEST_F(QuilloraRunnerTest, WritesTheMixedSoundOfARunToAWavFile) {
    ::testing::internal::CaptureStdout();
    const auto wav = root / "run.wav";
    const int code = Run({"--content", (root / "content").string(), "--data-dir", (root / "data").string(),
                          "--stepped-clock", "--seconds", "0.5", "--log-level", "none", "--audio-out", wav.string()});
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
        EXPECT_EQ(StartedAt(err, "ChineseSimplified") > tap, c.effects) << "the guidance voice, once the gate is up";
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

// The window library is mapped on first use: a headless run of the shipped content maps none,
// nor what it pulls in. (The sound file library comes with the start scene's music, which is
// decoded on a worker while the logo shows.)
TEST_F(QuilloraRunnerTest, AHeadlessRunMapsNoWindowLibrary) {
    const auto window = [](const std::string& name) { return name.find("libSDL2") != std::string::npos; };
    for (const auto& name : engine::testing::MappedLibraries()) ASSERT_FALSE(window(name)) << name << " is mapped before the run";
    ::testing::internal::CaptureStdout();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--headless", "--frames", "30", "--log-level", "none"});
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    for (const auto& name : engine::testing::MappedLibraries()) EXPECT_FALSE(window(name)) << name;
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

// With --frame-stats a headless run draws every frame, as a window would, and ends with each
// scene's figures: here the start module's scene, the only one its few frames reach.
TEST_F(QuilloraRunnerTest, FrameStatsDrawEveryFrameOfAHeadlessRunAndPrintEachScenesFigures) {
    ::testing::internal::CaptureStdout();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--headless", "--stepped-clock", "--frames", "4", "--log-level", "none", "--frame-stats"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    const auto at = out.find("quillora: frame stats of TBStarter: 4 frames, ");
    ASSERT_NE(at, std::string::npos) << out;
    for (const char* line : {"quillora:   update  p50 ", "quillora:   layout  p50 ", "quillora:   render  p50 ", "quillora:   frame   p50 "})
        EXPECT_NE(out.find(line, at), std::string::npos) << line << "\n" << out;
    const auto& scenes = TB::QL::QuilloraRunner::LastFrameStats();
    ASSERT_EQ(scenes.size(), 1u);
    // Drawing the 1920 x 1080 screen takes far longer than a render phase that draws nothing.
    EXPECT_GT(scenes[0].render.p50, 50e-6) << "every frame is drawn";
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
                        "--window", "--stepped-clock", "--screen", "640x400", "--seconds", "20", "--quit-at-scene", "MainHub",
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

// A state a game's code plays that its mascot's animator lacks fails the check, at the mascot's
// file and animator, naming the state and the game that plays it; the states it has pass.
TEST_F(QuilloraRunnerTest, ValidateContentReportsAStateAGamePlaysThatItsMascotLacks) {
    const auto resources = root / "content/Resources";
    ASSERT_TRUE(engine::AtomicFile::Write(resources / "ContentCatalog.json", R"({"version": 1, "bundles": [], "entries": [
        {"key": "Assets/QLAssets/ResourcesAddressable/Lesson/Animals/Nubo.prefab", "kind": "Prefab", "bundle": "",
         "path": "Lesson/Animals/Nubo", "labels": []}]})"));
    ASSERT_TRUE(engine::AtomicFile::Write(resources / "Lesson/Animals/Nubo.prefab.json", R"({"root": {"name": "Nubo", "components": [
        {"type": "LessonAnimal", "fields": {"type": "Nubo"}},
        {"type": "Animator", "fields": {"_controller": {"name": "Nubo", "clips": [], "layers": [{"name": "Base Layer",
            "states": [{"name": "Idle"}, {"name": "FishHold"}, {"name": "FishFail"}, {"name": "Wave"}]}]}}}]}})"));
    ASSERT_TRUE(engine::AtomicFile::Write(resources / "MiniGame/Fishing.prefab.json", R"({"root": {"name": "Fishing",
        "components": [{"type": "FishingSceneCtrl", "fields": {"fishman": 2}}],
        "children": [{"name": "Fisherman", "components": [{"type": "LessonAnimalHolder", "id": 2, "fields": {"Type": "Nubo"}}]}]}})"));
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", (root / "content").string(), "--validate-content"}), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Resources/Lesson/Animals/Nubo.prefab.json: /Nubo/Animator: has no state 'FishSuccess', which "
                   "Resources/MiniGame/Fishing.prefab.json (/Fishing/FishingSceneCtrl) plays on it\n");
    EXPECT_THAT(out, ::testing::HasSubstr("1 error(s)"));
}

}  // namespace

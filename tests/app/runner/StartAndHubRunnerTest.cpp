#include "RunnerFixture.h"

#include <optional>

namespace {

using quillora_runner_test::QuilloraRunnerTest;

TEST_F(QuilloraRunnerTest, StartsTheFrameworkFromTheShippedContent) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The starter brings in the start scene only once every module has initialised, and language
    // files load on the worker pool in real time: the run waits for that scene, however loaded the
    // machine, rather than for a fixed second.
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--stepped-clock", "--quit-at-scene", "StartScene", "--seconds", "120"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("TBStarter: Loading the next scene."), std::string::npos) << "quit at the start scene, not at the limit\n" << err;
    // stderr is captured, so no terminal: the log's rich-text tags are taken out.
    for (const char* line : {"TBBase: Initializing!", "Instantiated game proxy TBDiagnostics",
                             "Initializing modules in scene: TBStarter", "Initialized all modules.",
                             "OnAllModulesInitializedEvent"}) {
        EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
    }
}

TEST_F(QuilloraRunnerTest, LoadsTheLearningDataOfTheShippedContentAtTheFirstScene) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The child's data loads once the start module's 5.2 s logo intro is over and the game manager has
    // taken over; nobody is online, so the connection popup is answered Play Offline. The run ends
    // at the hub, on the stepped clock, however long the worker pool takes over the language files.
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--stepped-clock", "--seconds", "120", "--quit-at-scene", "MainHub", "--dialog-answer", "no",
                          "--ui-click", "StartButton"});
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

// The task celebration lies over the running lesson scene; a scripted tap on its next-task board
// reaches the board's receiver through the celebration's camera, and the board answers.
TEST_F(QuilloraRunnerTest, ATouchScriptTapsTheCelebrationsBoardInARunningScene) {
    const auto data = root / "data";
    std::filesystem::create_directories(data);
    // A child who has reached lesson 2, whose chain is the lesson and then a practice.
    std::ofstream(data / "SaveData0.json") << R"({"ParserVersion":2,"KidID":"0","ProgressLessonID":2,"LessonsData":{"lessonDatas":[)"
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

TEST_F(QuilloraRunnerTest, DialogAnswersTapTheConnectionPopupsOfAnOfflineStart) {
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/?";
    const std::filesystem::path settings = WriteBackendSettings(closed, "", R"("baseInformationData":{"showConnectionScreen":true},)");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--stepped-clock", "--seconds", "12", "--settings", settings.string(),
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

// The whole start-up of an offline run, from the start module's intro to the main hub, step by step.
// It runs on the stepped clock and ends when the hub is in, so a busy machine only makes it slower.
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
                          (root / "data").string(), "--stepped-clock", "--seconds", "120", "--quit-at-scene", "MainHub",
                          "--dialog-answer", "no", "--ui-click", "StartButton"});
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
// The popup speaks the device's language: Chinese by default, English on an English device.
TEST_F(QuilloraRunnerTest, WithoutOfflinePlayAnUnreachableBackendStopsTheStartUpAtTheFrameworkLaunch) {
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/?";
    const std::filesystem::path settings = WriteBackendSettings(closed, closed, R"("baseInformationData":{"canPlayOffline":false,"showConnectionScreen":true},)");
    struct Case {
        std::vector<std::string> language;
        const char* popup;
    };
    for (const Case& c : {Case{{}, "要重试吗？\" [重试]\n"}, Case{{"--system-language", "English"}, "Try again?\" [Try Again]\n"}}) {
        SCOPED_TRACE(c.popup);
        engine::StaticState::ResetAll();  // a new process
        std::vector<std::string> args = {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                                         (root / ("data" + std::to_string(c.language.size()))).string(), "--stepped-clock", "--seconds",
                                         "30", "--settings", settings.string(), "--ui-click", "StartButton"};
        args.insert(args.end(), c.language.begin(), c.language.end());
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int code = Run(args);
        ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0);
        EXPECT_NE(err.find(c.popup), std::string::npos) << "no Play Offline\n" << err;
        EXPECT_NE(err.find("game manager: LaunchFramework"), std::string::npos) << err;
        for (const char* never : {"game manager: InitializeServices", "start scene: GameManagerInitialized", "start scene: StartButton",
                                  "learning data saved to"}) {
            EXPECT_EQ(err.find(never), std::string::npos) << never;
        }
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
                          (root / "data").string(), "--stepped-clock", "--seconds", "20", "--dialog-answer", "no"});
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

// A data folder on a full disk or mounted read-only, or a save file that is a link leading
// nowhere: the save at quit is announced as not done, with the cause, and the error is on stderr.
TEST_F(QuilloraRunnerTest, ASaveThatCannotBeWrittenIsAnnouncedAsNotSavedWithItsReason) {
    using engine::testing::TmpfsMount;
    struct Case {
        const char* name;
        std::function<bool(TmpfsMount&)> spoil;  // none: a link in place of the save file
        const char* cause;
    };
    const Case cases[] = {
        {"link", nullptr, "which does not exist"},
        {"full", [](TmpfsMount& disk) { return disk.Fill(); }, "No space left on device"},
        {"read-only", [](TmpfsMount& disk) { return disk.SetReadOnly(true); }, "Read-only file system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::StaticState::ResetAll();
        std::optional<TmpfsMount> disk;
        std::filesystem::path folder = root / c.name;
        if (c.spoil) {
            disk.emplace(folder, 1024 * 1024);
            if (!disk->Mounted()) GTEST_SKIP() << "a disk that refuses writes needs a tmpfs mount (root): " << disk->Error();
            ASSERT_TRUE(c.spoil(*disk)) << disk->Error();
        } else {
            std::filesystem::create_directories(folder);
            std::filesystem::create_symlink(folder / "unmounted" / "SaveData0.json", folder / "SaveData0.json");
        }
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", folder.string(),
                              "--stepped-clock", "--seconds", "10", "--dialog-answer", "no"});
        ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0);
        const std::string saveFile = (folder / "SaveData0.json").string();
        EXPECT_EQ(err.find("learning data saved to"), std::string::npos) << err;
        const auto announced = err.find("[Error] quillora: learning data NOT saved to " + saveFile + ": ");
        ASSERT_NE(announced, std::string::npos) << err;
        const std::string line = err.substr(announced, err.find('\n', announced) - announced);
        EXPECT_NE(line.find(saveFile), std::string::npos) << line;
        EXPECT_NE(line.find(c.cause), std::string::npos) << line;
        EXPECT_NE(line.find("the next save point tries again"), std::string::npos) << line;
        if (!c.spoil) {
            EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(saveFile))) << "the link is left as it is";
            EXPECT_FALSE(std::filesystem::exists(folder / "unmounted")) << "and never followed";
        } else {
            EXPECT_NE(err.find("[Error] QLLog-DataStorage: Problem during saving"), std::string::npos) << err;
        }
    }
}

// A newer app's save plays on in this app and is written back whole at its own version.
TEST_F(QuilloraRunnerTest, ANewerAppsSaveIsReadAndWrittenBackWithWhatThisAppDoesNotKnow) {
    std::filesystem::create_directories(root / "data");
    const auto saved = root / "data" / "SaveData0.json";
    std::ofstream(saved) << R"({"ParserVersion":99,"KidID":"0","ProgressLessonID":2,"Pets":["团团"],"LessonsData":{"lessonDatas":[)"
                            R"({"ID":1,"state":40,"stars":3},{"ID":2,"state":10}],"IsInTutorial":false}})";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                   "--stepped-clock", "--seconds", "10", "--dialog-answer", "no"}),
              0);
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("quillora: learning data of child 0: progress lesson 2"), std::string::npos) << err;
    EXPECT_NE(err.find("quillora: learning data saved to " + saved.string()), std::string::npos) << err;
    const std::string text = engine::testing::FileText(saved);
    EXPECT_TRUE(text.starts_with(R"({"ParserVersion":99,)")) << text;
    EXPECT_NE(text.find(R"({"ID":1,"state":40,"LessonFinishTime":0,"stars":3})"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(R"(,"Pets":["团团"]})")) << text;
}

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

// The hub's pinyin and poem entries lead to their selections, whose lessons are still to come;
// each one's back button, tapped twice as its two-tap rule asks, leads back to the hub.
TEST_F(QuilloraRunnerTest, TheHubsPinyinAndPoemEntriesLeadToTheirSelectionsAndBack) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(), "--stepped-clock",
                   "--seconds", "40", "--dialog-answer", "no", "--ui-click",
                   "StartButton,PinyinButton,BackButton,BackButton,PoemButton,BackButton,BackButton"}),
              0);
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("was never tapped"), std::string::npos) << err;
    ExpectInOrder(err, {"loader: FadeOutFinish (MainHub -> PinyinLessonSelect)", "loader: FadeOutFinish (PinyinLessonSelect -> MainHub)",
                        "loader: FadeOutFinish (MainHub -> PoemLessonSelect)", "loader: FadeOutFinish (PoemLessonSelect -> MainHub)"});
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

// The library's practice button on a learnt character's card runs a practice of that character:
// the mini-game scene loads both mascots (hidden until the practice jumps them in) and plays the
// practice intro (the character met on the teaching board) before the game starts.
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
                             "quillora: minigame: MiniGameScene: practice mascots: Tobrik loaded, Nubo loaded, both hidden",
                             "quillora: loader: FadeOutFinish (MainHub -> MiniGame)", "quillora: activity Intro (TriggerActivity) started",
                             "quillora: activity MeetCharacter (TriggerBehaviorActivity) finished",
                             "quillora: activity Close (TriggerActivity) finished"}) {
        at = err.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << all;
    }
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << all;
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

#ifdef QUILLORA_DEVBACKEND
// The hub as a child meets it when the app runs as scripts/run starts it, on the development
// backend: lesson 1 played from the hub (each character skipped), and the character library opened
// from its bottom button once the row has come in after the tutorial lesson; then the next day's
// launch on the same data folder, through the start button, where every bottom button shows and
// opens its module (the back button leading back to the main module in between). Nubo's feeding
// button shows only while a learning task asks for it, which a fresh child has none of.
TEST_F(QuilloraRunnerTest, AfterTheTutorialAndAtTheNextLaunchEveryBottomButtonOpensItsModule) {
    using quillora_runner_test::DevBackendProcess;
    const DevBackendProcess backend(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content", root / "devbackend");
    const auto data = root / "data";
    // "no" answers the eye-protection question of a fresh install, the "yes"es the lesson's and the
    // mascots' download dialogs.
    std::vector<std::string> first = {"--data-dir", data.string(), "--stepped-clock", "--seconds", "75", "--screen", "1280x800",
                                      "--dialog-answer", "no,yes,yes", "--scene", "MainHub", "--lesson", "1", "--ui-click",
                                      "LessonButton,StartLessonButton,CharacterLibraryButton"};
    for (const char* at : {"25", "32", "39", "46", "53"}) {
        first.push_back("--console");
        first.push_back(std::string(at) + ":Lesson.Skip force");
    }
    std::string err;
    std::string all = RunOnDevBackend(backend, first, err);
    ExpectInOrder(err, {"quillora: connection state settled: AllServicesOnline", "quillora: lesson 1 ended (lesson done); to the hub",
                        "quillora: hub: Main opened at ", "quillora: hub: Main closed at ", "quillora: hub: CharacterLibrary opened at "});
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << all;

    engine::StaticState::ResetAll();  // a new process
    all = RunOnDevBackend(backend,
                          {"--data-dir", data.string(), "--stepped-clock", "--seconds", "60", "--screen", "1280x800", "--ui-click",
                           "StartButton,CharacterLibraryButton,CharacterLibrary(Clone)/CloseButton,GradeReadButton,BackButton,"
                           "MiniGameButton,BackButton,OcrButton,BackButton"},
                          err);
    ExpectInOrder(err, {"quillora: learning data of child 0: progress lesson 2", "quillora: start scene: GoToMainHubScene",
                        "quillora: hub: Main opened at ", "quillora: hub: CharacterLibrary opened at ", "quillora: hub: Main opened at ",
                        "quillora: hub: GradeRead opened at ", "quillora: hub: Main opened at ", "quillora: hub: MiniGame opened at ",
                        "quillora: hub: Main opened at ", "quillora: hub: Ocr opened at ", "quillora: hub: Main opened at "});
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << all;
}
#endif

// The hub carries the app's command loader, so a tester's console line opens the read-aloud test window there.
TEST_F(QuilloraRunnerTest, TheReadCharacterCommandsAreOnTheHubsConsole) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--stepped-clock", "--seconds", "16", "--dialog-answer", "no", "--scene", "MainHub", "--console",
                          "14:OpenReadCharacterTestUI"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(err.find("quillora: ReadCharacterTestUI opened"), std::string::npos) << err;
}

}  // namespace

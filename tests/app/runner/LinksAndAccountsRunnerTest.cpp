/*
 * Each test passes command-line arguments to Run, which drives the app inside the test process,
 * then judges the run by its exit code and by the text captured from stdout and stderr, and in one
 * case by a saved file. Tests that need a backend start an HTTP server on loopback first, write
 * its address into a settings file and hand that file to the run. Captures open just before Run
 * and are taken right after it. Runs share the process's static state, so the helper that repeats
 * runs within one test resets it before each.
 */
#include "RunnerFixture.h"

#include "AccountBackend.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// Two things are checked: the link goes through the whole path from the arguments to the access
// point's lookup, and nothing of it stays in the saved preferences, where a later start could find
// it again.
TEST_F(QuilloraRunnerTest, ADeepLinkLeftBeforeStartReachesTheDeepLinkerOnce) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The link's scheme is com.tobrik.other, so the access point is looked up and found while the
    // link itself is turned down. Three frames are enough for all of this.
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                          (root / "data").string(), "--frames", "3", "--deep-link", "tbappcontentsharing",
                          "--deep-link-url", "com.tobrik.other://TBAppContentSharing?action=Request"});
    ::testing::internal::GetCapturedStdout();
    // GoogleTest allows one open capture per stream, so stdout is taken as well even where its
    // text isn't used; left open, the next CaptureStdout would abort the test program.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    for (const char* line : {"Has access point data: True || tbappcontentsharing",
                             "Ignored a content-sharing link: the link is not addressed to this app.",
                             "Found AccessPoint implementation for parameter tbappcontentsharing"}) {
        EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
    }
    const std::string saved = engine::testing::FileText(root / "data" / "PlayerPrefs.json");
    // One search covers both keys, because it looks for the text they have in common rather than
    // for a complete key.
    EXPECT_EQ(saved.find("TBDeepLinkerAccessPoint"), std::string::npos) << "both keys are gone: " << saved;

    ::testing::internal::CaptureStderr();
    // A --deep-link-url without --deep-link makes Run return non-zero. The capture around the call
    // keeps what it writes to stderr out of the test's own output.
    EXPECT_NE(Run({"--deep-link-url", "x://y", "--frames", "1"}), 0) << "a link needs its access point";
    ::testing::internal::GetCapturedStderr();
}

// Only the privacy address is served here. Its answer names the region China, which brings up the
// two panels that the clicks then agree to in turn.
TEST_F(QuilloraRunnerTest, UiClicksWalkThePrivacyPopupOfARegionThatAsksForTheAgreement) {
    engine::testing::LoopbackServer privacy;
    privacy.server().Get("/gms/privacy/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"code":0,"msg":"ok","data":{"version":2,"region":"China"}})", "application/json");
    });
    privacy.Start();
    const auto settings = root / "settings.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, and the
    // file is complete before Run reads it. Giving the stream a name would leave the text in its
    // buffer until the test ends.
    std::ofstream(settings) << R"({"TBPrivacyPolicyUrls":{"ProductionUrl":")" << privacy.Url("") << R"("}})";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--stepped-clock", "--seconds", "20", "--settings", settings.string(),
                          "--ui-click", "FirstStepPanel/AgreeButton,AgeGuardPanel/AgreeButton"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    // Stdout shows that the clicks landed on the two buttons, and the log on stderr shows that
    // they had their effect. A click alone would not prove that the agreement was accepted.
    EXPECT_NE(out.find("/FirstStepPanel/AgreeButton"), std::string::npos) << out;
    EXPECT_NE(out.find("/AgeGuardPanel/AgreeButton"), std::string::npos) << out;
    EXPECT_NE(err.find("Legal Checked status = Accepted"), std::string::npos) << err;
}

// The addresses a run opened are printed at its end with their secrets masked, as in any log.
TEST_F(QuilloraRunnerTest, OpenedAddressesArePrintedWithTheirSecretsMasked) {
    // The handler has to be added before Run, since the startup steps are raised during it. It
    // acts on the one step LoadLocalData, so each address is opened in the middle of a real start
    // and once per time that step is raised.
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
        // The newline is part of the expected text, so the line must end right where the masked
        // address ends. Anything printed after the mask, such as the rest of a secret, would make
        // the search fail.
        EXPECT_NE(out.find("quillora: opened " + std::string(c.masked) + "\n"), std::string::npos) << out;
        // Both streams are searched as one text, because a secret must not show up in the log
        // either, not just in the closing list.
        EXPECT_EQ((out + err).find(c.secret), std::string::npos);
    }
}

// Replaces each occurrence of from in a copy of the text and returns it; without a match the text
// comes back as it was. from must not be empty, since an empty pattern is found at every position
// and the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

// The development backend's answers on loopback, as tools/devbackend gives them: the
// configuration, the privacy data of a region that asks for no agreement, the account service
// (with the test account), the test account's game data and the invite-a-friend page.
class LoopbackBackend {
public:
    // Reads the pages, registers the routes, mounts the two services and starts the server last.
    // The route handlers capture this, so the object must stay where it was built. A test account
    // or account store that can't be opened throws, which fails the test before any run begins.
    explicit LoopbackBackend(const std::filesystem::path& store) {
        const std::filesystem::path backend = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Backend";
        config = engine::testing::FileText(backend / "config.json");
        privacy = Replaced(engine::testing::FileText(backend / "privacy.json"), "{{privacyRegion}}", "Global");
        referralPage = engine::testing::FileText(backend / "pages" / "webview-referral.html");
        server.server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            // The server's address is filled in for each request rather than in the constructor,
            // because a handler runs only once the server has been started and its address can be
            // asked for.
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
        // Load reports a failure through an empty result and the error text. The check has to come
        // before the account is dereferenced for the two services below.
        if (!account) throw std::runtime_error(error);
        gameData = std::make_unique<devbackend::GameDataBackend>(*account, store);
        gameData->Mount(server.server());
        accounts = devbackend::AccountBackend::Open(store, &*account, [](const std::string&) {}, error);
        if (!accounts) throw std::runtime_error(error);
        accounts->Mount(server.server(), true);
        // Starting comes after the last route is mounted, so no request can arrive at a half-built
        // backend.
        server.Start();
    }

    // Public so that tests can build addresses with server.Url for their settings and for the log
    // lines they expect.
    engine::testing::LoopbackServer server;

private:
    // Kept as templates: config and privacy still hold {{self}} when stored, while the privacy
    // region was already filled in by the constructor.
    std::string config, privacy, referralPage;
    // The two services are created in the constructor's body, after the account has loaded, and
    // owned here so that they last as long as the object whose server carries their routes.
    std::unique_ptr<devbackend::GameDataBackend> gameData;
    std::unique_ptr<devbackend::AccountBackend> accounts;
};

// A signed-in start against the development backend's answers on loopback: the test account logs
// in through the account module once the configuration has come and before the connection state
// settles, the services read its app data, one launch sync runs (the start scene's request joins
// the game manager's) and the start checks wait for it.
TEST_F(QuilloraRunnerTest, ASignedInStartSyncsOnceBeforeTheStartChecksAndReadsTheBackendsAppData) {
    LoopbackBackend backend(root / "store");
    // The first address is the one the configuration is asked from, the second the base for the
    // other services. Both need the started server, so the backend is built first.
    const std::filesystem::path settings = WriteBackendSettings(backend.server.Url("/?"), backend.server.Url(""));

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run({"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                          "--seconds", "20", "--settings", settings.string(), "--test-user", "--ui-click", "StartButton",
                          "--quit-at-scene", "LessonSelect"});
    ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    // Marks where the last step was found; each search begins there, so a step that is logged only
    // before its predecessor counts as missing.
    size_t at = 0;
    for (const char* step : {"test user: logging the test account in with its token",
                             "RaiseOnRequestDone : LoginWithToken - 0",
                             "test user: account dev-account-0001 is signed in with 2 children; the active child is 1001",
                             "connection state settled: AllServicesOnline", "game manager: InitializeServices",
                             "game manager: LoadLocalData",
                             "custom game data: gift center http://127.0.0.1",
                             "game manager: SyncDataForGameLaunch",
                             "start scene: GameManagerInitialized", "progress sync of child 1001 done",
                             "start scene: CheckForUpdates", "start scene: GoToMainHubScene",
                             "loader: FadeOutFinish (StartScene -> MainHub)"}) {
        const auto found = err.find(step, at);
        // ASSERT rather than EXPECT: a missing step would leave npos in at, and each later search
        // would then fail as well and bury the first cause.
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << err;
        at = found;
    }
    EXPECT_NE(err.find("A/B bucket "), std::string::npos);
    EXPECT_NE(err.find("NewTutorialTest=A"), std::string::npos) << "the sample's override decides the group";
    const auto done = err.find("progress sync of child 1001 done");
    // The loop above has already proved that done is a real position, so done + 1 begins just
    // inside the first match and finds only a second one.
    EXPECT_EQ(err.find("progress sync of child 1001 done", done + 1), std::string::npos) << "one launch sync, finished once";
}

// Stepped runs against the loopback backend; the invite-a-friend page is the backend's own.
class BackendRunTest : public QuilloraRunnerTest {
protected:
    struct Output {
        int code = 0;
        std::string out, err;
    };
    // Runs the app once against the shared backend and returns its exit code and both streams. The
    // name picks the data folder, so it must differ between the runs of a test, or one run starts
    // with what another saved. The given arguments follow the common ones.
    Output RunWithBackend(const std::string& name, std::vector<std::string> args) {
        // The third argument is a JSON fragment, not a document: its trailing comma lets other
        // members follow it in the settings object. It points the invite-a-friend page at the
        // loopback server.
        const std::string settings = WriteBackendSettings(
            backend->server.Url("/?"), backend->server.Url(""),
            R"("QLReferralSettings":{"defaultReferralUrl":")" + backend->server.Url("/webview/referral") + R"("},)");
        std::vector<std::string> all = {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir",
                                        (root / ("data-" + name)).string(), "--settings", settings, "--stepped-clock"};
        all.insert(all.end(), args.begin(), args.end());
        // A test may call this helper several times in one process, so static state left by the
        // previous run is cleared before the app starts again.
        engine::StaticState::ResetAll();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        Output output;
        output.code = Run(all);
        // Both captures are closed before returning, whatever the exit code, so the next call can
        // open them again.
        output.out = ::testing::internal::GetCapturedStdout();
        output.err = ::testing::internal::GetCapturedStderr();
        return output;
    }

    // Made once the fixture's folder exists, so its store is kept there.
    void SetUp() override {
        QuilloraRunnerTest::SetUp();
        backend = std::make_unique<LoopbackBackend>(root / "store");
    }
    void TearDown() override {
        // The backend's store lies under the fixture's folder, so the backend goes first and the
        // base class tears down its own part afterwards, the reverse of SetUp.
        backend.reset();
        QuilloraRunnerTest::TearDown();
    }

    // One backend serves all runs of a test. Its store therefore carries over from run to run,
    // while each run has its own data folder.
    std::unique_ptr<LoopbackBackend> backend;
};

// A grown-up reaches the parents' center (from the start scene and from the hub) and the
// invite-a-friend page only past the gate; a child giving the gate up reaches neither.
TEST_F(BackendRunTest, TheParentsCenterAndTheInvitePageOpenOnlyPastTheParentalGate) {
    // clicks and answer are comma-separated lists passed on as they are. inOrder must appear in
    // the given order, and never is text that must not appear; empty means that there is nothing
    // to forbid.
    struct Case {
        std::string name, clicks, answer;
        std::vector<std::string> inOrder;  // in the log (stderr)
        std::string never;
    };
    // Built inside the test because the invite page's expected address includes the running
    // server's. The refused cases repeat the clicks of a passing case and change only the last
    // answer from parent to child, so the gate alone accounts for the difference.
    const std::vector<Case> cases = {
        {"center from the start scene", "MyCenterButton,FullScreenOverlay/CloseButton,StartButton", "parent",
         {"TBMyCenter: My center opened.", "TBMyCenter: My center closed.", "loader: FadeOutFinish (StartScene -> MainHub)"},
         ""},
        {"center from the hub", "StartButton,MyCenterButton", "no,parent",
         {"loader: FadeOutFinish (StartScene -> MainHub)", "TBMyCenter: My center opened."}, ""},
        {"center refused", "StartButton,MyCenterButton", "no,child", {"loader: FadeOutFinish (StartScene -> MainHub)"},
         "My center opened."},
        {"invite page", "StartButton,ReferralButton", "no,parent",
         {"LogEvent QLParentsLockClose { AccessPoint : UIReferralButton", "Result : Passed",
          "OnPageStarted - url: " + backend->server.Url("/webview/referral?isWeChatInstalled=True&accountType=0&h5_from=referral_hub_tap_button")},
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
        // The last answer in the list is the gate's. "no,parent" ends with "parent" and expects
        // the first line; "no,child" expects the second. Without this check a refused case could
        // pass simply because the gate never came up.
        EXPECT_NE(run.out.find(c.answer.ends_with("parent") ? "answering the parental gate as a parent"
                                                    : "answering the parental gate with child"),
                  std::string::npos)
            << run.out;
        ExpectInOrder(run.err, c.inOrder);
        // An empty string is found at position 0 of any text, so searching for an empty never
        // would fail each case that forbids nothing.
        if (!c.never.empty()) {
            EXPECT_EQ(run.err.find(c.never), std::string::npos) << run.err;
        }
    }
}

// A logout of the signed-in test account while the parents' center is open: the logout message,
// then the center closes and the loader brings the start scene back.
TEST_F(BackendRunTest, ALogoutFromTheParentsCenterReturnsToTheStartSceneThroughTheLoader) {
    // The logout comes at 30 s, when the clicks have had time to open the center, and the 45 s
    // limit leaves 15 s for the popup, the closing and the way back. The last answer, "yes", is
    // for the logout popup.
    const Output run = RunWithBackend("logout", {"--seconds", "45", "--test-user", "--ui-click", "StartButton,MyCenterButton",
                                                 "--dialog-answer", "no,parent,yes", "--console", "30:TBAccount.LogOut"});
    EXPECT_EQ(run.code, 0);
    ExpectInOrder(run.out, {"answering the parental gate as a parent", "console: TBAccount.LogOut", "answering popup "});
    // The messages follow the round trip: into the hub, into the center, the logout popup, then
    // out again. Checking all three loader phases shows that the return to the start scene was
    // completed and not merely begun.
    ExpectInOrder(run.err, {"test user: account dev-account-0001 is signed in", "loader: FadeOutFinish (StartScene -> MainHub)",
                            "TBMyCenter: My center opened.", "Showing popup", "账号已退出", "TBMyCenter: My center closed.",
                            "loader: FadeInStart (MainHub -> StartScene)", "loader: FadeInFinish (MainHub -> StartScene)",
                            "loader: FadeOutFinish (MainHub -> StartScene)"});
}

// The reminders that lead to a login hand the gate to the grown-up: the answer "parent" waits for
// the gate, and the login reminder answers once the gate is passed.
TEST_F(BackendRunTest, TheRemindersLeaveTheParentalGateToItsAnswer) {
    // popup is the console command that brings the reminder up. out lists the runner's own lines
    // about its answers, err the app's log; each list is checked in order within its own stream.
    struct Case {
        std::string name, popup, answers;
        std::vector<std::string> out, err;
    };
    const std::vector<Case> cases = {
        {"login reminder", "UserGuide.ShowLoginReminderPopup", "no,yes,parent",
         {"answering LoginReminderPopup with yes", "answering the parental gate as a parent"},
         // Past the gate the account screens open on the phone login, which waits for the parent.
         {"LogEvent QLParentsLockClose { AccessPoint : UserGuideRegister", "TBAccountPanel: opens TBAccountUIPanelMobileAuthentication"}},
        {"binding reminder", "UserGuide.ShowBindWeChatReminderPopup", "no,yes,parent",
         {"answering BindWeChatReminderPopup with yes", "answering the parental gate as a parent"},
         {"LogEvent QLParentsLockClose { AccessPoint : WeChatForLearningReport , LockType : ", "Result : Passed",
          "LogEvent JumpToBinding { From : BindingReminder_Report"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Each --console value is a time and a command joined by a colon, and the option may be
        // repeated. Test mode is switched at 0.5 s, and the reminder is asked for at 12 s, after
        // the start button was given time to lead into the hub.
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
    // With "yes" left out, "parent" is next in line when the reminder shows. Both streams are
    // searched, so neither the runner may claim to have answered the popup nor the app log an
    // answer to it.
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
        // At real-time pace this delay uses about 2.5 of the stall timer's 8 s. Frames stepped as
        // fast as they can be computed could pass 8 s of game time during the same sleep.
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
    // This address comes from the configuration served above, so the line shows that the late
    // answer was used, which the missing timeout message alone would not.
    EXPECT_NE(err.find("custom game data: gift center http://127.0.0.1"), std::string::npos)
        << "the backend's answer reached the app\n" << err;
    // A time above zero shows that the run got to MainHub, the scene named by --quit-at-scene.
    EXPECT_GT(TB::QL::LoaderAnnouncer::ReachedQuitSceneAt(), 0.0) << err;
}

// A backend that trickles its answers a byte at a time never lets a request stall; the deadline,
// shortened for the run, ends each request instead, and the start goes on offline into the hub.
TEST_F(QuilloraRunnerTest, ATricklingBackendIsCutAtTheDeadlineAndTheStartGoesOnOffline) {
    engine::testing::LoopbackServer server;
    // Announces a body of 1 << 20 bytes (1,048,576) but hands out a single byte per call, so the
    // answer is never complete while bytes keep coming. At 50 ms a byte, a client with a 1 s
    // deadline has seen about 20 bytes when it gives up.
    const auto trickle = [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(1 << 20, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
            // Returning false ends the transfer. At 200 bytes of 50 ms each that is the 10 s
            // bound, which keeps a handler from holding up the server's shutdown for the full
            // length.
            if (offset >= 200) return false;  // 10 s at most, should the client never hang up
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // An opening brace followed by spaces is a valid beginning of a JSON object that never
            // ends, so what arrives is unfinished rather than malformed.
            return sink.write(offset == 0 ? "{" : " ", 1);
        });
    };
    server.server().Get("/", trickle);
    // The privacy request trickles too, so the start can't get past either of the two requests by
    // a quick answer.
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
    // The error has to name the configuration address, which ties the timeout to the trickling
    // request. The next two checks follow its effect: the connection settles as offline and the
    // hub is still reached.
    EXPECT_NE(err.find("ErrorInfo: Request timeout | Url: " + server.Url("/?")), std::string::npos) << err;
    EXPECT_NE(err.find("connection state settled: Offline"), std::string::npos) << err;
    EXPECT_GT(TB::QL::LoaderAnnouncer::ReachedQuitSceneAt(), 0.0) << err;

    ::testing::internal::CaptureStderr();
    // Zero is refused as a value, so it can't serve as a way to switch the deadline off. The run
    // needs no server, as it is expected to fail on its arguments.
    EXPECT_NE(Run({"--request-timeout", "0", "--frames", "1"}), 0) << "every request keeps a deadline";
    ::testing::internal::GetCapturedStderr();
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
    // The size counts decoded bytes, not characters: the two Chinese characters take 3 bytes each
    // in UTF-8, which makes 6, and the 8 Base64 characters of content decode to the same 6. The
    // name's 6 characters, without their two padding signs, give the 4 bytes of "note".
    EXPECT_NE(err.find("quillora: content-sharing request: SendText from com.tobrik.other, content name 'note', 6 bytes "
                       "of content"),
              std::string::npos)
        << err;
}

}  // namespace

#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/SceneName.h"
#include "app/runner/AutoTestRun.h"
#include "app/runner/FrameMark.h"
#include "app/runner/FrameOutput.h"
#include "app/runner/FrameStats.h"
#include "app/runner/ScreenOption.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

// The process entry of the app: reads the command line, starts the engine on the content and
// data folders, loads the first scene and runs frames until a limit, a quit request or a signal.
class QuilloraRunner {
public:
    // The command line, read and checked; the README lists the flags.
    struct Options {
        std::filesystem::path contentPath;     // absolute; holds Resources/
        std::filesystem::path dataPath;        // --data-dir, or the user's data folder
        bool freshDataDir = false;             // a new folder made at Run instead of dataPath
        int frames = -1;                       // -1: no limit
        double seconds = -1;                   // -1: no limit
        std::optional<engine::LogType> logLevel = engine::LogType::Log;  // none: nothing printed
        std::string settings;
        engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
        engine::SystemLanguage systemLanguage = engine::SystemLanguage::ChineseSimplified;
        std::string audioOut;
        std::optional<ScreenOption> screen;
        std::optional<engine::ScreenOrientation> orientation;
        std::vector<std::string> dialogAnswers;
        std::vector<std::string> uiClicks;
        std::vector<std::string> typedTexts;   // --type TEXT: typed into the next focused text fields in turn
        std::vector<std::string> consoleLines;
        std::vector<std::string> uiDumps;      // frame numbers or "end"
        std::vector<std::string> layoutChecks; // frame numbers or "end"
        std::optional<Common::SceneName> scene;
        std::optional<int> lesson;             // --lesson: run this lesson's sector in the lesson scene
        std::string lessonTester;              // --lesson-tester: try this teaching module with --lesson's lesson
        std::string autoTest;                  // --auto-test FIRST-LAST: the content auto-tester plays these lessons
        float autoTestSpeed = 1;               // --auto-test-speed: the run's time scale
        AutoTestRun::Modes autoTestModes;      // --auto-test-mode, -unlock, -skip, -skip-other, -no-microphone, -timeout, -stall
        std::string autoTestMiniGame;          // --auto-test-minigame: the auto-handlers play these mini-games
        std::string deepLink;
        std::string deepLinkUrl;
        std::string touchScriptPath;
        bool touchesByMouse = false;           // --touches-by-mouse: the script plays as the window's mouse
        std::string microphoneFile;            // --microphone: a WAV the microphone hears
        bool recordingsMp3 = false;            // --recordings-mp3: keep each speech recording as an MP3
        std::string cameraImage;               // --camera-image: the picture every camera sees
        std::string galleryFolder;             // --gallery-folder: where the gallery picks pictures
        std::string edition;                   // --edition cards: the cards edition's start scene and hub
        std::vector<FrameOutput::Shot> screenshots;
        std::optional<FrameMark::Mark> frameMark;  // --frame-mark FRAME:FD
        bool frameStats = false;               // --frame-stats: every frame drawn, its costs printed per scene at the end
        bool window = false;
        bool steppedClock = false;
        std::string quitAtScene;
        std::optional<int> clockSecondsOfDay;
        std::optional<int> requestTimeout;     // seconds; none: the web requests' default
        std::optional<std::uint32_t> seed;     // --seed: the random numbers' seed; none: from the clock
        bool testUser = false;
        bool introVideo = false;               // --intro-video: the start module plays its video intro
        std::string accountLogin;              // --account-login PHONE: a phone sign-in from code to logout
        std::vector<std::string> accountJourneys;  // --account-journey NAME[:VALUE]: account journeys played in turn
        std::string remoteContent;             // the content server's address; empty: none
        bool validateContent = false;          // check the content folder and exit
        // Not from the command line: a test that runs the app in its own process looks at each
        // frame here, after it has run (and been drawn, when it was).
        std::function<void()> afterFrame;
    };

    // What reading the command line gave: the options, or the exit code to stop with and what
    // to print (the help on `output`, the reason on `error`). With --check-options a command line
    // that parses gives no options, exit code 0 and nothing to print.
    struct ParsedOptions {
        std::optional<Options> options;
        int exitCode = 0;
        std::string output;
        std::string error;
    };

    // Reads and checks the command line; touches no file but to check that the content folder
    // holds Resources/ and that files named by options exist.
    static ParsedOptions ParseOptions(int argc, const char* const* argv);

    // Runs the app with the options. Answers the process exit code: 0 after a clean run (or the
    // code of the app's quit request), non-zero (with a message on stderr) for an unusable data
    // folder, touch script, sound file or test account, or a window without a display.
    static int Run(const Options& options);

    // ParseOptions, then Run; a command line that does not parse prints its message and answers
    // its exit code.
    static int Main(int argc, const char* const* argv);

    // What the last run with --frame-stats printed, per scene (benchmarks read it); empty before.
    static const std::vector<FrameStats::SceneFigures>& LastFrameStats();
    // Its frames over 33 ms, with the log line before each.
    static const std::vector<FrameStats::SlowFrame>& LastSlowFrames();
    // How its frames were drawn: whole, in part or unchanged.
    static const FrameOutput::DrawFigures& LastDrawFigures();
};

}  // namespace TB::QL

/*
 * Turns the command line into an Options value and runs the app once with it. Main calls
 * ParseOptions, which either fills the options or leaves them empty with texts and an exit code,
 * and then Run. Run first does the checks that can refuse the run, then sets process-wide state,
 * builds the runtime with its announcers and scripted helpers, loops over frames, and finally
 * reports, saves and restores what it changed. A signal handler talks to the loop through one
 * atomic, and figures for callers outlive the run in function-local statics.
 */
#include "app/runner/QuilloraRunner.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/AppRegistry.h"
#include "app/runner/DeepLinkOption.h"
#include "app/runner/MicrophoneOption.h"
#include "app/runner/FrameMark.h"
#include "app/runner/FrameOutput.h"
#include "app/runner/FrameStats.h"
#include "app/runner/HeadlessDialogAnswerer.h"
#include "app/runner/HubAnnouncer.h"
#include "app/runner/MiniGameAnnouncer.h"
#include "app/runner/LoaderAnnouncer.h"
#include "app/runner/HeadlessUiClicker.h"
#include "app/runner/TypeOption.h"
#include "app/runner/ClockOption.h"
#include "app/runner/ContentCheck.h"
#include "app/runner/ConsoleSchedule.h"
#include "app/runner/LimitsAnnouncer.h"
#include "app/runner/RemoteContentAnnouncer.h"
#include "app/runner/IntroVideoOption.h"
#include "app/cards/CardsScenes.h"
#include "app/runner/PhotoOption.h"
#include "app/runner/RunAnnouncer.h"
#include "app/runner/LessonRun.h"
#include "app/runner/AutoTestRun.h"
#include "app/runner/AutoTestMiniGames.h"
#include "app/runner/LessonTesterRun.h"
#include "app/runner/SceneRequest.h"
#include "app/runner/ScreenOption.h"
#include "app/runner/AccountJourneyRun.h"
#include "app/runner/AccountLoginRun.h"
#include "app/runner/TestUserSignIn.h"
#include "app/runner/LayoutCheck.h"
#include "app/runner/UiDumpSchedule.h"
#include "app/core/QLLogger.h"
#include "app/core/SceneName.h"
#include "app/shell/Loader.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "engine/audio/AudioClip.h"
#include "engine/addressables/Addressables.h"
#include "engine/net/WebRequest.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavFileWriter.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/SecretMask.h"
#include "app/core/BackgroundFileWrites.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/input/TouchScript.h"
#include "engine/input/TouchScriptPlayer.h"
#include "engine/threading/WorkerPool.h"

namespace TB::QL {
namespace {

// Zero means no signal has come. Run resets it at the start, the handler stores the signal's
// number, and the loop's shouldStop polls it. After the loop it also decides the reason that is
// printed.
std::atomic<int> stopSignal{0};

// This and the two functions below keep a run's figures after Run has returned, for the Last...
// accessors. Run empties them at its start and fills them only under the frame statistics option,
// so after a run without it they are empty and never show an earlier run's figures.
std::vector<FrameStats::SlowFrame>& KeptSlowFrames() {
    static std::vector<FrameStats::SlowFrame> kept;
    return kept;
}
std::vector<FrameStats::SceneFigures>& KeptFrameStats() {
    static std::vector<FrameStats::SceneFigures> kept;
    return kept;
}
FrameOutput::DrawFigures& KeptDrawFigures() {
    static FrameOutput::DrawFigures kept;
    return kept;
}

// Does nothing but store the number, because a signal can interrupt the program in the middle of
// an allocation or a print. All the real work of stopping happens in Run once the loop has seen
// the value.
extern "C" void HandleStopSignal(int signal) { stopSignal.store(signal); }

// Takes the first base folder it can get: with XDG_DATA_HOME=/srv/data the result is
// /srv/data/Quillora, and with only HOME=/home/kid it is /home/kid/.local/share/Quillora. A
// variable that is set but empty counts as unset, since it would otherwise give a relative path.
// Nothing is created here; Run makes the folder.
std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "Quillora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Quillora";
    return std::filesystem::current_path() / "quillora-data";
}

// A new, empty folder "quillora-data-XXXXXX" in the temporary folder; empty, with the reason, when
// none can be made.
std::filesystem::path MakeFreshFolder(std::string& error) {
    // The error_code overload reports a missing temporary folder as a value instead of throwing,
    // so the caller can print the reason and return.
    std::error_code fsError;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(fsError);
    if (fsError) {
        error = fsError.message();
        return {};
    }
    // mkdtemp replaces the six X characters in this very buffer, so it has to be a writable
    // string, and after the call the same string holds the real folder name that is returned.
    std::string pattern = (temporary / "quillora-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = std::strerror(errno);
        return {};
    }
    return pattern;
}

// The app's own name and version; the engine below knows none.
engine::AppIdentity QuilloraIdentity() {
    return {.productName = "Quillora", .companyName = "Tobrik", .identifier = "com.tobrik.quillora", .version = "1.0.0"};
}

// The keys are the accepted --log-level words except "none", which ParseOptions turns into an
// empty option before it looks here. A new word has to be added both here and in that option's
// check, because at() throws for a missing key.
const std::map<std::string, engine::LogType> LogLevels = {
    {"log", engine::LogType::Log},         {"info", engine::LogType::Log},
    {"warning", engine::LogType::Warning}, {"error", engine::LogType::Error},
};

// A whole number from `min` to `max`; a refusal names the range in plain figures.
CLI::Validator WholeNumber(int min, int max = std::numeric_limits<int>::max()) {
    // The text is built once and copied into the lambda with both bounds, since the validator is
    // used long after this function has returned.
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, range](std::string& value) {
            int parsed = 0;
            const char* end = value.data() + value.size();
            const auto result = std::from_chars(value.data(), end, parsed);
            // An empty string tells CLI11 that the value is accepted. from_chars stops at the
            // first character it can't use, so the end must be compared too: "12x" parses as 12
            // but stops at the x and is refused. " 5" and "+5" fail at once, and a number too
            // large for an int comes back as an error and not as a wrapped value.
            if (result.ec == std::errc() && result.ptr == end && parsed >= min && parsed <= max) return std::string();
            return "'" + value + "' is not a whole number from " + range;
        },
        range);
}

// Seconds: a finite number, 0 or more.
CLI::Validator Seconds() {
    return CLI::Validator(
        [](std::string& value) {
            double parsed = 0.0;
            const char* end = value.data() + value.size();
            const auto result = std::from_chars(value.data(), end, parsed);
            // from_chars also reads "inf" and "nan". Infinity passes the test for 0 or more and is
            // caught only by isfinite, while nan already fails the comparison. "2.5" and "1e3" are
            // accepted, "2,5" is not, because parsing stops at the comma.
            if (result.ec == std::errc() && result.ptr == end && parsed >= 0.0 && std::isfinite(parsed)) return std::string();
            return "'" + value + "' is not a number of seconds, 0 or more (such as 12 or 2.5)";
        },
        "0 or more");
}

// The keys must match the words that --platform accepts, because the lookup after parsing uses
// at(), which throws for a name that isn't here.
const std::map<std::string, engine::RuntimePlatform> Platforms = {
    {"linux", engine::RuntimePlatform::LinuxPlayer},
    {"android", engine::RuntimePlatform::Android},
    {"ios", engine::RuntimePlatform::IPhonePlayer},
    {"editor", engine::RuntimePlatform::LinuxEditor},
};

// The device languages by their names ("English", "ChineseSimplified"), as the engine names them.
std::map<std::string, engine::SystemLanguage> SystemLanguages() {
    std::map<std::string, engine::SystemLanguage> languages;
    // Walks the enum by number, so it relies on Hindi being the highest value; a language numbered
    // after it would be missing from the option. If two values have the same name, emplace keeps
    // the first one.
    for (int value = 0; value <= static_cast<int>(engine::SystemLanguage::Hindi); ++value) {
        const auto language = static_cast<engine::SystemLanguage>(value);
        languages.emplace(engine::ToString(language), language);
    }
    return languages;
}

// What the command line asked for and the run never came to: buttons never tapped, a scene
// never reached. Said on stderr, as a screenshot past the last frame is; the exit code stays.
void ReportUnmetSteps(const HeadlessUiClicker* clicker, const std::string& quitAtScene) {
    // A null clicker means no taps were asked for. The names left are those the clicker has not
    // used up, so this has to run while the clicker still exists.
    if (clicker) {
        for (const auto& name : clicker->NamesLeft())
            std::fprintf(stderr, "quillora: --ui-click %s was never tapped: no such button was on screen, interactable and "
                                 "uncovered, before the run ended\n",
                         name.c_str());
    }
    // The time is negative until the scene is reached. The LoaderAnnouncer constructor resets it,
    // so a scene reached in an earlier run of the same process does not count here.
    if (!quitAtScene.empty() && LoaderAnnouncer::ReachedQuitSceneAt() < 0.0)
        std::fprintf(stderr, "quillora: --quit-at-scene %s was never reached: the scene loader did not bring it in before "
                             "the run ended\n",
                     quitAtScene.c_str());
}

}  // namespace

// Binds each option to a local variable, lets CLI11 parse and check them, and copies them into
// Options only when everything has passed. A caller must test whether options is set before it
// uses it: it stays empty after an error, after --help and after a successful --check-options.
// Nothing is written to disk here.
QuilloraRunner::ParsedOptions QuilloraRunner::ParseOptions(int argc, const char* const* argv) {
    CLI::App cli{"Quillora: learn to recognise, read and write Chinese characters", "quillora"};
    std::string content = "content";
    std::string dataDir;
    // The option's check refuses negative numbers, so -1 can only mean that no limit was given;
    // the same holds for the seconds below.
    int frames = -1;
    double seconds = -1;
    std::string logLevel = "log";
    std::string platform = "linux";
    std::string settings;
    std::string audioOut;
    std::string screen;
    std::string orientation;
    std::vector<std::string> dialogAnswers;
    std::vector<std::string> uiDumps;
    std::vector<std::string> layoutChecks;
    std::string scene;
    std::string deepLink;
    std::string deepLinkUrl;
    std::vector<std::string> screenshots;
    bool window = false;
    bool headless = false;
    std::vector<std::string> uiClicks;
    std::vector<std::string> consoleLines;
    std::string touchScriptPath;
    std::string microphoneFile;
    bool recordingsMp3 = false;
    std::string cameraImage;
    std::string galleryFolder;
    cli.add_option("--content", content, "the content folder (holds Resources/)");
    // The handle is kept so that --fresh-data-dir can exclude this option; together they would
    // name two different data folders.
    auto* dataDirOption =
        cli.add_option("--data-dir", dataDir, "the persistent data folder (default: the user's data folder)");
    bool freshDataDir = false;
    cli.add_flag("--fresh-data-dir", freshDataDir,
                 "run on a new, empty data folder made for this run in the temporary folder (named on the start "
                 "line and kept afterwards), so no earlier run's saves or preferences reach it")
        ->excludes(dataDirOption);
    cli.add_option("--frames", frames, "stop after this many frames")->check(WholeNumber(0));
    cli.add_option("--seconds", seconds, "stop after this many seconds")->check(Seconds());
    cli.add_option("--log-level", logLevel, "what is printed: log, warning, error or none")
        ->check(CLI::IsMember({"log", "info", "warning", "error", "none"}));
    cli.add_option("--settings", settings,
                   "a local settings file (JSON) that overlays the build's runtime data; kept outside the repository")
        ->check(CLI::ExistingFile);
    cli.add_option("--platform", platform, "the platform the app believes it runs on")
        ->check(CLI::IsMember({"linux", "android", "ios", "editor"}));
    // The app's children have Chinese devices: the framework's screens speak Chinese unless asked.
    std::string systemLanguage = engine::ToString(engine::SystemLanguage::ChineseSimplified);
    // The accepted names, the default above and the lookup after parsing all come from the same
    // ToString, so a name that passes the check is found again in the map.
    std::vector<std::string> languageNames;
    for (const auto& [name, language] : SystemLanguages()) languageNames.push_back(name);
    cli.add_option("--system-language", systemLanguage,
                   "the device's language, which the framework's screens follow (default ChineseSimplified; English for an "
                   "English device)")
        ->check(CLI::IsMember(languageNames));
    cli.add_option("--audio-out", audioOut,
                   "write the sound the run mixed (48 kHz stereo, 16-bit) to this WAV file, to listen to afterwards");
    cli.add_option("--screen", screen, "the screen: WIDTHxHEIGHT pixels, optionally @DPI (default 1920x1080@320)")
        ->check([](const std::string& value) {
            // Parsed here only for the verdict and the error text; the result is dropped. The
            // accepted string is parsed a second time when Options is filled. The screenshot,
            // frame mark, clock, unlock and skip options work the same way, so check and use share
            // one parser and can't disagree.
            ScreenOption parsed;
            std::string error;
            return ScreenOption::TryParse(value, parsed, error) ? std::string() : error;
        });
    cli.add_option("--orientation", orientation, "the orientation the device starts in")
        ->check(CLI::IsMember({"portrait", "portrait-upside-down", "landscape-left", "landscape-right"}));
    cli.add_option("--dialog-answer", dialogAnswers,
                   "answers for the dialogs and popups that show, in order (yes: the right button, no: the left; "
                   "parent: passes the parental gate, child: gives it up)")
        ->delimiter(',')
        ->check(CLI::IsMember({"yes", "no", "parent", "child"}));
    cli.add_option("--ui-click", uiClicks,
                   "tap these buttons in turn as they show (object names, or path ends such as AgeGuardPanel/AgreeButton)")
        ->delimiter(',');
    std::vector<std::string> typedTexts;
    cli.add_option("--type", typedTexts,
                   "type TEXT into the next text field that takes the focus, as from the keyboard; repeatable, one "
                   "field each in turn; {sms PHONE} is the SMS code the development backend sent to that number");
    cli.add_option("--console", consoleLines,
                   "run a developer-console command line, at SECONDS of the run when given as SECONDS:LINE (default 1 s); "
                   "repeatable");
    // Shared by the two frame-list options. The comma delimiter splits the value first, so
    // "0,120,end" is checked as three separate values, and a single bad one refuses the whole
    // command line.
    const auto frameOrEnd = CLI::Validator(
        [](std::string& value) {
            // A validator may change its argument, so the number check gets a copy and the user's
            // own text stays intact for the message.
            std::string copy = value;
            if (value == "end" || WholeNumber(0)(copy).empty()) return std::string();
            return "'" + value + "' is neither a frame number from 0 to " + std::to_string(std::numeric_limits<int>::max()) +
                   " nor 'end'";
        },
        "frame or end");
    cli.add_option("--ui-dump", uiDumps, "print the UI on screen at these frames (numbers, or 'end')")
        ->delimiter(',')
        ->check(frameOrEnd);
    cli.add_option("--layout-check", layoutChecks,
                   "check at these frames (numbers, or 'end') that every button a tap reaches lies on the screen and on its card, "
                   "and that no two overlap")
        ->delimiter(',')
        ->check(frameOrEnd);
    std::vector<std::string> sceneNames;
    for (const auto name : Common::AllSceneNames) sceneNames.push_back(Common::ToString(name));
    cli.add_option("--scene", scene, "once the framework has started, ask the scene loader for this scene")
        ->check(CLI::IsMember(sceneNames));
    int lesson = 0;
    // The handle serves twice: --lesson-tester needs it, and its count tells later whether a
    // lesson was given at all.
    auto* lessonOption = cli.add_option("--lesson", lesson,
                                        "with --scene Lesson: enter the lesson scene for this catalogue lesson and play its "
                                        "whole plan, logging the lesson's lines, each activity's start and finish and the end; "
                                        "with --scene MainHub: log the same of the lesson the child opens from the hub")
                             ->check(WholeNumber(1))
                             ->needs("--scene");
    std::string lessonTester;
    cli.add_option("--lesson-tester", lessonTester,
                   "with --scene Lesson and --lesson: run the lesson scene in its test mode, the teaching-module tester "
                   "sector trying this built-in teaching module (\"TeachingModule_二\") with the lesson's sounds")
        ->check(
            [](const std::string& name) {
                return LessonTesterRun::IsModuleName(name) ? std::string() : "expected a teaching module's name: a word, \"_\" and its character";
            },
            "MODULE")
        ->needs(lessonOption);
    std::string autoTest;
    cli.add_option("--auto-test", autoTest,
                   "switch test mode on and let the content auto-tester play these lessons (\"1-7\", \"5\" or \"all\") once "
                   "the app has started; each scene's result is printed, the log goes to the data folder's ContentTester, "
                   "and the app quits with 1 when a lesson failed")
        ->check(
            [](const std::string& text) {
                AutoTestRun::Range range;
                return AutoTestRun::ParseRange(text, range) ? std::string() : "expected FIRST-LAST, a lesson id or all";
            },
            "LESSONS");
    float autoTestSpeed = 1;
    cli.add_option("--auto-test-speed", autoTestSpeed, "with --auto-test: the run's time scale, 0 to 20 (default 1)")
        ->check(CLI::Range(0.0f, 20.0f))
        ->needs(cli.get_option("--auto-test"));
    // The flags, the time-out and the stall class are written straight into this struct by the
    // parser. The mode, unlock and skip texts need translating first and are added to the copy in
    // Options afterwards, so a field whose option is absent keeps its default.
    AutoTestRun::Modes autoTestModes;
    std::string autoTestMode;
    cli.add_option("--auto-test-mode", autoTestMode,
                   "with --auto-test: normal (lessons through the lesson selection, the default) or review (every "
                   "character of each lesson as a one-character review from the character library)")
        ->check(CLI::IsMember({"normal", "review"}))
        ->needs(cli.get_option("--auto-test"));
    std::string autoTestUnlock;
    cli.add_option("--auto-test-unlock", autoTestUnlock,
                   "with --auto-test: all (every lesson at once, the default), fixed:N (N lessons a simulated day) or "
                   "random (1 to the study settings' daily limit a day)")
        ->check(
            [](const std::string& text) {
                AutoTestRun::Modes modes;
                return AutoTestRun::ParseUnlock(text, modes) ? std::string() : "expected all, fixed:N or random";
            },
            "UNLOCK")
        ->needs(cli.get_option("--auto-test"));
    std::string autoTestSkip;
    cli.add_option("--auto-test-skip", autoTestSkip,
                   "with --auto-test: press the skip-character button by these rows, one pass of each lesson per row: a "
                   "digit per character of the lesson, 0 skips it (\"01,10\")")
        ->check(
            [](const std::string& text) {
                std::vector<std::vector<bool>> rows;
                return AutoTestRun::ParseSkipRows(text, rows) ? std::string() : "expected rows of 0 and 1 separated by commas";
            },
            "ROWS")
        ->needs(cli.get_option("--auto-test"));
    cli.add_flag("--auto-test-skip-other", autoTestModes.skipOther,
                 "with --auto-test: skip the practices, the challenges and the mini-games around lessons")
        ->needs(cli.get_option("--auto-test"));
    cli.add_flag("--auto-test-no-microphone", autoTestModes.noMicrophone,
                 "with --auto-test: the device refuses the microphone permission and the run expects it off")
        ->needs(cli.get_option("--auto-test"));
    cli.add_option("--auto-test-timeout", autoTestModes.timeoutMinutes,
                   "with --auto-test: the time-out per lesson in minutes of game time, 30 to 120 (default 45)")
        ->needs(cli.get_option("--auto-test"));
    cli.add_option("--auto-test-stall", autoTestModes.stall,
                   "with --auto-test: activities of this class (\"GeneralTapActivity\") get a handler that never plays "
                   "them, so the activity and lesson time-outs show")
        ->needs(cli.get_option("--auto-test"));
    std::string autoTestMiniGame;
    cli.add_option("--auto-test-minigame", autoTestMiniGame,
                   "switch test mode on and let the auto-handlers play these mini-games (type or template names such as "
                   "\"Caterpillar,MemoryChallenge\", or \"all\") once the hub is ready, with the child's learnt characters; one result line per game, and the app "
                   "quits with 1 when one did not finish")
        ->check([](const std::string& text) {
            std::vector<AutoTestMiniGames::Game> games;
            return AutoTestMiniGames::ParseGames(text, games) ? std::string() : "expected mini-game type names separated by commas, or all";
        }, "GAMES")
        ->excludes(cli.get_option("--auto-test"));
    cli.add_option("--deep-link", deepLink,
                   "leave this deep-link access point before start, as the native side does for a link, and bring the "
                   "app to the front");
    cli.add_option("--deep-link-url", deepLinkUrl, "the whole link of --deep-link (content-sharing links carry their request in it)")
        ->needs(cli.get_option("--deep-link"));
    cli.add_option("--microphone", microphoneFile,
                   "the microphone hears this WAV file from the start of each recording (instead of a tone)")
        ->check(CLI::ExistingFile);
    cli.add_flag("--recordings-mp3", recordingsMp3,
                 "keep every speech recording also as an MP3 in the data folder's SpeechRecordings/mp3, named on the log");
    cli.add_option("--camera-image", cameraImage, "every camera of the run sees this PNG or JPEG picture (instead of colour bars)")
        ->check(CLI::ExistingFile);
    cli.add_option("--gallery-folder", galleryFolder, "the gallery picks the first picture of this folder by name")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--touch-script", touchScriptPath,
                   "play timed touches from this file into the run (see engine/input/TouchScript.h)")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", screenshots,
                   "write the screen at frame FRAME (a number, or 'end') to a PNG (.png) or JPEG (.jpg, .jpeg) file; "
                   "repeatable")
        ->type_name("FRAME:FILE.png|FILE.jpg")
        ->check([](const std::string& value) {
            FrameOutput::Shot shot;
            std::string error;
            return FrameOutput::TryParseShot(value, shot, error) ? std::string() : error;
        });
    std::string frameMark;
    cli.add_option("--frame-mark", frameMark,
                   "write one byte to the open file descriptor FD once frame FRAME has been drawn, for timing the "
                   "start from outside")
        ->type_name("FRAME:FD")
        ->check([](const std::string& value) {
            FrameMark::Mark mark;
            std::string error;
            return FrameMark::TryParse(value, mark, error) ? std::string() : error;
        });
    bool frameStats = false;
    cli.add_flag("--frame-stats", frameStats,
                 "draw every frame (headless too, as a window would) and print at the end, per scene, the frame "
                 "count, the 50th and 99th percentiles and the longest of update, layout and render times, and the "
                 "frames over 4 ms; frames behind the scene loader's cover are counted apart; then names each "
                 "frame over 33 ms with the log line written before it");
    auto* windowFlag = cli.add_flag("--window", window,
                                    "show the app in a desktop window: the mouse is a finger, Escape the back key");
    cli.add_flag("--headless", headless, "run without a window (the default)")->excludes(windowFlag);
    bool touchesByMouse = false;
    cli.add_flag("--touches-by-mouse", touchesByMouse,
                 "play the --touch-script through the window as its mouse (left button) and Escape key, one finger "
                 "at a time")
        ->needs(windowFlag)
        ->needs(cli.get_option("--touch-script"));
    bool steppedClock = false;
    cli.add_flag("--stepped-clock", steppedClock,
                 "run frames back to back, the clock advancing 1/60 s a frame, instead of in real time "
                 "(headless runs and benchmarks that need not wait out the app's pauses); while a web "
                 "request waits for its answer, frames keep real-time pace");
    std::string quitAtScene;
    cli.add_option("--quit-at-scene", quitAtScene, "quit once the scene loader (or, for the start scene, the starter) has brought this scene in")
        ->check(CLI::IsMember(sceneNames));
    std::string clock;
    cli.add_option("--clock", clock,
                   "start the app clock at this time of today (HH:MM or HH:MM:SS), for the rest periods; it runs on with "
                   "the run's clock")
        ->check([](const std::string& value) {
            int seconds = 0;
            std::string error;
            return ClockOption::TryParse(value, seconds, error) ? std::string() : error;
        });
    // Starts at the engine's default, so the variable alone can't tell whether the option was
    // given; the count is looked at for that below.
    int requestTimeout = engine::WebRequest::DefaultTimeout;
    cli.add_option("--request-timeout", requestTimeout,
                   "seconds every web request may take in all unless it sets its own deadline (downloads to a file "
                   "keep theirs), for trying the app against a slow or trickling server")
        ->check(WholeNumber(1));
    // Any 32-bit number is a usable seed, 0 included, so no value is free to mean "not given". The
    // option's count decides instead, and --seed 0 is a real, repeatable seed.
    std::uint32_t seed = 0;
    cli.add_option("--seed", seed,
                   "seed the app's random numbers with this whole number, so a run given the same inputs deals, "
                   "shuffles and rolls the same (without it they are seeded from the clock)");
    std::string edition;
    cli.add_option("--edition", edition, "run this edition of the app: \"cards\", its own start scene and card hub")
        ->check(CLI::IsMember({"cards"}));
    bool introVideo = false;
    cli.add_flag("--intro-video", introVideo,
                 "the start module plays its intro video, with its sound, instead of the static logo (as a build "
                 "whose runtime data switches the video on)");
    bool testUser = false;
    auto* testUserFlag = cli.add_flag("--test-user", testUser,
                 "log the development backend's test account (content/Backend/TestAccount.json) in through the "
                 "account module once the backend configuration has come (start-up waits for it) and sync its "
                 "progress with the account backend");
    std::string accountLogin;
    cli.add_option("--account-login", accountLogin,
                   "once the game has launched, sign a parent in by this phone number as the account screens do: "
                   "request an SMS code, read it from the development backend's test route, log in (a new number "
                   "registers), show the active kid, sync its progress with the account service and log out")
        ->check([](const std::string& value) {
            return AccountLoginRun::IsPhoneNumber(value) ? std::string() : "expected a phone number: 6 to 15 digits, optionally after a '+'";
        })
        ->excludes(testUserFlag);
    std::vector<std::string> accountJourneys;
    cli.add_option("--account-journey", accountJourneys,
                   "once the game has launched and the account module is online, play account journeys in turn, "
                   "answering the account screens: china-phone-signup[:PHONE], global-email-signup[:EMAIL], profiles, "
                   "delete, delete-email[:PASSWORD], or answers:LIST (see docs/accounts.md)")
        ->check([](const std::string& value) {
            std::string error;
            // Called only for the error it leaves; the answers themselves are dropped. An error
            // that stays empty accepts the value.
            AccountJourneyRun::Answers(value, error);
            return error;
        });
    std::string remoteContent;
    cli.add_option("--remote-content", remoteContent,
                   "where the downloadable content is served: the address of its catalogue and bundles "
                   "(scripts/run points it at the development backend's /content)");
    bool validateContent = false;
    cli.add_flag("--validate-content", validateContent,
                 "load every prefab, scene and catalogue entry of the content folder, print every error and exit "
                 "(1 when there is any)");
    bool checkOptions = false;
    cli.add_flag("--check-options", checkOptions,
                 "only check the command line: print nothing and exit 0 when it would run, else print why and exit "
                 "as a bad command line does (the documentation's commands are checked this way)");
    ParsedOptions parsed;
    try {
        cli.parse(argc, argv);
        // CLI11 has already made sure that some scene was given, but its rules can't say which
        // one, so that is tested here: --lesson 3 --scene StartScene is refused. Throwing inside
        // the try sends the refusal down the same path as any other bad option, with the same kind
        // of message and exit code.
        if (lessonOption->count() > 0 && scene != Common::ToString(Common::SceneName::Lesson) &&
            scene != Common::ToString(Common::SceneName::MainHub))
            throw CLI::ValidationError("--lesson", "runs in the lesson scene: give --scene Lesson (or MainHub, to open it from the hub)");
        // Narrower than the rule before it: --lesson 3 --scene MainHub passes that one, yet with a
        // tester module added it is refused here.
        if (!lessonTester.empty() && scene != Common::ToString(Common::SceneName::Lesson))
            throw CLI::ValidationError("--lesson-tester", "tries its module in the lesson scene: give --scene Lesson");
    } catch (const CLI::ParseError& error) {
        std::ostringstream output, errors;
        // A request for help arrives as a ParseError too, with exit code 0 and its text in the
        // output stream. Collecting both streams as strings leaves the printing to Main and keeps
        // this method free of output.
        parsed.exitCode = cli.exit(error, output, errors);
        parsed.output = output.str();
        parsed.error = errors.str();
        return parsed;
    }

    std::error_code fsError;
    // Made absolute first, so that a later change of the working folder can't move it.
    const std::filesystem::path contentPath = std::filesystem::absolute(content, fsError);
    // Comes before the --check-options return, so a command line with a wrong content folder fails
    // that check too. The error_code overload makes an unreadable folder a plain false instead of
    // an exception.
    if (fsError || !std::filesystem::is_directory(contentPath / "Resources", fsError)) {
        parsed.exitCode = 1;
        parsed.error = "quillora: the content folder '" + content + "' is unreadable or has no Resources folder\n";
        return parsed;
    }
    // The options stay empty on purpose of the contract with Main, which then prints the two empty
    // texts and returns without running anything.
    if (checkOptions) return parsed;

    // Every value below passed its option's check, so reading it again cannot fail.
    // Assigned, not emplaced: clang 14 judges a nested struct with member initialisers not
    // default-constructible here.
    parsed.options = Options{};
    Options& options = *parsed.options;
    options.contentPath = contentPath;
    options.freshDataDir = freshDataDir;
    // With a fresh folder the path stays empty, and Run makes the folder and fills in its own copy
    // of the path.
    if (!freshDataDir) options.dataPath = dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(dataDir);
    options.frames = frames;
    options.seconds = seconds;
    // An empty level means that Run adds no stderr sink at all. "none" must be caught before the
    // map is asked, because it has no entry there.
    options.logLevel = logLevel == "none" ? std::nullopt : std::optional(LogLevels.at(logLevel));
    options.settings = settings;
    options.platform = Platforms.at(platform);
    options.systemLanguage = SystemLanguages().at(systemLanguage);
    options.audioOut = audioOut;
    if (!screen.empty()) {
        std::string error;
        // emplace creates the value inside the optional and TryParse fills it in place. Without
        // --screen the optional stays empty, so Run can tell that no size was asked for.
        ScreenOption::TryParse(screen, options.screen.emplace(), error);
    }
    options.orientation = ScreenOption::ParseOrientation(orientation);
    options.dialogAnswers = std::move(dialogAnswers);
    options.uiClicks = std::move(uiClicks);
    options.typedTexts = std::move(typedTexts);
    options.consoleLines = std::move(consoleLines);
    options.uiDumps = std::move(uiDumps);
    options.layoutChecks = std::move(layoutChecks);
    if (!scene.empty()) {
        // Only a starting value; the text came from the list of scene names, and TryParseSceneName
        // overwrites it.
        Common::SceneName target = Common::SceneName::StartScene;
        Common::TryParseSceneName(scene, target);
        options.scene = target;
    }
    if (lessonOption->count() > 0) options.lesson = lesson;
    options.lessonTester = lessonTester;
    options.autoTest = autoTest;
    options.autoTestSpeed = autoTestSpeed;
    options.autoTestModes = autoTestModes;
    // Both an absent option and "normal" give false, so lessons through the lesson selection are
    // the default without a case of their own.
    options.autoTestModes.review = autoTestMode == "review";
    if (!autoTestUnlock.empty()) AutoTestRun::ParseUnlock(autoTestUnlock, options.autoTestModes);
    if (!autoTestSkip.empty()) AutoTestRun::ParseSkipRows(autoTestSkip, options.autoTestModes.skipRows);
    options.autoTestMiniGame = autoTestMiniGame;
    options.deepLink = deepLink;
    options.deepLinkUrl = deepLinkUrl;
    options.touchScriptPath = touchScriptPath;
    options.touchesByMouse = touchesByMouse;
    options.microphoneFile = microphoneFile;
    options.recordingsMp3 = recordingsMp3;
    options.cameraImage = cameraImage;
    options.galleryFolder = galleryFolder;
    for (const auto& text : screenshots) {
        std::string error;
        // Each accepted text adds one entry that is filled in place, so the shots keep the order
        // of the command line.
        FrameOutput::TryParseShot(text, options.screenshots.emplace_back(), error);
    }
    if (!frameMark.empty()) {
        std::string error;
        FrameMark::Mark mark;
        FrameMark::TryParse(frameMark, mark, error);
        options.frameMark = mark;
    }
    options.frameStats = frameStats;
    options.window = window && !headless;
    options.steppedClock = steppedClock;
    options.quitAtScene = quitAtScene;
    if (!clock.empty()) {
        int secondsOfDay = 0;
        std::string error;
        ClockOption::TryParse(clock, secondsOfDay, error);
        options.clockSecondsOfDay = secondsOfDay;
    }
    // Left empty when the option is absent, so Run falls back to the engine's default instead of a
    // number copied at parse time.
    if (cli.count("--request-timeout") > 0) options.requestTimeout = requestTimeout;
    if (cli.count("--seed") > 0) options.seed = seed;
    options.testUser = testUser;
    options.introVideo = introVideo;
    options.edition = edition;
    options.accountLogin = accountLogin;
    options.accountJourneys = accountJourneys;
    options.remoteContent = remoteContent;
    options.validateContent = validateContent;
    return parsed;
}

// Runs one session and returns the process's exit code; it can be called again in the same
// process, since it resets what an earlier run left. The tests that can refuse a run come first
// and return directly: 2 for an input file that can't be used, 1 for a data folder, sound file or
// test account that can't. None of these returns comes after the log sink or the signal handlers
// are set, so they have nothing to undo. Anything that fails later must fall through to the end.
int QuilloraRunner::Run(const Options& options) {
    if (options.validateContent) return ContentCheck::Run(options.contentPath);
    engine::TouchScript touchScript;
    if (!options.touchScriptPath.empty()) {
        std::string error;
        if (!engine::TouchScript::TryLoad(options.touchScriptPath, touchScript, error)) {
            std::fprintf(stderr, "quillora: touch script %s\n", error.c_str());
            return 2;
        }
    }
    // Stays null when no file was given; MicrophoneOption::Apply then chooses between the capture
    // device and the backend already in place.
    std::shared_ptr<engine::AudioClip> heard;
    if (!options.microphoneFile.empty()) {
        std::string error;
        heard = MicrophoneOption::Load(options.microphoneFile, error);
        if (!heard) {
            std::fprintf(stderr, "quillora: --microphone: %s\n", error.c_str());
            return 2;
        }
    }
    if (!options.cameraImage.empty()) {
        const std::string error = PhotoOption::Check(options.cameraImage);
        if (!error.empty()) {
            std::fprintf(stderr, "quillora: --camera-image: %s\n", error.c_str());
            return 2;
        }
    }
    const std::filesystem::path& contentPath = options.contentPath;
    // A copy, because a fresh folder replaces it while the options stay constant.
    std::filesystem::path dataPath = options.dataPath;
    if (options.freshDataDir) {
        std::string error;
        dataPath = MakeFreshFolder(error);
        if (dataPath.empty()) {
            std::fprintf(stderr, "quillora: cannot make a fresh data folder: %s\n", error.c_str());
            return 1;
        }
    }
    // A child's data folder is theirs alone, whatever the umask.
    std::string folderError;
    // The second test covers a path that exists but is a file. In that case there may be no error
    // text, and the message then says "not a folder".
    if (!engine::AtomicFile::CreateFolders(dataPath, &folderError) || !std::filesystem::is_directory(dataPath)) {
        std::fprintf(stderr, "quillora: cannot use the data folder '%s': %s\n", dataPath.c_str(),
                     folderError.empty() ? "not a folder" : folderError.c_str());
        return 1;
    }

    // Opened before the app starts, so a path that can't be written stops the run at once instead
    // of losing the sound at its end. Ownership is shared because the mixer gets the same object
    // as an output.
    std::shared_ptr<engine::WavFileWriter> audioFile;
    if (!options.audioOut.empty()) {
        std::string error;
        audioFile = engine::WavFileWriter::Open(options.audioOut, engine::AudioMixer::SampleRate,
                                                engine::AudioMixer::Channels, &error);
        if (!audioFile) {
            std::fprintf(stderr, "quillora: --audio-out: %s\n", error.c_str());
            return 1;
        }
    }

    std::unique_ptr<TestUserSignIn> testUser;
    // Only created here, so that a missing or unreadable account stops the run early. Its Start
    // has to wait until the runtime exists and the app's types are registered.
    if (options.testUser) {
        std::string error;
        testUser = TestUserSignIn::Create(contentPath, error);
        if (!testUser) {
            std::fprintf(stderr, "quillora: cannot sign the test user in: %s\n", error.c_str());
            return 1;
        }
    }

    // Zero stands for "no sink", and the end of this method removes the sink only when the value
    // is not zero.
    const int sink = options.logLevel ? engine::Debug::AddStderrSink(*options.logLevel) : 0;
    stopSignal.store(0);
    KeptFrameStats().clear();
    KeptSlowFrames().clear();
    KeptDrawFigures() = {};
    // The handlers that were there before are kept and put back at the end, so a program that
    // calls Run, such as a test, has its own handling of both signals again afterwards.
    auto previousInt = std::signal(SIGINT, HandleStopSignal);
    auto previousTerm = std::signal(SIGTERM, HandleStopSignal);

    // Application is process-wide, so it is reset first and then given this run's values. All of
    // this happens before the Runtime is built, so nothing the runtime starts can see the
    // identity, platform or language of an earlier run.
    engine::Application::Reset();
    engine::Application::SetIdentity(QuilloraIdentity());
    if (!options.settings.empty()) Base::TBBaseData::SetLocalSettingsPath(options.settings);
    engine::Application::SetPlatform(options.platform);
    engine::Application::SetSystemLanguage(options.systemLanguage);
    // Set even when the option is absent, because the setting is process-wide and an earlier run
    // may have left another value in it.
    engine::WebRequest::SetDefaultTimeout(options.requestTimeout.value_or(engine::WebRequest::DefaultTimeout));
    // Without a seed the steady clock's tick count is cut down to its low 32 bits, which are the
    // ones that change from run to run.
    engine::Random::InitState(
        options.seed.value_or(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())));

    int exitCode = 0;
    // No frame waits on the disk for a preference save; whatever way the run ends, the saves
    // on their way are written before it returns.
    engine::PlayerPrefs::SetSaveInBackground(true);
    // The same for the children's saves, their failed-upload lists and the session log.
    BackgroundFileWrites::SetInBackground(true);
    struct SavesWritten {
        // Covers the ways out that skip the saving after the loop, such as a window that can't be
        // opened or an exception. It belongs to the whole method and not to the inner block, so it
        // runs after the runtime and the announcers are gone and also catches saves made while
        // they are torn down. After a normal run it just switches the background modes off a
        // second time.
        ~SavesWritten() {
            BackgroundFileWrites::SetInBackground(false);
            engine::PlayerPrefs::SetSaveInBackground(false);
        }
    } savesWritten;
    {
        engine::RuntimeOptions runtimeOptions;
        runtimeOptions.contentPath = contentPath;
        runtimeOptions.dataPath = dataPath;
        runtimeOptions.realTimeClock = !options.steppedClock;
        // Declared first among the objects that work with it, so it is destroyed after them: the
        // announcers, schedules and helpers below can still reach the engine in their destructors.
        // The options object above it merely holds values.
        engine::Runtime runtime(runtimeOptions);
        AppRegistry::RegisterAll();
        if (options.edition == "cards") Cards::CardsEdition::Register();
        if (testUser) testUser->Start();
        engine::Addressables::Configure({options.remoteContent, {}});
        // The announcers are built before the first scene is asked for, so their listeners are in
        // place when it loads. Built later, they would miss the start of the run in the log, and a
        // quit at the start scene could go unnoticed.
        const RunAnnouncer announcer;
        const LoaderAnnouncer loaderAnnouncer(options.quitAtScene);
        const HubAnnouncer hubAnnouncer;
        const MiniGameAnnouncer miniGameAnnouncer;
        const LimitsAnnouncer limitsAnnouncer;
        const RemoteContentAnnouncer remoteContentAnnouncer;
        if (options.clockSecondsOfDay) ClockOption::Apply(*options.clockSecondsOfDay);
        // The mixer now writes into the file while the loop runs. The output has to be taken out
        // again before the file is closed, which happens after the loop.
        if (audioFile) engine::AudioMixer::Instance().AddOutput(audioFile);
        MicrophoneOption::Apply(heard, options.microphoneFile, options.window);
        if (options.recordingsMp3) MicrophoneOption::KeepRecordingsAsMp3();
        PhotoOption::Apply(options.cameraImage, options.galleryFolder);
        if (options.introVideo) IntroVideoOption::Apply();
        ScreenOption::Apply(options.screen, options.orientation);
        std::unique_ptr<HeadlessDialogAnswerer> answerer;
        if (!options.dialogAnswers.empty()) answerer = std::make_unique<HeadlessDialogAnswerer>(options.dialogAnswers);
        // The two schedules are the same class: the first uses its own printer, the second is
        // given the layout check as its action. Both want PrintAtEnd after the loop, which is when
        // entries of "end" are served.
        const UiDumpSchedule dumps(options.uiDumps);
        const UiDumpSchedule layoutChecks(options.layoutChecks, LayoutCheck::Print);
        std::unique_ptr<SceneRequest> sceneRequest;
        if (options.scene) sceneRequest = std::make_unique<SceneRequest>(runtime, *options.scene);
        // The hook set below holds a plain pointer to this object, not ownership. Both objects are
        // in the same block and outlive the loop, which is what the hook relies on; moving this
        // one into a smaller scope would leave the pointer dangling when the scene is loaded.
        std::unique_ptr<LessonRun> lessonRun;
        if (options.lesson) {
            lessonRun = std::make_unique<LessonRun>(*options.lesson);
            // From the hub the child opens the lesson; only a direct entry chooses it.
            if (sceneRequest && *options.scene == Common::SceneName::Lesson)
                sceneRequest->SetBeforeLoad([run = lessonRun.get()] { run->Enter(); });
        }
        std::unique_ptr<LessonTesterRun> lessonTesterRun;
        // The parser already demands a lesson with a tester module, but Options can also be filled
        // by other callers, so both are tested before the lesson is read.
        if (options.lesson && !options.lessonTester.empty()) lessonTesterRun = std::make_unique<LessonTesterRun>(*options.lesson, options.lessonTester);
        std::unique_ptr<AutoTestRun> autoTestRun;
        if (!options.autoTest.empty()) {
            AutoTestRun::Range range;
            // The text passed the same parser as an option check, so the result isn't looked at
            // again.
            AutoTestRun::ParseRange(options.autoTest, range);
            autoTestRun = std::make_unique<AutoTestRun>(range, options.autoTestSpeed, options.autoTestModes);
        }
        std::unique_ptr<AutoTestMiniGames> autoTestMiniGames;
        // The parser's verdict decides whether the object is made, and the list it filled is moved
        // in; it exists only inside this if.
        if (std::vector<AutoTestMiniGames::Game> games; AutoTestMiniGames::ParseGames(options.autoTestMiniGame, games))
            autoTestMiniGames = std::make_unique<AutoTestMiniGames>(std::move(games));
        std::unique_ptr<AccountLoginRun> accountLoginRun;
        if (!options.accountLogin.empty()) accountLoginRun = std::make_unique<AccountLoginRun>(options.accountLogin);
        std::unique_ptr<AccountJourneyRun> accountJourneyRun;
        if (!options.accountJourneys.empty()) accountJourneyRun = std::make_unique<AccountJourneyRun>(options.accountJourneys);
        std::unique_ptr<HeadlessUiClicker> clicker;
        if (!options.uiClicks.empty()) clicker = std::make_unique<HeadlessUiClicker>(options.uiClicks);
        std::unique_ptr<TypeOption> typing;
        if (!options.typedTexts.empty()) typing = std::make_unique<TypeOption>(options.typedTexts);
        const ConsoleSchedule console(options.consoleLines);
        std::unique_ptr<engine::TouchScriptPlayer> touches;
        // The script was read at the top of this method so that a bad file could refuse the run;
        // here the player takes it over, and touchScript must not be used after this.
        if (!options.touchScriptPath.empty()) touches = std::make_unique<engine::TouchScriptPlayer>(std::move(touchScript));

        // The app draws with its real font whether or not anyone looks, so every run lays
        // text out as the window shows it.
        engine::render::RenderSystem::Install(true);
        FrameOutput output;
        FrameMark frameMark;  // after the output, so its mark follows the drawing
        std::string outputError;
        // A failure here sets the exit code and falls through instead of returning, because by now
        // there is a sound file to close, signal handlers to put back and a sink to remove.
        if (!output.Start(options.window, options.screenshots, options.frameStats, outputError)) {
            std::fprintf(stderr, "quillora: --window needs a display: %s; run with --headless, or where DISPLAY is set\n",
                         outputError.c_str());
            exitCode = 1;
        } else if (!frameMark.Start(options.frameMark ? &*options.frameMark : nullptr, outputError)) {
            std::fprintf(stderr, "quillora: --frame-mark: %s\n", outputError.c_str());
            exitCode = 1;
        } else {
            // Lives only inside this branch, while touches lives in the block around it. The
            // player keeps a plain pointer to the mouse, so it is given a null output at the end
            // of the branch, before the mouse is destroyed. If there is no window object, the
            // player keeps the output it started with.
            std::unique_ptr<engine::render::WindowMouse> mouse;
            if (touches && options.touchesByMouse && output.window()) {
                mouse = std::make_unique<engine::render::WindowMouse>(*output.window());
                touches->SetOutput(mouse.get());
                std::printf("quillora: the touch script plays as the window's mouse\n");
            }
            // Left before the first scene is loaded, so the link is already there when the app
            // starts up.
            if (!options.deepLink.empty()) DeepLinkOption::Leave(runtime, options.deepLink, options.deepLinkUrl);
            std::printf("quillora: %s %s starting (content %s, data %s)\n", engine::Application::productName().c_str(),
                        engine::Application::version().c_str(), contentPath.c_str(), dataPath.c_str());
            std::fflush(stdout);
            engine::SceneManager::LoadScene("TBStarter");

            engine::Runtime::LoopOptions loop;
            // Has to agree with realTimeClock, which the runtime got when it was built; both are
            // taken from steppedClock.
            loop.clock = options.steppedClock ? engine::Runtime::LoopClock::Stepped : engine::Runtime::LoopClock::RealTime;
            loop.maxFrames = options.frames;
            loop.maxSeconds = options.seconds;
            // A signal or a closed window only ends the loop. All the steps after it still run, so
            // an interrupted run also writes its saves and reports.
            loop.shouldStop = [&output] { return stopSignal.load() != 0 || output.closeRequested(); };
            // A server answers in real time: while a request waits, stepped frames keep real-time
            // pace, so its stall timer does not run out in a fraction of a second.
            loop.keepRealTimePace = [] { return engine::WebRequest::InFlight() > 0; };
            // Language files, settings, assets and sounds are read on the worker pool in real time:
            // a stepped run waits for them before its next frame, so what the app awaits arrives at
            // the same frame on a busy machine as on an idle one.
            loop.holdNextFrame = [] { return engine::WorkerPool::Shared().unfinished() > 0; };
            FrameStats frameStats;
            // The callback is installed when either user wants it, the statistics or the caller's
            // own afterFrame. With neither, the loop has no callback to make.
            if (options.frameStats || options.afterFrame) {
                loop.afterFrame = [&frameStats, &runtime, &options] {
                    // The scene name and the loader's state are read right after the frame they
                    // belong to, so frames drawn while the loader works can be counted apart from
                    // the scene's own.
                    if (options.frameStats)
                        frameStats.Add(engine::SceneManager::GetActiveScene().name(), Core::Loader::IsLoading(),
                                       FrameStats::FromPhases(runtime.lastFramePhaseTimes()));
                    if (options.afterFrame) options.afterFrame();
                };
            }
            // Slow frames are named with the log line before them.
            const int frameStatsSink = options.frameStats ? engine::Debug::AddSink([&frameStats](engine::LogType, const std::string& line) {
                frameStats.NoteLogLine(line);
            })
                                                          : -1;
            // This is wall time, also for a stepped run: 600 stepped frames are 10 s on the app's
            // clock, but the last line may report far less because frames run back to back.
            const auto started = std::chrono::steady_clock::now();
            const int ran = runtime.RunLoop(loop);
            if (frameStatsSink >= 0) engine::Debug::RemoveSink(frameStatsSink);
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

            // Several causes can hold at once, and the first one in this order is named: a signal
            // wins over a closed window, and that over a quit the app asked for. The run limits
            // are what remains when none of these holds. The text doesn't affect the exit code.
            const char* reason = stopSignal.load() == SIGINT                ? "interrupted"
                                 : stopSignal.load() == SIGTERM             ? "terminated"
                                 : output.closeRequested()                  ? "window closed"
                                 : engine::Application::IsQuitRequested()   ? "quit requested"
                                                                            : "run limit reached";
            if (options.frameStats) {
                // Printed and copied out before the loop's objects go, because frameStats and
                // output don't outlive this block while the kept copies do.
                std::fputs(frameStats.Report().c_str(), stdout);
                KeptFrameStats() = frameStats.Summaries();
                KeptSlowFrames() = frameStats.SlowFrames();
                KeptDrawFigures() = output.drawFigures();
            }
            // The dumps and checks for "end" need the last screen as it was, so they come before
            // the app is told to quit.
            dumps.PrintAtEnd();
            layoutChecks.PrintAtEnd();
            output.FinishAtEnd();
            ReportUnmetSteps(clicker.get(), options.quitAtScene);
            // Taken while the journey object still knows its state, and before the quit is sent.
            // An empty text means that no journey was asked for or that none is left unfinished;
            // any other text makes the exit code non-zero below.
            const std::string journeyLeft = accountJourneyRun ? accountJourneyRun->Unfinished() : std::string();
            if (!journeyLeft.empty()) std::fprintf(stderr, "%sfailed: %s\n", AccountJourneyRun::LogTag, journeyLeft.c_str());
            // A link can carry private values in its query, so each one goes through SecretMask
            // before it is printed.
            for (const auto& url : engine::Application::OpenedURLs())
                std::printf("quillora: opened %s\n", engine::SecretMask::Apply(url).c_str());
            // Comes before the final saves, so what the app's quit handlers still change or write
            // is part of them.
            runtime.SendApplicationQuit();
            // The last save is on the disk before the run ends.
            engine::PlayerPrefs::SetSaveInBackground(false);
            engine::PlayerPrefs::Save();
            // The cached log is handed over while background writing is still on, so its write is
            // included in the count below and finished by the switch that follows it.
            QLLogger::SaveCachedLog();
            // Counted before the switch to direct writing, because the writes on their way are
            // finished by that switch and the number would tell nothing afterwards.
            const int onTheirWay = BackgroundFileWrites::Unanswered();
            BackgroundFileWrites::SetInBackground(false);
            std::printf("quillora: data files written before the end; writes on their way: %d\n", onTheirWay);
            // Only a quit the app asked for brings its own code, as a failed auto-test does with
            // 1. A signal, a closed window or a reached limit ends with 0.
            exitCode = engine::Application::IsQuitRequested() ? engine::Application::QuitExitCode() : 0;
            // An unfinished journey turns a success into 1 but doesn't replace a code the app has
            // already set.
            if (!journeyLeft.empty() && exitCode == 0) exitCode = 1;
            std::printf("quillora: quit after %d frames in %.2f s (%s)\n", ran, elapsed, reason);
            if (touches) touches->SetOutput(nullptr);
        }
        // Placed after both failure branches as well, so the sound file is finished even when the
        // window or the frame mark could not be started.
        if (audioFile) {
            // Taken out of the mixer first, so that nothing more is mixed into the file while it
            // is being closed.
            engine::AudioMixer::Instance().RemoveOutput(audioFile);
            // The length printed below is frames divided by the sample rate: at 48000 a second,
            // 96000 frames are 2.00 s. A file that could not be finished turns an exit code of 0
            // into 1.
            const bool complete = audioFile->Close();
            std::printf("quillora: %s %.2f s of sound to %s\n", complete ? "wrote" : "failed to finish",
                        static_cast<double>(audioFile->framesWritten()) / engine::AudioMixer::SampleRate,
                        audioFile->path().c_str());
            if (!complete && exitCode == 0) exitCode = 1;
        }
        std::fflush(stdout);
    }

    // A run of a frame or two can end while the transport is still loading curl.
    engine::WebRequest::StopTransport();
    // By now the runtime is gone and the transport has stopped, so from here on a signal is again
    // the business of whoever handled it before.
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    // Removed last, so that messages logged during the teardown above are still printed.
    if (sink) engine::Debug::RemoveSink(sink);
    return exitCode;
}

// These three return references to the statics themselves, so the next Run changes what they show;
// a caller that compares two runs has to copy the figures in between.
const std::vector<FrameStats::SceneFigures>& QuilloraRunner::LastFrameStats() { return KeptFrameStats(); }
const std::vector<FrameStats::SlowFrame>& QuilloraRunner::LastSlowFrames() { return KeptSlowFrames(); }
const FrameOutput::DrawFigures& QuilloraRunner::LastDrawFigures() { return KeptDrawFigures(); }

int QuilloraRunner::Main(int argc, const char* const* argv) {
    const ParsedOptions parsed = ParseOptions(argc, argv);
    // Missing options mean that there is nothing to run, which isn't always an error: help ends
    // here with its text on stdout and code 0. Either text may be empty, and printing an empty one
    // does nothing.
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), stdout);
        std::fputs(parsed.error.c_str(), stderr);
        std::fflush(stdout);
        return parsed.exitCode;
    }
    return Run(*parsed.options);
}

}  // namespace TB::QL

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace TB::QL {

// The app's logger. Lines are printed (and handed to the diagnostics report) only while test
// mode or diagnostics mode is on, except errors: an Error line is printed as an error on the
// engine log when it is logged, whatever the logger is or will be. Errors and CachedLog lines are
// also kept for the session log file "CachedLog.txt" in the persistent data folder, saved with
// the game and trimmed at start to the sessions of the last 5 days on which the app started.
// Until Initialize has decided whether to print, messages wait in a queue; decided off, the
// queue's plain lines are dropped and its errors and CachedLog lines still reach the session log.
// What this session keeps for the file is bounded (MaxSessionLogBytes).
//
// What reaches a log is cleaned first: values of tokens, passwords, keys and Authorization
// headers are masked everywhere, and long JSON texts (a whole save file, a server answer) are
// left out of the session log file, which leaves the device with a diagnostics report.
// Main thread only (engine exceptions logged on other threads are handed over to it).
class QLLogger {
public:
    enum class Type { Log = 0, Error = 1, CachedLog = 2 };
    enum class State { Waiting = 0, On = 1, Off = 2 };

    static constexpr const char* SessionStartSymbol = "<<<<<<<<<< Start game session";
    static constexpr int SaveLogDays = 5;
    static constexpr const char* CachedLogFileName = "CachedLog.txt";
    // Messages logged before the decision, kept at most; older ones are dropped first.
    static constexpr std::size_t MaxPendingLogs = 10000;
    // A JSON text longer than this is left out of the session log file.
    static constexpr std::size_t MaxSessionJsonLength = 200;
    // A session log line is cut after this many bytes.
    static constexpr std::size_t MaxSessionLineLength = 2000;
    // This session's lines held in memory, the unsaved ones and the saved ones each: past it the
    // oldest of them are dropped (down to three quarters of it, the session's start line kept),
    // with a line saying how many this session has dropped. Earlier sessions stay as the file's
    // trimming keeps them.
    static constexpr std::size_t MaxSessionLogBytes = 4 * 1024 * 1024;

    static void Log(std::string_view header, std::string_view info, Type type = Type::Log);
    // True unless the state is Off (a waiting logger counts as enabled).
    static bool LogEnabled();
    static State CurrentState();

    // Prepares the session log, listens for engine exceptions and test-mode toggles, and decides
    // whether to print. Once per process; later calls do nothing.
    static void Initialize();
    // Writes the saved sessions and this session's new lines as the whole "CachedLog.txt",
    // through BackgroundFileWrites (on a worker while the app runs; a failure is logged on the
    // main thread once it is known).
    static void SaveCachedLog();
    // The saved log followed by this session's unsaved lines: what a diagnostics report sends.
    static std::string CachedLogForReport();
    // Sends CachedLogForReport as a diagnostics report (the user confirms first) through the
    // report sender the shell's diagnostics flow registers. Also the developer-console line
    // "QLLogger.UploadCachedLog", registered by Initialize.
    static void UploadCachedLog();
    using ReportSender = std::function<void(const std::string& text)>;
    static void SetReportSender(ReportSender sender);
    static constexpr const char* UploadCachedLogCommand = "QLLogger.UploadCachedLog";
    // Turns printing on or off (the QA panel's switch).
    static void QASwitchEngineLogger(bool on);
    static const char* GetColor(Type type);

    // The kept part of a session log file's lines: every session of the four most recent days
    // on which the app started, and the last session of the fifth.
    static std::string ProcessSavedLog(const std::vector<std::string>& lines);
    // Masks secret values (tokens, passwords, keys, Authorization headers, user information and
    // secret query values of addresses) in a log text: engine::SecretMask's rule.
    static std::string MaskSecrets(std::string_view text);

private:
    static void SwitchEngineLogger(bool on);
    static void PrepareCachedLog();
};

// Lets framework-side code log through the app logger.
class QLCoreLogger {
public:
    using Type = QLLogger::Type;
    static void Log(std::string_view header, std::string_view info, Type type = Type::Log) {
        QLLogger::Log(header, info, type);
    }
    static QLLogger::Type GetType(Type type) { return type; }
};

}  // namespace TB::QL

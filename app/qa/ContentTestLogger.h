#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "app/core/MiniGameType.h"
#include "app/core/QLDateTime.h"

namespace Quillora::ContentTester {

// One auto-test run's log file: "Log_yy-MM-dd_HH.mm.ss.fff.txt" in the data folder's
// "ContentTester", UTF-8 with a byte-order mark, appended to entry by entry. Each entry is a
// marker ("!" error, "·" normal), "[time] ", its text and " #" CR LF, so entries are delimited by
// "#" CR LF and may span lines. Entries may be written from any thread (the engine's log listener
// writes exceptions from the thread that logged them): building and appending an entry is one
// locked step.
class ContentTestLogger {
public:
    static constexpr const char* FolderName = "ContentTester";
    static std::filesystem::path SavePath();
    static std::string FileName(TB::QL::LocalDateTime at);

    // Fixes the file name from the local clock; the file is made by the first entry.
    ContentTestLogger();
    explicit ContentTestLogger(TB::QL::LocalDateTime at);
    ~ContentTestLogger();
    ContentTestLogger(const ContentTestLogger&) = delete;
    ContentTestLogger& operator=(const ContentTestLogger&) = delete;

    const std::filesystem::path& LogPath() const { return _logPath; }

    // Echoes to the app log, then writes the entry.
    void Log(const std::string& text, bool isError);
    void WriteLog(const std::string& text, bool isError);

    void LogLessonStart(int lessonId);
    void LogLessonFinish(int lessonId);
    void LogPracticeStart(TB::QL::MiniGameContext context);
    void LogPracticeFinish(TB::QL::MiniGameContext context);
    void LogCharacterStart(int lessonId, int characterId);
    void LogCharacterFinish(int lessonId, int characterId);
    void LogTimeCost(std::chrono::milliseconds duration, TB::QL::LocalDateTime inGameDate);
    void LogTestResult(bool pass, int exceptionCount);
    void LogFailList(const std::vector<int>& lessonIds);
    void LogActivityTimeout(int lessonId, int sectorIndex, int characterId, const std::string& activityName,
                            const std::string& objectName);
    void LogLessonTimeout(int lessonId, int sectorIndex, int characterId, const std::string& activityName,
                          const std::string& objectName);
    void LogSkipFail(int lessonId, int sectorIndex, int characterId);

    // While listening, every exception the engine logs becomes two error entries: its message
    // and its trace without the parenthesised runs.
    void StartListenSystemException();
    void StopListenSystemException();
    void OnLogReceived(const std::string& message, const std::string& stackTrace, bool isException);

    // The entries' texts, for the tests and the log window.
    static std::string TimeCostText(std::chrono::milliseconds duration, TB::QL::LocalDateTime inGameDate);
    static std::string FailListText(const std::vector<int>& lessonIds);
    static std::string PlaceText(const char* what, int lessonId, int sectorIndex, int characterId);
    static std::string TrimStack(const std::string& stackTrace);

    // The entries of a file's text, coloured for display: errors red, normal ones green; cut to
    // 1000 characters each when asked.
    static std::vector<std::string> ColorLogFileText(const std::string& text, bool cutLongText);

private:
    std::filesystem::path _logPath;
    std::mutex _mutex;
    std::string _builder;
    int _sink = -1;
};

// The log files on the device.
class ContentTestLogReader {
public:
    // Every file under SavePath (a folder's own files before its sub-folders'); empty without it.
    static std::vector<std::filesystem::path> GetLogPathList();
    // The whole file as text; empty (logged) for a missing file.
    static std::string GetLogContent(const std::filesystem::path& path);
    static void DeleteLog(const std::filesystem::path& path);
    static void DeleteAllLogs();
};

}  // namespace Quillora::ContentTester

/*
 * Writes a test run's log into its own file, and lists, reads, colours and deletes such files. The
 * Log... methods build a text and pass it to Log, which sends it to the engine's console and to
 * WriteLog. Engine exceptions arrive through a sink and go to WriteLog directly. An entry is a
 * marker, the time in brackets, the text and a closing " #" with a line break. ColorLogFileText
 * splits on that ending and picks the colour by the marker, so writer and reader have to change
 * together.
 */
#include "app/qa/ContentTestLogger.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <stack>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"

namespace Quillora::ContentTester {

namespace {

using TB::QL::LocalDateTime;

constexpr const char* Rule = " --------------------------------";
// One byte long, while the normal marker takes two in UTF-8; ColorLogFileText strips exactly these
// lengths.
constexpr const char* ErrorMarker = "!";
constexpr const char* NormalMarker = "\xC2\xB7";  // U+00B7
constexpr const char* Bom = "\xEF\xBB\xBF";

struct Parts {
    int year, month, day, hour, minute, second, millisecond;
};

// Takes the day off by rounding down, which leaves 0 up to 24 hours in milliseconds. For 3723004
// that gives 1 hour, 2 minutes, 3 seconds and 4 milliseconds.
Parts Split(LocalDateTime at) {
    const auto day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::year_month_day ymd{day};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at - day).count();
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(ms / 3600000),
            static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

// "yyyy-MM-dd HH:mm:ss"
std::string DateTimeText(LocalDateTime at) {
    const Parts p = Split(at);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return text;
}

// Both cuts rely on the fixed width: in "2024-03-05 07:08:09" the date fills the first 10
// characters, the space is at 10 and the time starts at 11.
std::string DateText(LocalDateTime at) { return DateTimeText(at).substr(0, 10); }
std::string TimeOfDayText(LocalDateTime at) { return DateTimeText(at).substr(11); }

// The device's wall clock, without the test day offset.
LocalDateTime LocalNow() { return TB::QL::QLDateTime::ToLocal(TB::QL::QLDateTime::UtcNow()); }

// Carries the full date, because the prefix WriteLog puts before an entry has the time of day
// alone.
std::string Stamp() { return ", " + DateTimeText(LocalNow()) + Rule; }

// Review is told apart; any other context counts as practice after the lesson.
const char* PracticeName(TB::QL::MiniGameContext context) {
    return context == TB::QL::MiniGameContext::Review ? "课前复习" : "课后练习";
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::filesystem::path ContentTestLogger::SavePath() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / FolderName;
}

// For 2024-03-05 07:08:09.012 this is "Log_24-03-05_07.08.09.012.txt". Dots stand between the time
// parts because Windows allows no colons in file names. The zero padding makes names sort by time.
std::string ContentTestLogger::FileName(LocalDateTime at) {
    const Parts p = Split(at);
    char text[48];
    std::snprintf(text, sizeof text, "Log_%02d-%02d-%02d_%02d.%02d.%02d.%03d.txt", p.year % 100, p.month, p.day, p.hour,
                  p.minute, p.second, p.millisecond);
    return text;
}

ContentTestLogger::ContentTestLogger() : ContentTestLogger(LocalNow()) {}

ContentTestLogger::ContentTestLogger(LocalDateTime at) {
    std::error_code error;
    // A failure is not thrown but left in the error code. The log file itself appears with the
    // first entry.
    std::filesystem::create_directories(SavePath(), error);
    _logPath = SavePath() / FileName(at);
}

// The sink captures this, so it has to be gone before the logger is.
ContentTestLogger::~ContentTestLogger() { StopListenSystemException(); }

// With the listener on, the console line comes back through the sink, but OnLogReceived drops what
// is not an exception, so the file gets the entry once.
void ContentTestLogger::Log(const std::string& text, bool isError) {
    if (isError)
        engine::Debug::LogError("ContentTestLogger: " + text);
    else
        engine::Debug::Log("<color=cyan>ContentTestLogger:</color> " + text);
    WriteLog(text, isError);
}

void ContentTestLogger::WriteLog(const std::string& text, bool isError) {
    // Guards the shared _builder and keeps entries from different threads from mixing in the file.
    std::lock_guard lock(_mutex);
    _builder.clear();
    _builder.append(isError ? ErrorMarker : NormalMarker).append("[").append(TimeOfDayText(LocalNow())).append("] ").append(text);
    // Takes off one line break, "\n" before "\r", so "a\r\n" becomes "a" and the ending below
    // follows on the same line.
    if (!_builder.empty() && _builder.back() == '\n') _builder.pop_back();
    if (!_builder.empty() && _builder.back() == '\r') _builder.pop_back();
    _builder.append(" #\r\n");
    std::error_code error;
    // The byte order mark belongs at the very start, so it is written just for a missing or empty
    // file.
    const bool fresh = !std::filesystem::exists(_logPath, error) || std::filesystem::file_size(_logPath, error) == 0;
    // Opened and closed for each entry, so what was logged has been handed to the system even if
    // the app crashes afterwards.
    std::ofstream out(_logPath, std::ios::binary | std::ios::app);
    if (fresh) out << Bom;
    out << _builder;
}

void ContentTestLogger::LogLessonStart(int lessonId) { Log("课程ID " + std::to_string(lessonId) + " 开始" + Stamp(), false); }
void ContentTestLogger::LogLessonFinish(int lessonId) { Log("课程ID " + std::to_string(lessonId) + " 结束" + Stamp(), false); }

void ContentTestLogger::LogPracticeStart(TB::QL::MiniGameContext context) {
    Log(std::string(PracticeName(context)) + "开始" + Stamp(), false);
}

void ContentTestLogger::LogPracticeFinish(TB::QL::MiniGameContext context) {
    Log(std::string(PracticeName(context)) + "结束" + Stamp(), false);
}

void ContentTestLogger::LogCharacterStart(int lessonId, int characterId) {
    Log("课程ID " + std::to_string(lessonId) + " 汉字ID " + std::to_string(characterId) + " 开始" + Stamp(), false);
}

void ContentTestLogger::LogCharacterFinish(int lessonId, int characterId) {
    Log("课程ID " + std::to_string(lessonId) + " 汉字ID " + std::to_string(characterId) + " 结束" + Stamp(), false);
}

// Whole seconds count and hours appear when there are some: 3725900 ms reads 1小时2分5秒, 125000 ms
// reads 2分5秒.
std::string ContentTestLogger::TimeCostText(std::chrono::milliseconds duration, LocalDateTime inGameDate) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    const long long hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, secs = seconds % 60;
    std::string text = "总计耗时: ";
    if (hours > 0) text += std::to_string(hours) + "小时";
    return text + std::to_string(minutes) + "分" + std::to_string(secs) + "秒, 游戏内日期: " + DateText(inGameDate);
}

void ContentTestLogger::LogTimeCost(std::chrono::milliseconds duration, LocalDateTime inGameDate) {
    Log(TimeCostText(duration, inGameDate), false);
}

void ContentTestLogger::LogTestResult(bool pass, int exceptionCount) {
    // A failed result is logged as an error, so it shows red in the coloured log.
    Log(std::string("测试结果: ") + (pass ? "Pass" : "Fail") + ", 异常数量: " + std::to_string(exceptionCount), !pass);
}

// The ids 12 and 15 give "12, 15"; an empty list gives 无, which LogFailList logs as a normal
// entry.
std::string ContentTestLogger::FailListText(const std::vector<int>& lessonIds) {
    std::string text = "未通过测试的课程ID: ";
    if (lessonIds.empty()) return text + "无";
    for (std::size_t i = 0; i < lessonIds.size(); ++i) text += (i ? ", " : "") + std::to_string(lessonIds[i]);
    return text;
}

void ContentTestLogger::LogFailList(const std::vector<int>& lessonIds) { Log(FailListText(lessonIds), !lessonIds.empty()); }

std::string ContentTestLogger::PlaceText(const char* what, int lessonId, int sectorIndex, int characterId) {
    return std::string(what) + "  课程ID: " + std::to_string(lessonId) + ", Sector索引: " + std::to_string(sectorIndex) +
           ", 汉字ID: " + std::to_string(characterId);
}

void ContentTestLogger::LogActivityTimeout(int lessonId, int sectorIndex, int characterId, const std::string& activityName,
                                           const std::string& objectName) {
    Log(PlaceText("互动超时", lessonId, sectorIndex, characterId) + ", Activity名称: " + activityName + ", 游戏物体名称: " + objectName,
        true);
}

void ContentTestLogger::LogLessonTimeout(int lessonId, int sectorIndex, int characterId, const std::string& activityName,
                                         const std::string& objectName) {
    Log(PlaceText("课程超时", lessonId, sectorIndex, characterId) + ", Activity名称: " + activityName + ", 游戏物体名称: " + objectName,
        true);
}

void ContentTestLogger::LogSkipFail(int lessonId, int sectorIndex, int characterId) {
    Log(PlaceText("跳字失败", lessonId, sectorIndex, characterId), true);
}

// Removes bracketed parts, such as parameter lists, within a line: "Foo(Bar b) x" becomes "Foo x".
// At least one character must stand between the brackets, so a lone "Foo()" stays. The pattern is
// compiled once.
std::string ContentTestLogger::TrimStack(const std::string& stackTrace) {
    static const std::regex trim(R"(\(.+?\))");
    return std::regex_replace(stackTrace, trim, "");
}

void ContentTestLogger::OnLogReceived(const std::string& message, const std::string& stackTrace, bool isException) {
    if (!isException) return;
    // WriteLog rather than Log: this runs while the engine is delivering a line, and Log would
    // send a new error line back to it. Message and trace become two entries.
    WriteLog(message, true);
    WriteLog(TrimStack(stackTrace), true);
}

void ContentTestLogger::StartListenSystemException() {
    // A sink number of 0 or more means listening, so a second start does not register a second
    // sink and double the entries.
    if (_sink >= 0) return;
    _sink = engine::Debug::AddSink([this](engine::LogType type, const std::string& line) {
        // The engine's exception lines carry their trace after the first line.
        const auto cut = line.find('\n');
        // "E: x\nat A\nat B" is split into the message "E: x" and the trace "at A\nat B". A line
        // without a break is all message.
        OnLogReceived(line.substr(0, cut), cut == std::string::npos ? std::string() : line.substr(cut + 1),
                      type == engine::LogType::Exception);
    });
}

void ContentTestLogger::StopListenSystemException() {
    if (_sink < 0) return;
    engine::Debug::RemoveSink(_sink);
    // Back to the idle value, which lets listening start again later.
    _sink = -1;
}

std::vector<std::string> ContentTestLogger::ColorLogFileText(const std::string& text, bool cutLongText) {
    std::vector<std::string> entries;
    std::size_t at = StartsWith(text, Bom) ? 3 : 0;
    while (at < text.size()) {
        // A "#" inside a text does not split it, because the line break must follow directly. A
        // last piece without the ending is kept up to the end of the text.
        std::size_t end = text.find("#\r\n", at);
        std::string piece = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 3;
        if (piece.empty()) continue;
        // Counted in bytes, not characters: Chinese text at three bytes each is cut after about
        // 333 characters.
        if (cutLongText && piece.size() > 1000) {
            // At a character's start, so a cut never splits one.
            std::size_t cut = 1000;
            while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
            // A character on bytes 999 to 1001 moves the cut from 1000 back to 999 and is dropped
            // whole.
            piece.resize(cut);
        }
        // Coloured after the cut, so the closing tag is never lost. A piece with neither marker
        // passes through unchanged.
        if (StartsWith(piece, ErrorMarker))
            piece = "<color=red>" + piece.substr(1) + "</color>";
        else if (StartsWith(piece, NormalMarker))
            piece = "<color=green>" + piece.substr(2) + "</color>";
        entries.push_back(std::move(piece));
    }
    return entries;
}

// Walks the log folder and its subfolders with a stack instead of recursion. Without the folder
// the list is empty. No sorting is done; the order is the one the file system gives.
std::vector<std::filesystem::path> ContentTestLogReader::GetLogPathList() {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    if (!std::filesystem::is_directory(ContentTestLogger::SavePath(), error)) return paths;
    std::stack<std::filesystem::path> folders;
    folders.push(ContentTestLogger::SavePath());
    while (!folders.empty()) {
        const auto folder = folders.top();
        folders.pop();
        std::vector<std::filesystem::path> subFolders;
        // A folder that cannot be opened yields no entries, and the walk goes on with the others.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.is_directory(error))
                subFolders.push_back(entry.path());
            else
                paths.push_back(entry.path());
        }
        for (const auto& sub : subFolders) folders.push(sub);
    }
    return paths;
}

std::string ContentTestLogReader::GetLogContent(const std::filesystem::path& path) {
    // Binary, so that "\r\n" arrives as written; ColorLogFileText searches for exactly those
    // bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("log file doesn't exist");
        return {};
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return StartsWith(text, Bom) ? text.substr(3) : text;
}

void ContentTestLogReader::DeleteLog(const std::filesystem::path& path) {
    // A file that is already gone or cannot be removed is passed over without an exception.
    std::error_code error;
    std::filesystem::remove(path, error);
}

void ContentTestLogReader::DeleteAllLogs() {
    // The list is complete before the first removal, so deleting does not disturb the walk. It
    // covers whatever files lie there, by any name; the folders remain.
    for (const auto& path : GetLogPathList()) DeleteLog(path);
}

}  // namespace Quillora::ContentTester

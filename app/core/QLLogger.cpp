#include "app/core/QLLogger.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <unordered_set>
#include <utility>

#include "TBFramework/diagnostics/TBDiagnostics.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLDiagnosticsPrivider.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/SecretMask.h"
#include "app/core/BackgroundFileWrites.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Split.h"

namespace TB::QL {
namespace {

struct QLLogData {
    std::string Header;
    std::string Info;
    QLLogger::Type Type;
};

struct LoggerState {
    QLLogger::State currentState = QLLogger::State::Waiting;
    std::deque<QLLogData> pendingLogs;
    std::size_t droppedPendingLogs = 0;
    std::string savedLog;
    std::size_t sessionInSavedLog = 0;  // where this session's saved lines start in savedLog
    std::string newCachedLog;
    std::size_t droppedSessionLines = 0;
    std::size_t droppedSessionBytes = 0;
    bool isCacheLogAllowed = true;
    bool initialized = false;
    bool prepared = false;
    // The file exists but could not be read: it is not overwritten, so nothing in it is lost.
    bool keepFileAsItIs = false;
    std::string sessionId;
    int exceptionSink = 0;
    engine::Ref<Base::TBBaseTestMode> testMode;
    engine::Event<bool>::Handler testModeHandler;
    QLLogger::ReportSender reportSender;
};

LoggerState& Logger() {
    static LoggerState state;
    static const engine::StaticStateReset reset("TB::QL::QLLogger", [] {
        if (Logger().exceptionSink) engine::Debug::RemoveSink(Logger().exceptionSink);
        if (auto* testMode = Logger().testMode.get()) testMode->OnTestModeToggled.Remove(Logger().testModeHandler);
        Logger() = LoggerState{};
    });
    return state;
}

std::filesystem::path CachedLogPath() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / QLLogger::CachedLogFileName;
}

// A JSON object text longer than the limit becomes a short note of its length.
std::string LeaveOutLongJson(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '{') {
            out += text[i++];
            continue;
        }
        int depth = 0;
        bool inString = false;
        std::size_t end = i;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (inString) {
                if (c == '\\') ++end;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                break;
            }
        }
        end = std::min(end + 1, text.size());
        const std::size_t length = end - i;
        if (length > QLLogger::MaxSessionJsonLength) {
            out += "{... " + std::to_string(length) + " characters of JSON left out ...}";
        } else {
            out.append(text.substr(i, length));
        }
        i = end;
    }
    return out;
}

// Cut at a character boundary.
std::string CutLine(std::string line) {
    if (line.size() <= QLLogger::MaxSessionLineLength) return line;
    std::size_t cut = QLLogger::MaxSessionLineLength;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    const std::size_t total = line.size();
    line.resize(cut);
    return line + " ... (" + std::to_string(total - cut) + " more bytes cut)";
}

std::string SessionLine(std::string_view header, std::string_view info) {
    std::string line(header);
    line.append(": ").append(info);
    return CutLine(LeaveOutLongJson(QLLogger::MaskSecrets(line))) + "\n";
}

std::vector<std::string> SplitLines(const std::string& text) {
    auto pieces = engine::Split(text, "\n");
    if (pieces.back().empty()) pieces.pop_back();  // a line feed that ends the text starts no line
    std::vector<std::string> lines;
    for (auto line : pieces) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

// The start of the line saying how much of this session was dropped.
constexpr std::string_view DroppedNoteStart = "QLLogger: dropped ";

// Past the session's start line and its empty line, when `text` has them at `at`; else `at`.
std::size_t AfterSessionStart(const std::string& text, std::size_t at) {
    if (text.compare(at, std::strlen(QLLogger::SessionStartSymbol), QLLogger::SessionStartSymbol) != 0) return at;
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return text.size();
    ++end;
    return end < text.size() && text[end] == '\n' ? end + 1 : end;
}

// Keeps this session's lines in `text` from `from` on within the bound: past it, the oldest
// whole lines go, down to three quarters of it, and one line in their place says how many lines
// and bytes the session has dropped so far (earlier such lines go with them, uncounted).
void KeepSessionLinesInBounds(std::string& text, std::size_t from, LoggerState& state) {
    if (text.size() - from <= QLLogger::MaxSessionLogBytes) return;
    std::size_t cut = from;
    while (text.size() - cut > QLLogger::MaxSessionLogBytes / 4 * 3) {
        const std::size_t end = text.find('\n', cut);
        if (end == std::string::npos) break;
        if (text.compare(cut, DroppedNoteStart.size(), DroppedNoteStart) != 0) {
            ++state.droppedSessionLines;
            state.droppedSessionBytes += end + 1 - cut;
        }
        cut = end + 1;
    }
    text.replace(from, cut - from,
                 std::string(DroppedNoteStart) + std::to_string(state.droppedSessionLines) + " earlier lines (" +
                     std::to_string(state.droppedSessionBytes) + " bytes) of this session to keep its log within " +
                     std::to_string(QLLogger::MaxSessionLogBytes) + " bytes.\n");
}

// One line on the engine log (which masks secrets): an error as an error, any other type as a
// plain message.
void Print(std::string_view header, std::string_view message, QLLogger::Type type) {
    std::string text = "<color=";
    text.append(QLLogger::GetColor(type)).append(">QLLog-").append(header).append("</color>: ").append(message);
    engine::Debug::Write(type == QLLogger::Type::Error ? engine::LogType::Error : engine::LogType::Log, text);
}

// What Log does besides printing an error at once: queue while waiting; else collect for the
// session log and, while on, for the diagnostics report and the engine log.
void Record(std::string_view header, std::string_view info, QLLogger::Type type) {
    auto& state = Logger();
    if (state.currentState == QLLogger::State::Waiting) {
        if (state.pendingLogs.size() >= QLLogger::MaxPendingLogs) {
            state.pendingLogs.pop_front();
            ++state.droppedPendingLogs;
        }
        state.pendingLogs.push_back({std::string(header), std::string(info), type});
        return;
    }
    if ((type == QLLogger::Type::Error || type == QLLogger::Type::CachedLog) && state.isCacheLogAllowed) {
        state.newCachedLog += SessionLine(header, info);
        KeepSessionLinesInBounds(state.newCachedLog, AfterSessionStart(state.newCachedLog, 0), state);
    }
    if (state.currentState != QLLogger::State::On) return;
    const std::string message = QLLogger::MaskSecrets(info);
    std::string line(header);
    QLDiagnosticsPrivider::AppendLog(line.append(": ").append(message));
    if (type != QLLogger::Type::Error) Print(header, message, type);
}

void OnTestModeToggled(bool on) {
    QLLogger::QASwitchEngineLogger(on || Diagnostics::TBDiagnostics::IsEnabled());
}

}  // namespace

std::string QLLogger::MaskSecrets(std::string_view text) { return engine::SecretMask::Apply(text); }

const char* QLLogger::GetColor(Type type) {
    switch (type) {
        case Type::Log: return "lime";
        case Type::Error: return "red";
        case Type::CachedLog: return "yellow";
    }
    return "lime";
}

bool QLLogger::LogEnabled() { return Logger().currentState != State::Off; }

QLLogger::State QLLogger::CurrentState() { return Logger().currentState; }

void QLLogger::Log(std::string_view header, std::string_view info, Type type) {
    // Errors are printed whatever the logger is or will be: they are what a maintainer must see,
    // also from a run that ends before the logger has decided.
    if (type == Type::Error) Print(header, info, type);
    Record(header, info, type);
}

void QLLogger::SwitchEngineLogger(bool on) {
    auto& state = Logger();
    state.currentState = on ? State::On : State::Off;
    auto pending = std::move(state.pendingLogs);
    state.pendingLogs.clear();
    const std::size_t dropped = std::exchange(state.droppedPendingLogs, 0);
    if (on) Log("QLLogger", "enable logger.", Type::Log);
    if (dropped > 0) {
        Log("QLLogger", std::to_string(dropped) + " earlier messages were dropped while waiting.", Type::CachedLog);
    }
    // The waiting messages follow the decision: on, each is logged as it would be now; off, only
    // their session-log lines are kept. Their errors were printed when they were logged.
    for (const auto& data : pending) Record(data.Header, data.Info, data.Type);
}

void QLLogger::QASwitchEngineLogger(bool on) { SwitchEngineLogger(on); }

void QLLogger::PrepareCachedLog() {
    auto& state = Logger();
    if (!state.isCacheLogAllowed || state.prepared) return;
    state.prepared = true;
    state.sessionId = QLDateTime::ToCultureString(QLDateTime::Today());
    const auto path = CachedLogPath();
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::string text;
        std::string readError;
        std::error_code readCode;
        if (engine::AtomicFile::Read(path, text, &readError, &readCode)) {
            state.savedLog = ProcessSavedLog(SplitLines(text));
        } else if (engine::AtomicFile::IsUnusable(readCode)) {
            // What stands there can never be read as the log (a folder, a pipe, a huge file): it
            // is moved out of the way and this session starts a new log.
            std::filesystem::path kept;
            std::string keepError;
            if (engine::AtomicFile::KeepAside(path, ".corrupt", &kept, &keepError)) {
                engine::Debug::LogWarning("QLLogger: the session log cannot be read (" + readError + "); it is kept as " +
                                          kept.filename().string() + " and a new one is started.");
            } else {
                state.keepFileAsItIs = true;
                engine::Debug::LogWarning("QLLogger: the session log cannot be read (" + readError +
                                          ") nor moved aside (" + keepError + "); it is left as it is.");
            }
        } else {
            state.keepFileAsItIs = true;
            engine::Debug::LogWarning("QLLogger: the session log could not be read and is left as it is: " + readError);
        }
    }
    state.sessionInSavedLog = state.savedLog.size();
    state.newCachedLog = std::string(SessionStartSymbol) + " " + state.sessionId + " >>>>>>>>>>\n\n" + state.newCachedLog;
}

void QLLogger::Initialize() {
    auto& state = Logger();
    if (state.initialized) return;
    state.initialized = true;
    PrepareCachedLog();
    // Sinks run on the logging thread; the exception is logged on the main thread.
    state.exceptionSink = engine::Debug::AddSink([](engine::LogType type, const std::string& message) {
        if (type != engine::LogType::Exception) return;
        if (auto* runtime = engine::Runtime::Current()) {
            runtime->Post([message] { QLLogger::Log("CatchException", message + "\n", Type::CachedLog); });
        }
    });
    auto* testMode = Base::TBBaseTestMode::Instance();
    const bool testModeOn = testMode && testMode->IsEnabled();
    SwitchEngineLogger(testModeOn || Diagnostics::TBDiagnostics::IsEnabled());
    if (!Base::TBConsole::CommandDescription(UploadCachedLogCommand))
        Base::TBConsole::RegisterCommand(UploadCachedLogCommand, "Sends the cached log as a diagnostics report, after asking.",
                                     [](const std::vector<std::string>&) { UploadCachedLog(); });
    if (testMode) {
        state.testMode = testMode;
        state.testModeHandler = engine::Event<bool>::Handler(&OnTestModeToggled);
        testMode->OnTestModeToggled.Add(state.testModeHandler);
    }
}

void QLLogger::SaveCachedLog() {
    auto& state = Logger();
    if (!state.isCacheLogAllowed || !state.prepared) return;
    state.newCachedLog += "save at " + QLDateTime::ToCultureString(QLDateTime::Now()) + ".\n";
    state.newCachedLog += "\n========== Save game session " + state.sessionId + " ==========\n\n";
    state.savedLog += state.newCachedLog;
    state.newCachedLog.clear();
    KeepSessionLinesInBounds(state.savedLog, AfterSessionStart(state.savedLog, state.sessionInSavedLog), state);
    if (state.keepFileAsItIs) return;
    BackgroundFileWrites::Request request;
    request.path = CachedLogPath().string();
    request.text = state.savedLog;
    BackgroundFileWrites::Queue(std::move(request),
                                [](const BackgroundFileWrites::Outcome& outcome) {
                                    // Kept with the session's lines, so the next save that can write the file has it.
                                    if (!outcome.done) Log("QLLogger", "the session log was not saved: " + outcome.error, Type::Error);
                                });
}

std::string QLLogger::CachedLogForReport() { return Logger().savedLog + Logger().newCachedLog; }

void QLLogger::UploadCachedLog() {
    const auto& sender = Logger().reportSender;
    if (!sender) {
        Log("QLLogger", "no diagnostics report can be sent: the report flow is not set up.", Type::Error);
        return;
    }
    sender(CachedLogForReport());
}

void QLLogger::SetReportSender(ReportSender sender) { Logger().reportSender = std::move(sender); }

std::string QLLogger::ProcessSavedLog(const std::vector<std::string>& lines) {
    std::size_t cut = 0;
    std::unordered_set<std::string> seen;
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (lines[i].rfind(SessionStartSymbol, 0) != 0) continue;
        if (seen.insert(lines[i]).second) cut = i;
        if (static_cast<int>(seen.size()) >= SaveLogDays) break;
    }
    std::string kept;
    for (std::size_t i = cut; i < lines.size(); ++i) kept.append(lines[i]).append("\n");
    return kept;
}

}  // namespace TB::QL

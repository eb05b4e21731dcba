#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/diagnostics/SourceSite.h"

namespace engine {

// Values match the engine the app was written for; they are logged and compared.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogType type);

// 0 for Log, 1 for Warning, 2 for Error, Assert and Exception.
int Severity(LogType type);

// Process-wide logging. Safe from any thread; sinks may be called from worker threads. Every
// line is masked by SecretMask before any sink sees it.
class Debug {
public:
    using Sink = std::function<void(LogType type, const std::string& message)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    // The same, for posted work that failed: the line names where it was posted,
    // "<failure> (posted at File.cpp:123 (Function))".
    static void LogException(std::exception_ptr exception, const SourceSite& postedAt);
    static void Write(LogType type, std::string_view message);
    // The text LogException writes for a failure: its what(), or a stand-in.
    static std::string Describe(std::exception_ptr exception);
    // Describe, followed by where the failed work was posted: "<failure> (posted at File.cpp:123
    // (Function))".
    static std::string Describe(std::exception_ptr exception, const SourceSite& postedAt);
    // A place in the code for log lines: "File.cpp:123 (Namespace::Class::Function)", the file
    // without its folders and the function without its return type and parameters.
    static std::string Site(const SourceSite& where);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    // No call made after this starts reaches the sink, and it returns only once no other thread
    // is still inside the sink, so what the sink refers to may go right after. A sink that
    // removes itself does not wait for its own call.
    static void RemoveSink(int id);
    // Prints every line at or above the severity of `minimum` to stderr, its rich-text tags
    // shown as terminal colours on a terminal and taken out elsewhere (see ConsoleText).
    static int AddStderrSink(LogType minimum);
};

// Runs a callback the way the frame loop runs scene code: an exception is logged, not passed on.
template <class F>
void CatchAndLog(F&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}
// The same for posted work: the line names where it was posted.
template <class F>
void CatchAndLog(F&& callback, const SourceSite& postedAt) noexcept {
    try {
        callback();
    } catch (...) {
        Debug::LogException(std::current_exception(), postedAt);
    }
}

}  // namespace engine

#include "engine/diagnostics/Debug.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Debug::Sink sink;
};

using SinkList = std::vector<SinkEntry>;

// Guards `sinks` and `nextId`; the list itself is copy-on-write so sinks run outside the lock.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<const SinkList>& Sinks() {
    static std::shared_ptr<const SinkList> sinks = std::make_shared<SinkList>();
    return sinks;
}
int nextId = 1;

std::string Describe(std::exception_ptr exception) {
    if (!exception) return "unknown exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

int Severity(LogType type) {
    switch (type) {
        case LogType::Log: return 0;
        case LogType::Warning: return 1;
        default: return 2;
    }
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& exception) { Write(LogType::Exception, exception.what()); }
void Debug::LogException(std::exception_ptr exception) { Write(LogType::Exception, Describe(exception)); }

void Debug::Write(LogType type, std::string_view message) {
    std::shared_ptr<const SinkList> sinks;
    {
        std::lock_guard lock(SinkMutex());
        sinks = Sinks();
    }
    const std::string text(message);
    for (const auto& entry : *sinks) entry.sink(type, text);
}

int Debug::AddSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    auto next = std::make_shared<SinkList>(*Sinks());
    const int id = nextId++;
    next->push_back({id, std::move(sink)});
    Sinks() = std::move(next);
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard lock(SinkMutex());
    auto next = std::make_shared<SinkList>(*Sinks());
    std::erase_if(*next, [id](const SinkEntry& e) { return e.id == id; });
    Sinks() = std::move(next);
}

}  // namespace engine

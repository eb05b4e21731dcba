#include "engine/diagnostics/Debug.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/diagnostics/SecretMask.h"

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Debug::Sink sink;
    std::atomic<int> calls{0};         // threads inside the sink now
    std::atomic<bool> removed{false};  // set by RemoveSink; no call starts after it
};

using SinkList = std::vector<std::shared_ptr<SinkEntry>>;

// Guards `sinks` and `nextId`, and is the lock RemoveSink waits under; the list itself is
// copy-on-write so sinks run outside the lock.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}
std::condition_variable& SinkLeft() {
    static std::condition_variable left;
    return left;
}
std::shared_ptr<const SinkList>& Sinks() {
    static std::shared_ptr<const SinkList> sinks = std::make_shared<SinkList>();
    return sinks;
}
int nextId = 1;

class SinkCall;

// The sink calls this thread is inside, innermost first, each linking to the one around it: a
// sink that removes itself does not wait for its own call. A plain pointer: a thread-local with
// a destructor would have its first log line of a thread wait on the dynamic loader's lock,
// which another thread's library loading may hold for milliseconds.
thread_local const SinkCall* innermostCall = nullptr;

// One call of a sink. The count goes up before `removed` is read, and RemoveSink sets `removed`
// before it reads the count (both sequentially consistent), so either the call sees the removal
// and does not start, or RemoveSink sees the call and waits for it.
class SinkCall {
public:
    explicit SinkCall(SinkEntry& entry) : _entry(entry) {
        _entry.calls.fetch_add(1);
        _entered = !_entry.removed.load();
        if (_entered) {
            _outer = innermostCall;
            innermostCall = this;
        }
    }
    ~SinkCall() {
        if (_entered) innermostCall = _outer;
        _entry.calls.fetch_sub(1);
        if (_entry.removed.load()) {
            std::lock_guard lock(SinkMutex());
            SinkLeft().notify_all();
        }
    }
    SinkCall(const SinkCall&) = delete;
    SinkCall& operator=(const SinkCall&) = delete;
    bool entered() const { return _entered; }

    // Calls of `entry` this thread is inside.
    static int OwnCalls(const SinkEntry* entry) {
        int own = 0;
        for (const SinkCall* call = innermostCall; call; call = call->_outer) own += &call->_entry == entry ? 1 : 0;
        return own;
    }

private:
    SinkEntry& _entry;
    bool _entered;
    const SinkCall* _outer = nullptr;
};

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

void Debug::LogException(std::exception_ptr exception, const SourceSite& postedAt) {
    Write(LogType::Exception, Describe(exception, postedAt));
}

std::string Debug::Describe(std::exception_ptr exception, const SourceSite& postedAt) {
    return Describe(exception) + " (posted at " + Site(postedAt) + ")";
}

std::string Debug::Site(const SourceSite& where) {
    std::string_view file = where.file_name();
    if (const auto slash = file.find_last_of('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    std::string site(file);
    site += ':' + std::to_string(where.line());
    if (const std::string_view function = where.function_name(); !function.empty()) {
        site += " (";
        site += function;
        site += ')';
    }
    return site;
}

std::string Debug::Describe(std::exception_ptr exception) {
    if (!exception) return "unknown exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

void Debug::Write(LogType type, std::string_view message) {
    std::shared_ptr<const SinkList> sinks;
    {
        std::lock_guard lock(SinkMutex());
        sinks = Sinks();
    }
    if (sinks->empty()) return;
    // One place that every line passes, whichever logger wrote it: no sink sees a secret.
    const std::string text = SecretMask::Apply(message);
    for (const auto& entry : *sinks) {
        const SinkCall call(*entry);
        if (call.entered()) entry->sink(type, text);
    }
}

int Debug::AddSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    auto next = std::make_shared<SinkList>(*Sinks());
    const int id = nextId++;
    auto entry = std::make_shared<SinkEntry>();
    entry->id = id;
    entry->sink = std::move(sink);
    next->push_back(std::move(entry));
    Sinks() = std::move(next);
    return id;
}

void Debug::RemoveSink(int id) {
    std::unique_lock lock(SinkMutex());
    std::shared_ptr<SinkEntry> removed;
    auto next = std::make_shared<SinkList>(*Sinks());
    std::erase_if(*next, [&](const std::shared_ptr<SinkEntry>& entry) {
        if (entry->id != id) return false;
        removed = entry;
        return true;
    });
    if (!removed) return;
    Sinks() = std::move(next);
    removed->removed.store(true);
    const int own = SinkCall::OwnCalls(removed.get());
    SinkLeft().wait(lock, [&] { return removed->calls.load() <= own; });
}

}  // namespace engine

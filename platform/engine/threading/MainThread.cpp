#include "engine/threading/MainThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

// The bound main thread; a default id while none is bound.
std::atomic<std::thread::id> boundMainThread{};

}  // namespace

bool MainThread::IsCurrent() { return boundMainThread.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

bool MainThread::IsBound() { return boundMainThread.load(std::memory_order_relaxed) != std::thread::id(); }

namespace detail {

void BindMainThread(std::thread::id thread) { boundMainThread.store(thread); }

bool OnMainThreadOrUnbound() {
    const std::thread::id bound = boundMainThread.load(std::memory_order_relaxed);
    return bound == std::thread::id() || bound == std::this_thread::get_id();
}

void ReportOffMainThread(const char* what) {
    const std::string message = std::string(what) +
                                " was used off the main thread. It belongs to the main thread: post the work there "
                                "with MainThreadRunner::Post, or hand a worker's result back with "
                                "WorkerPool::PostAndReply.";
    std::fprintf(stderr, "[Assert] %s\n", message.c_str());
    Debug::Write(LogType::Assert, message);
    std::abort();
}

}  // namespace detail
}  // namespace engine

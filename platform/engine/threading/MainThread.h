#pragma once

#include <thread>

namespace engine {

// Which thread is the main thread: the one that runs the frame loop, known while a
// MainThreadRunner is bound to it (from a Runtime's construction to its destruction).
//
// Engine objects, their ids and weak references, events and task completion belong to the main
// thread. Their entry points call AssertMainThread; in a debug build a call from another thread
// stops the process at once with a line that names the type and says how to hand the work over
// (post it to the main thread), so the misuse fails where it was made. Release builds check
// nothing. Without a bound main thread (plain unit tests, tools) nothing is checked.
//
// Threads: safe from any thread.
class MainThread {
public:
    // True on the bound main thread; false elsewhere and while none is bound.
    static bool IsCurrent();
    // True while a main thread is bound.
    static bool IsBound();
};

namespace detail {
[[noreturn]] void ReportOffMainThread(const char* what);
bool OnMainThreadOrUnbound();
// Called by ScopedMainThreadRunner; a default id unbinds.
void BindMainThread(std::thread::id thread);
}  // namespace detail

// `what` names the type or call for the report ("engine::Ref").
inline void AssertMainThread([[maybe_unused]] const char* what) {
#ifndef NDEBUG
    if (!detail::OnMainThreadOrUnbound()) detail::ReportOffMainThread(what);
#endif
}

}  // namespace engine

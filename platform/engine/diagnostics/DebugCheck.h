#pragma once

#include <string_view>

#include "engine/diagnostics/SourceSite.h"

// ENGINE_DCHECK(condition, message): an invariant of the engine that, once broken, would corrupt
// state without a sign (a slot freed twice, a pool joining itself, the world changed while it is
// torn down). A debug build stops at the broken invariant: the line names the check, the message
// and where it failed, then the process aborts. A release build compiles the check away; the
// condition and the message are not evaluated. The message is a string or a text; it is built
// only when the check fails.
//
// Threads: safe from any thread.
#ifndef NDEBUG
#define ENGINE_DCHECK(condition, message)                                                                   \
    do {                                                                                                    \
        if (!(condition)) [[unlikely]]                                                                      \
            ::engine::detail::FailCheck(#condition, (message), ::engine::SourceSite::Current());             \
    } while (false)
#else
#define ENGINE_DCHECK(condition, message) \
    do {                                  \
        (void)sizeof(!(condition));       \
    } while (false)
#endif

namespace engine::detail {

// Writes "[Assert] <message> (check `<condition>` failed at File.cpp:12 (Function))" to stderr
// and the log, then aborts.
[[noreturn]] void FailCheck(const char* condition, std::string_view message, SourceSite where);

}  // namespace engine::detail

#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {

// The id of a process that has just ended and been reaped, as a writer that died in the middle of
// a write leaves in its temporaries' names; -1 when none could be made.
inline pid_t GoneProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    if (child < 0) return -1;
    int status = 0;
    return ::waitpid(child, &status, 0) == child ? child : -1;
}

}  // namespace engine::testing

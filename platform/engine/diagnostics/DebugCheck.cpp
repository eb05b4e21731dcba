#include "engine/diagnostics/DebugCheck.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/diagnostics/Debug.h"

namespace engine::detail {

void FailCheck(const char* condition, std::string_view message, SourceSite where) {
    const std::string line = std::string(message) + " (check `" + condition + "` failed at " + Debug::Site(where) + ")";
    std::fprintf(stderr, "[Assert] %s\n", line.c_str());
    Debug::Write(LogType::Assert, line);
    std::abort();
}

}  // namespace engine::detail

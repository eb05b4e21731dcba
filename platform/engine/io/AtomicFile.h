#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe whole-file writes. Every save file and preference file of the
// app goes through here, so a crash or a full disk never leaves a half-written file behind.
class AtomicFile {
public:
    // Writes `bytes` to a temporary file beside `path`, syncs it, renames it over `path` and
    // syncs the folder. Missing parent folders are created. On failure the previous file is
    // left as it was, the temporary file is removed and `error` (if given) names the path and
    // the OS error.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

    // Reads the whole file into `out`. On failure `out` is left unchanged.
    static bool Read(const std::filesystem::path& path, std::string& out, std::string* error = nullptr);
};

}  // namespace engine

#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/file/FileReader.h"

// Helpers shared by the fuzz targets. A target answers 0 for every input; a broken promise of
// the code under test stops the run through Require, which libFuzzer reports like a crash.
namespace quillora::fuzz {

inline std::string_view Text(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

// A scratch folder of this process, made once and removed at exit. The path is never destroyed:
// a function-local static would be gone before the atexit handler that removes its folder runs.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path* const folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        auto* made = new std::filesystem::path(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return made;
    }();
    return *folder;
}

// A scratch folder in memory where the system has a memory file system, else in ScratchFolder;
// removed at exit. For targets whose inputs are saved with syncs, which a disk would slow a
// hundredfold.
inline const std::filesystem::path& InMemoryFolder() {
    static const std::filesystem::path* const folder = [] {
        std::error_code error;
        if (!std::filesystem::is_directory("/dev/shm", error)) return new std::filesystem::path(ScratchFolder() / "in-memory");
        auto* made = new std::filesystem::path(std::filesystem::path("/dev/shm") / ("quillora-fuzz-" + std::to_string(::getpid())));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(InMemoryFolder(), ignored);
        });
        return made;
    }();
    return *folder;
}

// The whole of a file the code under test wrote, through the one whole-file reader; empty when it
// cannot be read.
inline std::string FileText(const std::filesystem::path& path) {
    std::string text;
    engine::FileReader::Read(path, text);
    return text;
}

}  // namespace quillora::fuzz

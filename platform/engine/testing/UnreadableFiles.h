#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/file/FileReader.h"

namespace engine::testing {

// What can stand where the app expects one of its files and can never be read as one. Each
// answers false when the system would not make it.

// A FIFO: opening it to read waits for a writer unless the reader refuses to wait.
inline bool MakeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

// A file of `size` bytes that takes no space on disk (holes read as zeros).
inline bool MakeSparseFile(const std::filesystem::path& path,
                           std::uintmax_t size = engine::FileReader::MaxReadSize + 1) {
    std::ofstream(path, std::ios::binary | std::ios::app).close();
    return ::truncate(path.c_str(), static_cast<off_t>(size)) == 0;
}

}  // namespace engine::testing

#pragma once

#include <filesystem>
#include <string>

#include "engine/file/FileReader.h"

namespace engine::testing {

// The whole of a file a test reads back (one the code under test wrote, or one of the project's
// own content files) through the one whole-file reader; empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& path) {
    std::string text;
    FileReader::Read(path, text);
    return text;
}

}  // namespace engine::testing

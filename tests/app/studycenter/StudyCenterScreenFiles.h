#pragma once

#include <filesystem>

namespace TB::QL::testing {

// The study center's screen files of the repository's content, in a test's content folder.
inline void WriteStudyCenterScreens(const std::filesystem::path& contentPath) {
    const auto from = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources" / "StudyCenter";
    const auto to = contentPath / "Resources" / "StudyCenter";
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
}

}  // namespace TB::QL::testing

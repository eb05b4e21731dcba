#pragma once

#include <filesystem>

namespace sound_test {

// Puts the shipped sounds (content/Resources/Sounds) into a test's own content folder, for tests
// of what the shipped sound lists hold and play.
inline void CopyShippedSounds(const std::filesystem::path& contentPath) {
    std::filesystem::copy(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources" / "Sounds",
                          contentPath / "Resources" / "Sounds", std::filesystem::copy_options::recursive);
}

}  // namespace sound_test

/*
 * Copies a fixed list of screen files from the source tree's content/Resources into the same place
 * under a test's content folder, so that a center loaded there finds its real layouts.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/testing/FileText.h"

namespace my_center_test {

// The parents' center's and the game settings' screen files of the repository's content, in a
// test's content folder.
inline void WriteScreenFiles(const std::filesystem::path& contentPath) {
    for (const char* name : {"TBMyCenterUI_Landscape.prefab.json", "TBMyCenterUI_Portrait.prefab.json",
                             "TBGameSettingsOverlay_Landscape.prefab.json", "TBGameSettingsOverlay_Portrait.prefab.json",
                             "AboutUsOverlay_Landscape.prefab.json", "AboutUsOverlay_Portrait.prefab.json",
                             "TBMyCenterPrivacyServicesOverlay_Landscape.prefab.json", "TBMyCenterPrivacyServicesOverlay_Portrait.prefab.json",
                             "NewsPageUI.prefab.json", "TBGameSettingsButton.prefab.json", "TBGameSettingsToggleButton.prefab.json",
                             "TBGameSettingsMultiOptionButton.prefab.json"}) {
        // An ofstream does not create folders, so Resources must already exist under contentPath.
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the next one starts.
        std::ofstream(contentPath / "Resources" / name) << engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources" / name);
    }
}

}  // namespace my_center_test

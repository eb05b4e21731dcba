#pragma once

#include <string_view>

namespace engine {
class RenderTexture;
}

namespace engine::testing {

// Tests that show a picture keep it when asked: with QUILLORA_SCREENSHOTS naming a folder, the
// picture is written there as a PNG named `fileName` (atomically), so documentation screenshots
// come from the same scenes the tests check. Without it nothing is written.
void SaveScreenshotWhenAsked(RenderTexture& picture, std::string_view fileName);

}  // namespace engine::testing

/*
 * Copies a render texture's pixels into a CPU-side texture, encodes them as PNG and writes the
 * file, but only when the environment variable names a folder.
 */
#include "engine/testing/Screenshot.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/AtomicFile.h"

namespace engine::testing {

void SaveScreenshotWhenAsked(RenderTexture& picture, std::string_view fileName) {
    const char* folder = std::getenv("QUILLORA_SCREENSHOTS");
    // An empty value counts as unset, so no pixels are read back in either case.
    if (!folder || !*folder) return;
    Texture2D copy(picture.width(), picture.height(), TextureFormat::RGB24);
    // ReadPixels reads from the active target, so the previous one is put back afterwards for the
    // test's later drawing.
    RenderTexture* before = RenderTexture::active();
    RenderTexture::SetActive(&picture);
    copy.ReadPixels(Rect(0.0f, 0.0f, static_cast<float>(picture.width()), static_cast<float>(picture.height())), 0, 0);
    RenderTexture::SetActive(before);
    const auto png = copy.EncodeToPNG();
    std::string error;
    const auto path = std::filesystem::path(folder) / std::string(fileName);
    EXPECT_TRUE(AtomicFile::Write(path, {reinterpret_cast<const char*>(png.data()), png.size()}, &error)) << path << ": " << error;
}

}  // namespace engine::testing

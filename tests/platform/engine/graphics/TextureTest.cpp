#include <gtest/gtest.h>

#include <iterator>

#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace engine {
namespace {

class TextureTest : public testing::EngineTest {};

TEST_F(TextureTest, PngRoundTripKeepsPixelsAndRowOrder) {
    Texture2D picture(3, 2);
    picture.SetPixel(0, 0, {255, 0, 0, 255});     // bottom-left
    picture.SetPixel(2, 1, {0, 0, 255, 128});     // top-right, half transparent
    const auto png = picture.EncodeToPNG();
    Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(png));
    ASSERT_EQ(decoded.width(), 3);
    ASSERT_EQ(decoded.height(), 2);
    EXPECT_EQ(decoded.GetPixels32(), picture.GetPixels32());
    // Without alpha every pixel comes back opaque.
    Texture2D rgb(3, 2, TextureFormat::RGB24);
    ASSERT_TRUE(rgb.SetPixels32(picture.GetPixels32()));
    Texture2D opaque;
    ASSERT_TRUE(opaque.LoadImage(rgb.EncodeToPNG()));
    EXPECT_EQ(opaque.GetPixel(2, 1).a, 255);
    EXPECT_EQ(opaque.format(), TextureFormat::RGB24);
}

TEST_F(TextureTest, BadImageDataIsRefusedAndLeavesTheTextureAsItWas) {
    Texture2D picture(2, 2);
    const std::string truncated = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    for (const std::string& bytes : {std::string(), std::string("not an image"), truncated}) {
        EXPECT_FALSE(picture.LoadImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    }
    EXPECT_EQ(picture.width(), 2);
    EXPECT_TRUE(log().Contains("Texture2D: "));
}

// Files the decoder would mishandle (tables that overrun it, a chunk that claims gigabytes) are
// refused before it sees them; the fuzz target found them.
TEST_F(TextureTest, CorruptFilesThatWouldMisleadTheDecoderAreRefused) {
    for (const char* name : {"jpeg-too-many-codes.jpg", "jpeg-fill-bytes-then-too-many-codes.jpg", "png-chunk-longer-than-data.png"}) {
        const std::string file = engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/tests/fuzz/corpus/image_decode/" + name);
        const std::vector<std::uint8_t> bytes(file.begin(), file.end());
        ASSERT_FALSE(bytes.empty()) << name;
        Texture2D picture(2, 2);
        EXPECT_FALSE(picture.LoadImage(bytes)) << name;
    }
    EXPECT_TRUE(log().Contains("corrupt data"));
}

TEST_F(TextureTest, CacheLoadsContentPicturesOnceAndLogsMissingOnes) {
    Texture2D source(4, 4);
    const auto png = source.EncodeToPNG();
    WriteResource("UI/Dot.png", std::string(png.begin(), png.end()));
    const auto first = TextureCache::Find("UI/Dot");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(TextureCache::Find("UI/Dot"), first);
    EXPECT_FALSE(TextureCache::Find("UI/Missing"));
    EXPECT_FALSE(TextureCache::Find("UI/Missing"));
    EXPECT_EQ(log().Count("no picture 'UI/Missing'"), 1);
}

}  // namespace
}  // namespace engine

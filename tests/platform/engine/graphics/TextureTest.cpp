#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"
#include "engine/threading/WorkerPool.h"

namespace engine {
namespace {

class TextureTest : public testing::EngineTest {
protected:
    // A picture of its own colours, written as a content file; the PNG bytes are answered.
    std::vector<std::uint8_t> WritePicture(const std::string& name, int seed) {
        Texture2D source(3 + seed % 5, 2 + seed % 3);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.SetPixel(x, y, {static_cast<std::uint8_t>(seed * 37 + x), static_cast<std::uint8_t>(y * 50),
                                       static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(128 + x * 20)});
        const auto png = source.EncodeToPNG();
        WriteResource(name + ".png", std::string(png.begin(), png.end()));
        return png;
    }

    // The decodes ahead are posted to the shared pool: done once nothing posted is left.
    static void WaitForWorkers() {
        while (WorkerPool::Shared().unfinished() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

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

// The renderer's copy of a changed picture: every channel value under every alpha rounds as
// (v × a + 127) / 255, opaque pixels come through as they are, and a second change is seen.
TEST_F(TextureTest, RendererCopyPremultipliesEveryChannelAndAlphaExactly) {
    Texture2D picture(256, 256);
    for (int a = 0; a < 256; ++a)
        for (int v = 0; v < 256; ++v)
            picture.SetPixel(v, a, Color32(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                                           static_cast<std::uint8_t>(v / 2), static_cast<std::uint8_t>(a)));
    const auto expected = [](Color32 c) {
        auto scale = [&c](unsigned v) { return (v * c.a + 127u) / 255u; };
        return scale(c.r) | scale(c.g) << 8 | scale(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
    };
    const auto& pixels = picture.GetPixels32();
    const auto& premultiplied = picture.premultiplied();
    ASSERT_EQ(premultiplied.size(), pixels.size());
    int wrong = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) wrong += premultiplied[i] != expected(pixels[i]);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(premultiplied[255u * 256u + 7u], 0xFF03F807u);  // opaque (7, 248, 3)
    EXPECT_EQ(premultiplied[7u], 0u);  // transparent: black

    picture.SetPixel(7, 255, Color32(10, 20, 30, 128));
    EXPECT_EQ(picture.premultiplied()[255u * 256u + 7u], expected(Color32(10, 20, 30, 128)));

    // A painted block over a current copy (a web page scrolled): its changed rows are copied
    // again, its unchanged ones and everything outside it stay as they were.
    std::vector<std::uint8_t> block(40 * 3 * 4);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 37 % 251);
    for (int c = 0; c < 40; ++c) {
        const Color32 same = picture.GetPixels32()[static_cast<std::size_t>(11 * 256 + 100 + c)];
        std::uint8_t* at = &block[static_cast<std::size_t>((40 + c) * 4)];
        at[0] = same.r, at[1] = same.g, at[2] = same.b, at[3] = same.a;
    }
    ASSERT_TRUE(picture.SetPixelBlock(100, 10, 40, 3, block));
    const auto& painted = picture.premultiplied();
    wrong = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) wrong += painted[i] != expected(picture.GetPixels32()[i]);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(picture.GetPixels32()[10u * 256u + 100u], Color32(block[0], block[1], block[2], block[3]));
}

// JPEG is lossy: a flat colour comes back close, the size exact, the row order kept, and the
// bytes are a JPEG's (not a PNG's under another name).
TEST_F(TextureTest, JpegEncodingKeepsTheSizeRowOrderAndColoursClose) {
    Texture2D picture(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) picture.SetPixel(x, y, y < 4 ? Color32{200, 40, 40, 255} : Color32{40, 40, 200, 255});
    const auto jpeg = picture.EncodeToJPG(90);
    ASSERT_GE(jpeg.size(), 3u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);  // start of image
    Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(jpeg));
    EXPECT_EQ(decoded.width(), 16);
    EXPECT_EQ(decoded.height(), 8);
    const Color32 bottom = decoded.GetPixel(2, 1), top = decoded.GetPixel(2, 6);
    EXPECT_NEAR(bottom.r, 200, 12);
    EXPECT_NEAR(bottom.b, 40, 12);
    EXPECT_NEAR(top.b, 200, 12);
    EXPECT_EQ(top.a, 255);
    EXPECT_TRUE(Texture2D().EncodeToJPG().empty()) << "no pixels, no bytes";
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

// Empty data chunks are legal PNG; the decoder would read them from a buffer it has not made.
TEST_F(TextureTest, APngWithEmptyDataChunksDecodesAsWithoutThem) {
    Texture2D picture(4, 4);
    picture.SetPixel(1, 2, {10, 200, 30, 255});
    std::vector<std::uint8_t> png = picture.EncodeToPNG();
    const std::uint8_t emptyData[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    const auto firstChunkEnd = png.begin() + 8 + 12 + 13;  // the signature and IHDR
    png.insert(firstChunkEnd, std::begin(emptyData), std::end(emptyData));
    png.insert(png.end() - 12, std::begin(emptyData), std::end(emptyData));  // and one before IEND
    Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.GetPixels32(), picture.GetPixels32());
    const std::string file = engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/tests/fuzz/corpus/image_decode/png-empty-data-chunk.png");
    Texture2D fuzzed(2, 2);
    fuzzed.LoadImage(std::vector<std::uint8_t>(file.begin(), file.end()));  // refused or not, read safely
}

// A missing picture answers none without a word: the renderer names the ones a drawing misses.
TEST_F(TextureTest, CacheLoadsContentPicturesOnceAndAnswersNoneForMissingOnes) {
    Texture2D source(4, 4);
    const auto png = source.EncodeToPNG();
    WriteResource("UI/Dot.png", std::string(png.begin(), png.end()));
    const auto first = TextureCache::Find("UI/Dot");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(TextureCache::Find("UI/Dot"), first);
    EXPECT_FALSE(TextureCache::Find("UI/Missing"));
    EXPECT_FALSE(TextureCache::Find("UI/Missing"));
    EXPECT_FALSE(log().Contains("UI/Missing"));
}

// A picture drawn by code is drawn once, when first asked for, and named; a picture registered
// or removed under its name in the meantime drops the drawing.
TEST_F(TextureTest, DrawnPicturesAreDrawnWhenFirstAskedFor) {
    int drawn = 0;
    const auto draw = [&drawn] {
        ++drawn;
        return std::make_shared<Texture2D>(2, 3);
    };
    TextureCache::RegisterDrawn("Drawn/Star", draw);
    TextureCache::RegisterDrawn("Drawn/Replaced", draw);
    TextureCache::RegisterDrawn("Drawn/Removed", draw);
    EXPECT_EQ(drawn, 0);
    const auto star = TextureCache::Find("Drawn/Star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->height(), 3);
    EXPECT_EQ(star->name(), "Drawn/Star");
    EXPECT_EQ(TextureCache::Find("Drawn/Star"), star);
    EXPECT_EQ(drawn, 1);
    const auto replacement = std::make_shared<Texture2D>(5, 5);
    TextureCache::Register("Drawn/Replaced", replacement);
    TextureCache::Remove("Drawn/Removed");
    EXPECT_EQ(TextureCache::Find("Drawn/Replaced"), replacement);
    EXPECT_FALSE(TextureCache::Find("Drawn/Removed"));
    EXPECT_EQ(drawn, 1);
}

// Whether a picture's decode ahead is still queued, running or done when it is asked for, Find
// answers what a load there and then gives, the renderer's copy included.
TEST_F(TextureTest, PicturesDecodedAheadAnswerAsASynchronousLoad) {
    std::vector<std::string> names;
    std::vector<std::vector<std::uint8_t>> files;
    for (int i = 0; i < 24; ++i) {
        names.push_back("Ahead/Picture" + std::to_string(i));
        files.push_back(WritePicture(names.back(), i));
    }
    const auto expect = [&](size_t i, const std::shared_ptr<Texture2D>& found) {
        Texture2D loaded;
        ASSERT_TRUE(loaded.LoadImage(files[i]));
        ASSERT_TRUE(found) << names[i];
        EXPECT_EQ(found->name(), names[i]);
        EXPECT_EQ(found->GetPixels32(), loaded.GetPixels32()) << names[i];
        EXPECT_EQ(found->premultiplied(), loaded.premultiplied()) << names[i];
        EXPECT_EQ(TextureCache::Find(names[i]), found) << "kept once taken";
    };
    TextureCache::DecodeAhead(names);
    EXPECT_EQ(TextureCache::decodingAhead(), 24);
    // Asked for at once, while most are queued or on their way.
    for (size_t i = 0; i < 12; ++i) expect(i, TextureCache::Find(names[i]));
    WaitForWorkers();
    for (size_t i = 12; i < names.size(); ++i) expect(i, TextureCache::Find(names[i]));
    EXPECT_EQ(TextureCache::decodingAhead(), 0);
    TextureCache::DecodeAhead(names);  // known now: nothing to decode again
    EXPECT_EQ(TextureCache::decodingAhead(), 0);
}

// A picture that is missing, refused, corrupt or replaced meanwhile answers as it would have
// without the decode ahead, and its error is reported by the Find that asks, not by the worker.
TEST_F(TextureTest, PicturesAskedForAheadThatFailOrChangeAnswerAsBefore) {
    WriteResource("Ahead/Corrupt.png", "\x89PNG\r\n\x1a\n not a picture");
    WritePicture("Ahead/Replaced", 1);
    WritePicture("Ahead/Removed", 2);
    TextureCache::DecodeAhead({"Ahead/Missing", "Ahead/Corrupt", "../Outside", "Ahead/Replaced", "Ahead/Removed"});
    const auto replacement = std::make_shared<Texture2D>(7, 7);
    TextureCache::Register("Ahead/Replaced", replacement);
    WaitForWorkers();
    EXPECT_FALSE(log().Contains("Ahead/Corrupt"));
    EXPECT_FALSE(log().Contains("Outside"));

    EXPECT_FALSE(TextureCache::Find("Ahead/Missing"));
    EXPECT_FALSE(log().Contains("Ahead/Missing"));
    EXPECT_FALSE(TextureCache::Find("Ahead/Corrupt"));
    EXPECT_EQ(log().Count("Texture2D: cannot decode the image 'Ahead/Corrupt'"), 1);
    EXPECT_FALSE(TextureCache::Find("../Outside"));
    EXPECT_EQ(log().Count("Resources: refused the path '../Outside'"), 1);
    EXPECT_EQ(TextureCache::Find("Ahead/Replaced"), replacement);
    TextureCache::Remove("Ahead/Removed");
    const auto reloaded = TextureCache::Find("Ahead/Removed");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->width(), 5);
    EXPECT_EQ(TextureCache::decodingAhead(), 0);
}

}  // namespace
}  // namespace engine

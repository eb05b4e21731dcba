/*
 * Reads QR codes back from pictures made by the project's own generator, so encoder and decoder
 * check each other. Textures become grey images first, which can be cropped or mirrored before
 * decoding. Textures count rows from the bottom and grey images from the top, and the last test
 * pins that turn down with pixels small enough to follow by hand.
 */
#include "sdk/qrcode/QRCodeDecoder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "sdk/qrcode/QRCodeGenerator.h"

namespace {

using sdk::qrcode::GrayImage;
using sdk::qrcode::QRCodeDecoder;
using sdk::qrcode::QRCodeGenerator;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class QRCodeDecoderTest : public engine::testing::EngineTest {};

TEST_F(QRCodeDecoderTest, TheEncodersPicturesReadBackAsTheirTexts) {
    // The texts cover a character of several bytes, a short word, and 300 letters, whose code has
    // many more modules and so smaller ones in the same 400 pixels.
    for (const std::string& text : std::vector<std::string>{"https://cards.example/weapp/ql?char=永", "hello", std::string(300, 'q')}) {
        const auto picture = QRCodeGenerator().CreateQRCode(text, 400);
        ASSERT_NE(picture, nullptr);
        EXPECT_THAT(QRCodeDecoder::DetectAndDecode(GrayImage::FromTexture(*picture)), ElementsAre(text));
    }
}

TEST_F(QRCodeDecoderTest, TwoCodesSideBySideGiveBothTextsAndABlankPictureNone) {
    const auto a = QRCodeGenerator().CreateQRCode("card A", 200);
    const auto b = QRCodeGenerator().CreateQRCode("card B", 200);
    engine::Texture2D both(440, 240);
    std::vector<engine::Color32> white(440 * 240, engine::Color32(255, 255, 255, 255));
    both.SetPixels32(white);
    // One code fills columns 10 to 209 and the other 230 to 429, which leaves 20 white pixels
    // between them.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            both.SetPixel(10 + x, 20 + y, a->GetPixel(x, y));
            both.SetPixel(230 + x, 20 + y, b->GetPixel(x, y));
        }
    const GrayImage image = GrayImage::FromTexture(both);
    EXPECT_THAT(QRCodeDecoder::DetectAndDecode(image), UnorderedElementsAre("card A", "card B"));

    GrayImage right;
    // The crop starts at column 220, in the middle of the gap, so only the right code is in it.
    // The error text may be left out by passing null.
    ASSERT_TRUE(image.Crop(220, 0, 440, 240, right, nullptr));
    EXPECT_THAT(QRCodeDecoder::DetectAndDecode(right), ElementsAre("card B"));

    EXPECT_TRUE(QRCodeDecoder::DetectAndDecode(GrayImage::FromTexture(engine::Texture2D(64, 64))).empty());
    EXPECT_TRUE(QRCodeDecoder::DetectAndDecode(GrayImage{}).empty());
    // The image claims 10 x 10 pixels but holds none, and must be answered with no texts.
    EXPECT_TRUE(QRCodeDecoder::DetectAndDecode(GrayImage{10, 10, {}}).empty()) << "pixels missing";
}

TEST_F(QRCodeDecoderTest, TexturesTurnTopRowFirstAndCropsAndMirrorsKeepTheirPixels) {
    engine::Texture2D texture(3, 2);
    // Bottom row dark, top row light: the grey picture's first row is the light one.
    texture.SetPixels32(std::vector<engine::Color32>{{0, 0, 0, 255}, {10, 10, 10, 255}, {20, 20, 20, 255},
                                                     {255, 255, 255, 255}, {200, 200, 200, 255}, {100, 100, 100, 255}});
    const GrayImage image = GrayImage::FromTexture(texture);
    ASSERT_EQ(image.width, 3);
    EXPECT_EQ(image.pixels[0], 255);
    EXPECT_EQ(image.pixels[3], 0);

    GrayImage mirrored;
    // Each row is reversed in itself and the rows keep their order: 255, 200, 100 becomes 100,
    // 200, 255.
    image.MirrorInto(mirrored);
    EXPECT_EQ(mirrored.pixels, (std::vector<std::uint8_t>{100, 200, 255, 20, 10, 0}));

    GrayImage part;
    std::string error;
    // The arguments are left, top, right and bottom, the last two exclusive: columns 1 and 2 of
    // row 1, which holds 0, 10, 20.
    ASSERT_TRUE(image.Crop(1, 1, 3, 2, part, &error));
    EXPECT_EQ(part.pixels, (std::vector<std::uint8_t>{10, 20}));
    EXPECT_FALSE(image.Crop(2, 0, 2, 2, part, &error)) << "an empty region";
    EXPECT_THAT(error, ::testing::HasSubstr("does not lie inside a 3 × 2 picture"));
    // The right edge of 4 is past the width of 3; the region is refused, not cut to fit.
    EXPECT_FALSE(image.Crop(0, 0, 4, 2, part, &error));
}

}  // namespace

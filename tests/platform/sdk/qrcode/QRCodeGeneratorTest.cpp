#include "sdk/qrcode/QRCodeGenerator.h"

#include <gtest/gtest.h>
#include <qrencode.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace {

using sdk::qrcode::QRCodeGenerator;

class QRCodeGeneratorTest : public engine::testing::EngineTest {
protected:
    // The modules the encoder gives for the text, from the top row down (true: dark).
    static std::vector<std::vector<bool>> Modules(const std::string& text) {
        QRcode* code = QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                                         0, QR_ECLEVEL_M);
        std::vector<std::vector<bool>> rows;
        for (int row = 0; row < code->width; ++row) {
            rows.emplace_back();
            for (int column = 0; column < code->width; ++column) rows.back().push_back(code->data[row * code->width + column] & 1);
        }
        QRcode_free(code);
        return rows;
    }
    static bool Dark(const engine::Texture2D& picture, int x, int y) { return picture.GetPixel(x, y).r < 128; }
};

// The picture holds exactly the encoder's modules, the right way up, in whole-pixel squares
// centred in their quiet zone, whatever the size.
TEST_F(QRCodeGeneratorTest, APictureHoldsTheEncodersModulesInWholePixelsWithTheirQuietZone) {
    const std::string text = "https://cards.example/char?char=永";
    const auto expected = Modules(text);
    const int modules = static_cast<int>(expected.size());
    for (const int size : {512, 137, modules + 2 * QRCodeGenerator::QuietZone}) {
        SCOPED_TRACE(size);
        const auto picture = QRCodeGenerator().CreateQRCode(text, size);
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->width(), size);
        ASSERT_EQ(picture->height(), size);
        const int scale = size / (modules + 2 * QRCodeGenerator::QuietZone);
        const int offset = (size - modules * scale) / 2;
        ASSERT_GE(offset, QRCodeGenerator::QuietZone * scale);
        for (int row = 0; row < modules; ++row) {
            for (int column = 0; column < modules; ++column) {
                // Every pixel of the module's square, counted from the top.
                const int left = offset + column * scale;
                const int top = size - 1 - (offset + row * scale);
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        ASSERT_EQ(Dark(*picture, left + dx, top - dy), expected[row][column]) << "module " << row << "," << column;
            }
        }
        // The quiet zone and whatever is left around it stay white (edges counted from the top
        // left, as the modules are).
        for (int i = 0; i < size; ++i) {
            for (const int edge : {0, offset - 1, offset + modules * scale, size - 1}) {
                ASSERT_FALSE(Dark(*picture, i, size - 1 - edge));
                ASSERT_FALSE(Dark(*picture, edge, i));
            }
        }
    }
    // The top-left finder pattern sits at the top left of the picture.
    const auto picture = QRCodeGenerator().CreateQRCode(text, 512);
    const int scale = 512 / (modules + 8);
    const int offset = (512 - modules * scale) / 2;
    EXPECT_TRUE(Dark(*picture, offset, 511 - offset));
    EXPECT_FALSE(Dark(*picture, offset + 7 * scale, 511 - offset));
}

TEST_F(QRCodeGeneratorTest, TextsAndSizesItCannotEncodeAnswerNoneAndSayWhy) {
    struct Case {
        std::string text;
        int size;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"", 512, "there is no text to encode"},
        {std::string(3000, 'x'), 512, "cannot encode a text of 3000 bytes: too long for a QR code"},
        {"https://cards.example/char?char=永", 28, "a 28 pixel picture cannot hold"},
        {"hello", 0, "a 0 pixel picture cannot hold 21 modules"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(QRCodeGenerator().CreateQRCode(c.text, c.size), nullptr);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.reason)) << log().Dump();
    }
}

}  // namespace

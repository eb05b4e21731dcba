#define ZX_USE_UTF8 1
#include "sdk/qrcode/QRCodeDecoder.h"

#include <ReadBarcode.h>

#include <algorithm>

#include "engine/graphics/Texture2D.h"

namespace sdk::qrcode {

GrayImage GrayImage::FromTexture(const engine::Texture2D& texture) {
    GrayImage image;
    image.width = texture.width();
    image.height = texture.height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    const auto& pixels = texture.GetPixels32();
    if (pixels.size() != image.pixels.size()) return GrayImage{};
    for (int y = 0; y < image.height; ++y) {
        const auto* source = &pixels[static_cast<std::size_t>(image.height - 1 - y) * static_cast<std::size_t>(image.width)];
        auto* target = &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)];
        for (int x = 0; x < image.width; ++x) {
            // Rec. 601 luma in fixed point.
            target[x] = static_cast<std::uint8_t>((source[x].r * 77 + source[x].g * 150 + source[x].b * 29) >> 8);
        }
    }
    return image;
}

bool GrayImage::Crop(int x0, int y0, int x1, int y1, GrayImage& out, std::string* error) const {
    if (x0 < 0 || y0 < 0 || x1 > width || y1 > height || x0 >= x1 || y0 >= y1) {
        if (error) {
            *error = "the region (" + std::to_string(x0) + ", " + std::to_string(y0) + ") - (" + std::to_string(x1) + ", " +
                     std::to_string(y1) + ") does not lie inside a " + std::to_string(width) + " × " +
                     std::to_string(height) + " picture";
        }
        return false;
    }
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = y0; y < y1; ++y)
        std::copy_n(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0)],
                    out.width, &out.pixels[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(out.width)]);
    return true;
}

void GrayImage::MirrorInto(GrayImage& out) const {
    out.width = width;
    out.height = height;
    out.pixels.resize(pixels.size());
    for (int y = 0; y < height; ++y) {
        const auto* row = &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        std::reverse_copy(row, row + width, &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)]);
    }
}

std::vector<std::string> QRCodeDecoder::DetectAndDecode(const GrayImage& image) {
    std::vector<std::string> texts;
    if (!image.IsValid()) return texts;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryDownscale(true);
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum);
    for (const auto& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid()) texts.push_back(result.text());
    return texts;
}

}  // namespace sdk::qrcode

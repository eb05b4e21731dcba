#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace sdk::qrcode {

// A grey picture, one byte a pixel, row 0 at the top (as cameras and image files give them).
struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width × height

    bool IsValid() const { return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * height; }
    // The luminance of a texture's pixels, turned so that its top row comes first.
    static GrayImage FromTexture(const engine::Texture2D& texture);
    // The columns [x0, x1) of the rows [y0, y1); false with `error` set unless 0 <= min < max <= size.
    bool Crop(int x0, int y0, int x1, int y1, GrayImage& out, std::string* error) const;
    // Left and right swapped, into `out` (which keeps its storage when its size fits).
    void MirrorInto(GrayImage& out) const;
};

// Finds and reads the QR codes of a picture with libzxing (the real decoder): turned, tilted,
// scaled or on a busy background. Holds no state, so any thread may use it at any time.
class QRCodeDecoder {
public:
    // The text of every QR code found, in the order found; empty when there is none. A picture
    // that is not valid gives none.
    static std::vector<std::string> DetectAndDecode(const GrayImage& image);
};

}  // namespace sdk::qrcode

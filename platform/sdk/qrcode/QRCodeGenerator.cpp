#include "sdk/qrcode/QRCodeGenerator.h"

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/diagnostics/Debug.h"

namespace sdk::qrcode {
namespace {

constexpr const char* LogPrefix = "QRCodeGenerator: ";

struct CodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

std::shared_ptr<engine::Texture2D> QRCodeGenerator::CreateQRCode(const std::string& text, int size) const {
    if (text.empty()) {
        engine::Debug::LogError(std::string(LogPrefix) + "there is no text to encode");
        return nullptr;
    }
    // As bytes with an explicit length: the text may hold any UTF-8, and a zero byte is data.
    const std::unique_ptr<QRcode, CodeDeleter> code(QRcode_encodeData(
        static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M));
    if (!code) {
        const int error = errno;
        engine::Debug::LogError(std::string(LogPrefix) + "cannot encode a text of " + std::to_string(text.size()) +
                                " bytes: " + (error == ERANGE ? "too long for a QR code" : std::strerror(error)));
        return nullptr;
    }
    const int modules = code->width;
    const int scale = size / (modules + 2 * QuietZone);
    if (scale < 1) {
        engine::Debug::LogError(std::string(LogPrefix) + "a " + std::to_string(size) + " pixel picture cannot hold " +
                                std::to_string(modules) + " modules and their quiet zone");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(size, size, engine::TextureFormat::RGB24);
    const engine::Color32 white(255, 255, 255, 255);
    const engine::Color32 black(0, 0, 0, 255);
    std::vector<engine::Color32> pixels(static_cast<size_t>(size) * static_cast<size_t>(size), white);
    const int offset = (size - modules * scale) / 2;
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            // Bit 0 of each byte: the module is dark.
            if ((code->data[row * modules + column] & 1) == 0) continue;
            // The code's row 0 is its top; the picture's row 0 is its bottom.
            const int top = size - 1 - (offset + row * scale);
            for (int dy = 0; dy < scale; ++dy) {
                engine::Color32* line = &pixels[static_cast<size_t>(top - dy) * static_cast<size_t>(size)];
                std::fill_n(line + offset + column * scale, scale, black);
            }
        }
    }
    texture->SetPixels32(pixels);
    return texture;
}

}  // namespace sdk::qrcode

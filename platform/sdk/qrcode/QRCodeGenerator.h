#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"

namespace sdk::qrcode {

// QR codes as pictures, encoded by libqrencode (the real encoder, not a stand-in): error
// correction level M, the smallest version that holds the text as 8-bit bytes (UTF-8 as is).
// Stateless; main thread only, as the textures it makes are.
class QRCodeGenerator {
public:
    // Modules of white border on every side, as readers need.
    static constexpr int QuietZone = 4;

    // A size × size picture of the text's QR code: black modules on white, each module the same
    // whole number of pixels, the code and its quiet zone centred. None, with an error logged that
    // says why, for an empty text, a text too long for any QR code, or a size too small to give
    // every module and the quiet zone a pixel.
    std::shared_ptr<engine::Texture2D> CreateQRCode(const std::string& text, int size) const;
};

}  // namespace sdk::qrcode

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"

namespace TB::QL::Cards {

// Pictures of printed character cards: the card itself with its QR code, and a photo-like view
// of one as a camera would see it held up (turned, scaled, on a background). Main thread only.
class CardPicture {
public:
    static constexpr int CardWidth = 600;
    static constexpr int CardHeight = 840;

    // The card's QR code of `link` on white, in a frame of the chapter's colour with one notch per
    // ten of the card number along its foot. None, with the encoder's reason logged, for a link
    // no QR code holds.
    static std::shared_ptr<engine::Texture2D> MakeCard(const std::string& link, int number, int chapter);

    // A width × height picture of the card turned by `degrees`, scaled by `scale` and centred on a
    // grained background, with the noise of `seed`.
    static engine::Texture2D MakePhoto(const engine::Texture2D& card, float degrees, float scale, int width, int height,
                                       std::uint32_t seed);
};

}  // namespace TB::QL::Cards

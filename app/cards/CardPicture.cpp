/*
 * Draws a card with a QR code inside a coloured frame, and renders a made-up photo of a card lying
 * on a table. MakeCard fills a pixel buffer in layers, each painting over the one before: frame
 * colour, white inside, code, notches. MakePhoto takes any texture as its card and works backwards
 * from each photo pixel to the card through Sample. The two share no state, and the photo's
 * randomness comes from the seed alone.
 */
#include "app/cards/CardPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "sdk/qrcode/QRCodeGenerator.h"

namespace TB::QL::Cards {
namespace {

engine::Color32 ChapterColour(int chapter) {
    static constexpr engine::Color32 colours[] = {{230, 90, 70, 255},  {240, 170, 40, 255}, {90, 180, 90, 255},
                                                  {60, 150, 220, 255}, {150, 100, 210, 255}, {230, 110, 170, 255}};
    // Six colours in turn: chapter 1 takes the first, chapter 7 the first again, and 0 or less is
    // held at the first.
    return colours[static_cast<std::size_t>(std::max(chapter - 1, 0)) % std::size(colours)];
}

// Bilinear sample of the card at (x, y) in its pixels; false outside it.
bool Sample(const engine::Texture2D& card, float x, float y, engine::Color32& colour) {
    // Checked before the casts below, which cut towards zero and would turn -0.5 into pixel 0.
    if (x < 0.0f || y < 0.0f || x > static_cast<float>(card.width() - 1) || y > static_cast<float>(card.height() - 1))
        return false;
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    // On the last column or row the neighbour is the pixel itself, so no read leaves the card.
    const int x1 = std::min(x0 + 1, card.width() - 1);
    const int y1 = std::min(y0 + 1, card.height() - 1);
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const auto a = card.GetPixel(x0, y0), b = card.GetPixel(x1, y0), c = card.GetPixel(x0, y1), d = card.GetPixel(x1, y1);
    // Blends along x in both rows, then between the rows. With 100 and 200 in each row and fx 0.25
    // the result is 125. It never leaves the range of its four inputs, so the narrowing cast fits.
    auto mix = [&](std::uint8_t p, std::uint8_t q, std::uint8_t r, std::uint8_t s) {
        const float top = static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * fx;
        const float bottom = static_cast<float>(r) + (static_cast<float>(s) - static_cast<float>(r)) * fx;
        return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
    };
    colour = {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), 255};
    return true;
}

}  // namespace

std::shared_ptr<engine::Texture2D> CardPicture::MakeCard(const std::string& link, int number, int chapter) {
    constexpr int QRSize = 480;
    const auto code = sdk::qrcode::QRCodeGenerator().CreateQRCode(link, QRSize);
    // Without a code there is no card, so callers must expect null.
    if (!code) return nullptr;
    auto card = std::make_shared<engine::Texture2D>(CardWidth, CardHeight);
    const engine::Color32 white(255, 255, 255, 255);
    const engine::Color32 frame = ChapterColour(chapter);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(CardWidth) * CardHeight, frame);
    constexpr int Border = 36;
    // Rows from the bottom, as the texture keeps them.
    for (int y = Border; y < CardHeight - Border; ++y)
        for (int x = Border; x < CardWidth - Border; ++x) pixels[static_cast<std::size_t>(y) * CardWidth + x] = white;
    const int left = (CardWidth - QRSize) / 2;
    // Rows count upwards, so this leaves 24 white pixels between the code and the top border.
    // CardWidth must be at least 480 and CardHeight at least 540, or the offsets turn negative.
    const int bottom = CardHeight - Border - 24 - QRSize;
    for (int y = 0; y < QRSize; ++y)
        for (int x = 0; x < QRSize; ++x) pixels[static_cast<std::size_t>(bottom + y) * CardWidth + left + x] = code->GetPixel(x, y);
    // The number as notches: one wide notch per ten, one narrow per unit, along the foot.
    int x = Border + 20;
    // Moves x on by the width and a gap of 8, so each call draws to the right of the last. Columns
    // that would reach the right border are cut off.
    auto notch = [&](int width) {
        for (int yy = Border + 40; yy < Border + 120; ++yy)
            for (int xx = x; xx < x + width && xx < CardWidth - Border; ++xx) pixels[static_cast<std::size_t>(yy) * CardWidth + xx] = frame;
        x += width + 8;
    };
    // 37 gives three wide notches and seven narrow ones. The tens start over at 40, so 405 draws
    // the same as 5; a negative number draws none.
    for (int i = 0; i < std::max(number, 0) / 10 % 40; ++i) notch(10);
    for (int i = 0; i < std::max(number, 0) % 10; ++i) notch(4);
    card->SetPixels32(pixels);
    return card;
}

// The scale must not be 0, as the mapping divides by it. The grain follows the seed and the order
// in which pixels and channels are visited, so reordering the loops changes the picture for a
// given seed.
engine::Texture2D CardPicture::MakePhoto(const engine::Texture2D& card, float degrees, float scale, int width, int height,
                                         std::uint32_t seed) {
    std::mt19937 random(seed);
    std::normal_distribution<float> grain(0.0f, 6.0f);
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const float cx = static_cast<float>(width) / 2.0f;
    const float cy = static_cast<float>(height) / 2.0f;
    const float cardCx = static_cast<float>(card.width()) / 2.0f;
    const float cardCy = static_cast<float>(card.height()) / 2.0f;
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Back from the photo to the card: undo the turn and the scale.
            const float dx = static_cast<float>(x) - cx;
            const float dy = static_cast<float>(y) - cy;
            // Mapping from photo to card gives every photo pixel a colour, where the other
            // direction would leave holes when enlarging. At 90 degrees and scale 2, a pixel 100
            // to the right of the centre reads the card 50 below its centre.
            const float u = (cosine * dx + sine * dy) / scale + cardCx;
            const float v = (-sine * dx + cosine * dy) / scale + cardCy;
            engine::Color32 colour;
            if (!Sample(card, u, v, colour)) {
                // A wooden table: warm stripes that wander.
                const float stripe = std::sin(static_cast<float>(y) * 0.05f + std::sin(static_cast<float>(x) * 0.01f) * 3.0f);
                // The stripe runs from -1 to 1, so the shade stays within 90 to 150; at 150 the
                // table is (190, 150, 75).
                const auto shade = static_cast<std::uint8_t>(120 + 30 * stripe);
                colour = {static_cast<std::uint8_t>(std::min(255, shade + 40)), shade, static_cast<std::uint8_t>(shade / 2), 255};
            }
            // Light falls off towards the corners, and the sensor adds grain.
            const float distance = std::hypot(dx / cx, dy / cy);
            // Full light at the centre, 0.75 at the middle of an edge and 0.5 in a corner, where
            // the squared distance is 2.
            const float light = 1.0f - 0.25f * distance * distance;
            // Each channel draws its own grain, so the noise is coloured. The clamp comes before
            // the cast because grain can push a value below 0 or above 255.
            auto channel = [&](std::uint8_t value) {
                return static_cast<std::uint8_t>(std::clamp(static_cast<float>(value) * light + grain(random), 0.0f, 255.0f));
            };
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = {
                channel(colour.r), channel(colour.g), channel(colour.b), 255};
        }
    }
    engine::Texture2D photo(width, height);
    photo.SetPixels32(pixels);
    return photo;
}

}  // namespace TB::QL::Cards

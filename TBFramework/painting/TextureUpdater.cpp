/*
 * Applies brush stamps to the live pixel buffer in integer arithmetic. Draw picks the operation
 * from the brush's drawing type; the stamp operations walk the block through ForBlock, pairing
 * each texture pixel with its stamp pixel, while Fill runs over the whole buffer. DrawOver, CutOut
 * and Restore go through Observed, which also tells a registered observer about each pixel;
 * rainbow and fill write directly. Callers must clip the block to both texture and stamp
 * beforehand, as only an empty size and a null stamp are handled here.
 */
#include "TBFramework/painting/TextureUpdater.h"

#include <stdexcept>
#include <string>

#include "TBFramework/painting/PaintProperties.h"
#include "TBFramework/painting/PaintingUtils.h"
#include "engine/core/Time.h"

namespace TB::Painting {

namespace {

using Byte = std::uint8_t;

// f × source + (1 − f) × current with f = alpha / 255, truncated: exact in integers.
inline Byte Blend(int alpha, int source, int current) {
    // Alpha 100, source 200 and current 50 give 27750 / 255 = 108.8, stored as 108. The weights
    // add up to 255, so the result lies between the two inputs and fits a byte.
    return static_cast<Byte>((alpha * source + (255 - alpha) * current) / 255);
}

// The same, rounded to the nearest byte (no ties: 255 is odd).
inline Byte BlendRounded(int alpha, int source, int current) {
    const int sum = alpha * source + (255 - alpha) * current;
    // Adds one when the remainder is over half of 255. For alpha 100, source 200 and current 50
    // the remainder is 210, so 108 becomes 109.
    return static_cast<Byte>(sum / 255 + (2 * (sum % 255) > 255 ? 1 : 0));
}

inline engine::Color32 At(const Byte* p) { return {p[0], p[1], p[2], p[3]}; }

// Visits the block row by row: fn(pixel bytes, stamp bytes, texture x, texture y).
template <class Fn>
void ForBlock(std::vector<Byte>& pixels, int textureWidth, const StampPart& stamp, int posX, int posY, int width,
              int height, Fn&& fn) {
    for (int row = 0; row < height; ++row) {
        // Texture and stamp have different row lengths, so both pointers are worked out afresh for
        // each row; within a row they advance together by 4 bytes.
        Byte* p = pixels.data() + (static_cast<size_t>(posY + row) * static_cast<size_t>(textureWidth) + static_cast<size_t>(posX)) * 4;
        const Byte* s = stamp.pixels + (static_cast<size_t>(stamp.y + row) * static_cast<size_t>(stamp.stride) + static_cast<size_t>(stamp.x)) * 4;
        for (int col = 0; col < width; ++col, p += 4, s += 4) fn(p, s, posX + col, posY + row);
    }
}

// Runs the per-pixel operation with the observer's calls around it, when there is one.
template <class Op>
void Observed(IModifyTextureStatistic* observer, std::vector<Byte>& pixels, int textureWidth, const StampPart& stamp,
              int posX, int posY, int width, int height, Op&& op) {
    // Without an observer the two pixel reports are left out of the inner loop altogether.
    if (!observer) {
        ForBlock(pixels, textureWidth, stamp, posX, posY, width, height, [&](Byte* p, const Byte* s, int, int) { op(p, s); });
        return;
    }
    observer->StartDrawCall();
    ForBlock(pixels, textureWidth, stamp, posX, posY, width, height, [&](Byte* p, const Byte* s, int x, int y) {
        // The order matters: the old colour must be recorded before op overwrites it in place.
        // Both calls are made even for pixels that op decides to leave alone.
        observer->RecordPixel(At(p), At(s), x, y);
        op(p, s);
        observer->UpdatePixel(At(p));
    });
    observer->FinishDrawCall();
}

}  // namespace

// _pixels is copied from _original, not from the parameter, which has been moved from by then.
// This relies on _original being declared before _pixels in the class.
TextureUpdater::TextureUpdater(std::vector<std::uint8_t> originalTexture, int textureWidth, int textureHeight,
                               bool textureIsEmpty)
    : _original(std::move(originalTexture)), _pixels(_original), _width(textureWidth), _height(textureHeight),
      _textureIsEmpty(textureIsEmpty) {}

void TextureUpdater::Draw(const StampPart& stamp, int posX, int posY, int width, int height,
                          const PaintProperties& properties) {
    switch (properties.GetDrawingType()) {
        case DrawingType::DrawOver:
        case DrawingType::Stamp: DrawOver(stamp, posX, posY, width, height, properties); return;
        case DrawingType::CutOut: CutOut(stamp, posX, posY, width, height, properties); return;
        case DrawingType::Restore: Restore(stamp, posX, posY, width, height, properties); return;
        case DrawingType::Rainbow: DrawRainbow(stamp, posX, posY, width, height, properties); return;
        // Fill takes neither stamp nor block, so the position and size passed to Draw have no
        // effect on it.
        case DrawingType::Fill: Fill(properties); return;
    }
    // Reached only when the value matches no case, for instance a number cast to the enum.
    throw std::out_of_range("drawingType (" + std::to_string(static_cast<int>(properties.GetDrawingType())) +
                            "): not a drawing type");
}

// When blending, the stamp's alpha is the strength of the mix; otherwise it is only a mask, and
// any value above 0 paints at full strength. A custom colour replaces the stamp's colour but not
// its alpha.
void TextureUpdater::DrawOver(const StampPart& stamp, int posX, int posY, int width, int height,
                              const PaintProperties& pp) {
    if (width <= 0 || height <= 0 || !stamp.pixels) return;
    const bool custom = pp.UseCustomColor();
    const Byte cr = pp.CustomR, cg = pp.CustomG, cb = pp.CustomB;
    const bool dr = pp.DrawRed, dg = pp.DrawGreen, db = pp.DrawBlue, da = pp.DrawAlpha;
    const bool onEmpty = pp.DrawOnEmpty();
    if (pp.AlphaBlend()) {
        // Blending raises the texture's alpha only when painting on empty pixels is allowed.
        // Without that, a fully transparent pixel still takes on colour but stays invisible.
        const bool addAlpha = onEmpty && da;
        Observed(_statistic.ModifyTextureStatistic, _pixels, _width, stamp, posX, posY, width, height, [&](Byte* p, const Byte* s) {
            const int sa = s[3];
            if (sa == 0) return;
            if (dr) p[0] = Blend(sa, custom ? cr : s[0], p[0]);
            if (dg) p[1] = Blend(sa, custom ? cg : s[1], p[1]);
            if (db) p[2] = Blend(sa, custom ? cb : s[2], p[2]);
            // The sum is an int, so it is clamped before it can wrap: 200 + 100 is stored as 255,
            // not 44.
            if (addAlpha) p[3] = Utils::ClampByte(p[3] + sa);
        });
    } else {
        Observed(_statistic.ModifyTextureStatistic, _pixels, _width, stamp, posX, posY, width, height, [&](Byte* p, const Byte* s) {
            // Pixels with alpha 0 are skipped unless the brush may paint on empty ones, which
            // keeps paint inside the existing picture.
            if (s[3] == 0 || (p[3] == 0 && !onEmpty)) return;
            if (dr) p[0] = custom ? cr : s[0];
            if (dg) p[1] = custom ? cg : s[1];
            if (db) p[2] = custom ? cb : s[2];
            if (da) p[3] = 255;
        });
    }
}

void TextureUpdater::CutOut(const StampPart& stamp, int posX, int posY, int width, int height,
                            const PaintProperties& pp) {
    if (width <= 0 || height <= 0 || !stamp.pixels) return;
    const bool blend = pp.AlphaBlend();
    Observed(_statistic.ModifyTextureStatistic, _pixels, _width, stamp, posX, posY, width, height, [&](Byte* p, const Byte* s) {
        if (s[3] == 0) return;
        // Only alpha changes; the colour bytes stay. The int difference may go below zero and is
        // clamped: 100 − 150 gives 0.
        p[3] = blend ? Utils::ClampByte(p[3] - s[3]) : 0;
    });
}

void TextureUpdater::Restore(const StampPart& stamp, int posX, int posY, int width, int height,
                             const PaintProperties& pp) {
    if (width <= 0 || height <= 0 || !stamp.pixels) return;
    const bool blend = pp.AlphaBlend();
    const Byte* base = _original.data();
    const Byte* start = _pixels.data();
    Observed(_statistic.ModifyTextureStatistic, _pixels, _width, stamp, posX, posY, width, height, [&](Byte* p, const Byte* s) {
        const int sa = s[3];
        if (sa == 0) return;
        // The pixel's offset in the live buffer finds its original in the other one, so the two
        // buffers must keep the same size and layout.
        const Byte* o = base + (p - start);
        // Rounding lets the colour reach the original where truncation would stall: with sa 128,
        // original 255 and current 254 the result is 255, while Blend would stay at 254.
        p[0] = BlendRounded(sa, o[0], p[0]);
        p[1] = BlendRounded(sa, o[1], p[1]);
        p[2] = BlendRounded(sa, o[2], p[2]);
        // Without blending the original alpha returns at once, though the colours above are still
        // mixed by the stamp's alpha.
        p[3] = blend ? BlendRounded(sa, o[3], p[3]) : o[3];
    });
}

void TextureUpdater::DrawRainbow(const StampPart& stamp, int posX, int posY, int width, int height,
                                 const PaintProperties& pp) {
    // Taken before the empty-block check, so the hue moves on even when nothing is painted. The
    // whole block gets this one colour.
    const engine::Color c = _rainbow.GetRainbowColors(engine::Time::deltaTime());
    if (width <= 0 || height <= 0 || !stamp.pixels) return;
    // Scaled by 256 and then clamped: 0.5 gives 128, and 1.0 gives 256, which is cut to 255.
    const Byte r = Utils::ClampByte(c.r * 256.0f), g = Utils::ClampByte(c.g * 256.0f), b = Utils::ClampByte(c.b * 256.0f);
    const bool onEmpty = pp.DrawOnEmpty();
    if (pp.AlphaBlend()) {
        ForBlock(_pixels, _width, stamp, posX, posY, width, height, [&](Byte* p, const Byte* s, int, int) {
            // No early return is needed for alpha 0: Blend then returns the current byte and the
            // alpha sum adds nothing.
            const int sa = s[3];
            p[0] = Blend(sa, r, p[0]);
            p[1] = Blend(sa, g, p[1]);
            p[2] = Blend(sa, b, p[2]);
            if (onEmpty) p[3] = Utils::ClampByte(p[3] + sa);
        });
    } else {
        ForBlock(_pixels, _width, stamp, posX, posY, width, height, [&](Byte* p, const Byte* s, int, int) {
            if (s[3] == 0 || (p[3] == 0 && !onEmpty)) return;
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 255;
        });
    }
}

// With no stamp to supply alpha, CustomA is the mixing strength for every pixel, or the alpha
// written when not blending. The custom colour is used without asking UseCustomColor.
void TextureUpdater::Fill(const PaintProperties& pp) {
    const int ca = pp.CustomA;
    const Byte cr = pp.CustomR, cg = pp.CustomG, cb = pp.CustomB;
    const bool onEmpty = pp.DrawOnEmpty();
    Byte* p = _pixels.data();
    Byte* end = p + _pixels.size();
    if (pp.AlphaBlend()) {
        const bool addAlpha = onEmpty && pp.DrawAlpha;
        for (; p < end; p += 4) {
            p[0] = Blend(ca, cr, p[0]);
            p[1] = Blend(ca, cg, p[1]);
            p[2] = Blend(ca, cb, p[2]);
            if (addAlpha) p[3] = Utils::ClampByte(p[3] + ca);
        }
    } else {
        for (; p < end; p += 4) {
            // Leaves fully transparent pixels as they are, so the fill keeps to the picture's
            // shape unless painting on empty is allowed.
            if (p[3] == 0 && !onEmpty) continue;
            p[0] = cr;
            p[1] = cg;
            p[2] = cb;
            p[3] = static_cast<Byte>(ca);
        }
    }
}

}  // namespace TB::Painting

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/FontStyle.h"

namespace engine::ui {

// How a font measures: the advance of each character and the box its glyph covers, at a size
// in pixels. Text layout asks only this, so a real font (FreeType) can take the place of the
// fixed metrics without changing layout code.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // How far the pen moves after the character.
    virtual float Advance(char32_t character, float fontSize, FontStyle style) const = 0;
    // Above and below the baseline (both positive).
    virtual float Ascent(float fontSize) const = 0;
    virtual float Descent(float fontSize) const = 0;
    // Baseline to baseline at line spacing 1.
    virtual float LineHeight(float fontSize) const { return Ascent(fontSize) + Descent(fontSize); }
    // The glyph's quad, from the pen on the baseline: by default the advance wide, from the
    // descent to the ascent.
    virtual Rect GlyphBounds(char32_t character, float fontSize, FontStyle style) const;

    // The metrics registered for a font name, else the default metrics.
    static const FontMetrics& ForFont(std::string_view fontName);
    static void Register(std::string fontName, std::shared_ptr<const FontMetrics> metrics);
    // What fonts without metrics of their own measure with: the fixed metrics unless a real
    // font was made the default (the renderer does, for the app). None: the fixed metrics.
    static void SetDefault(std::shared_ptr<const FontMetrics> metrics);
    static const FontMetrics& Default();
    static const FontMetrics& Fixed();
};

// Deterministic metrics for a headless engine: wide characters (CJK ideographs, kana, hangul,
// full-width forms and CJK punctuation) advance one font size, every other character half of
// one; the ascent is 0.8 and the descent 0.2 of the size, so a line is one font size high.
class FixedFontMetrics : public FontMetrics {
public:
    float Advance(char32_t character, float fontSize, FontStyle style) const override;
    float Ascent(float fontSize) const override { return fontSize * 0.8f; }
    float Descent(float fontSize) const override { return fontSize * 0.2f; }

    static bool IsWide(char32_t character);
};

}  // namespace engine::ui

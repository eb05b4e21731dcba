/*
 * Answers which metrics a font name measures with, and holds the built-in fixed ones. Lookup falls
 * from the registered entry to the default and from there to Fixed, so there is a result for every
 * name.
 */
#include "engine/ui/FontMetrics.h"

#include <map>

#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace engine::ui {
namespace {

// The transparent std::less<> lets ForFont search by string_view without building a string.
std::map<std::string, std::shared_ptr<const FontMetrics>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const FontMetrics>, std::less<>> registry;
    return registry;
}

std::shared_ptr<const FontMetrics>& DefaultMetrics() {
    static std::shared_ptr<const FontMetrics> metrics;
    return metrics;
}

const StaticStateReset reset("engine::ui::FontMetrics", [] {
    Registry().clear();
    DefaultMetrics().reset();
});

}  // namespace

// With the fixed metrics at size 20, a narrow character gives x 0, y -4, width 10 and height 16 +
// 4 = 20.
Rect FontMetrics::GlyphBounds(char32_t character, float fontSize, FontStyle style) const {
    return Rect(0.0f, -Descent(fontSize), Advance(character, fontSize, style), Ascent(fontSize) + Descent(fontSize));
}

const FontMetrics& FontMetrics::Fixed() {
    static const FixedFontMetrics fixed;
    return fixed;
}

const FontMetrics& FontMetrics::ForFont(std::string_view fontName) {
    const auto& registry = Registry();
    const auto it = registry.find(fontName);
    // A name registered with null counts as unregistered. The reference is to an object the
    // registry or default owns, so look it up again after either changes.
    return it != registry.end() && it->second ? *it->second : Default();
}

void FontMetrics::SetDefault(std::shared_ptr<const FontMetrics> metrics) { DefaultMetrics() = std::move(metrics); }

const FontMetrics& FontMetrics::Default() { return DefaultMetrics() ? *DefaultMetrics() : Fixed(); }

void FontMetrics::Register(std::string fontName, std::shared_ptr<const FontMetrics> metrics) {
    Registry()[std::move(fontName)] = std::move(metrics);
}

bool FixedFontMetrics::IsWide(char32_t c) {
    return Utf::IsCjk(c) || (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The style is ignored, so bold text measures like normal text.
float FixedFontMetrics::Advance(char32_t character, float fontSize, FontStyle) const {
    return IsWide(character) ? fontSize : fontSize * 0.5f;
}

}  // namespace engine::ui

/*
 * Keeps a list of the text meshes that exist and measures text by summing the default font's
 * advances.
 */
#include "engine/graphics/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/FontMetrics.h"

namespace engine {
namespace {

std::vector<TextMesh*>& Texts() {
    static std::vector<TextMesh*> texts;
    return texts;
}

}  // namespace

TextMesh::TextMesh() { Texts().push_back(this); }

TextMesh::~TextMesh() { std::erase(Texts(), this); }

const std::vector<TextMesh*>& TextMesh::all() { return Texts(); }

float TextMesh::Advance(char32_t character) const {
    // A font size of zero or less falls back to 13, as in lineHeight().
    const float size = static_cast<float>(_fontSize > 0 ? _fontSize : DefaultFontSize);
    return ui::FontMetrics::Default().Advance(character, size, ui::FontStyle::Normal);
}

// Line breaks get no special handling, so pass one line at a time; empty text gives 0.
float TextMesh::TextWidth(std::string_view text) const {
    float width = 0.0f;
    for (const char32_t c : Utf::CodePoints(text)) width += Advance(c);
    return width;
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/math/Color.h"

namespace engine {

// A text placed in the scene rather than on a canvas: labels on cards and boards that move with
// their objects. A line is (font size × characterSize / 10) world units high, the font size 0
// standing for 13; lines break at "\n" and the text is centred on its object. It is drawn in
// the sorting layer and order of the MeshRenderer on its object (the default ones without).
// Main thread only.
class TextMesh : public Component {
public:
    static constexpr int DefaultFontSize = 13;
    TextMesh();
    ~TextMesh() override;
    // Every text mesh that exists, in the order they were made.
    static const std::vector<TextMesh*>& all();
    // World units per font unit.
    float lineHeight() const { return (_fontSize > 0 ? _fontSize : DefaultFontSize) * _characterSize * 0.1f; }
    // How far the pen moves over `text` on one line, in pixels at the mesh's font size: the sum
    // of the layout font's advances (ui::FontMetrics::Default(), the real font once the renderer
    // has made it the layout's).
    float TextWidth(std::string_view text) const;
    float Advance(char32_t character) const;

    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    float characterSize() const { return _characterSize; }
    void SetCharacterSize(float value) { _characterSize = value; }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int value) { _fontSize = value; }

private:
    std::string _text;
    Color _color = Color::white();
    float _characterSize = 1.0f;
    int _fontSize = 0;

    ENGINE_FIELDS(_text, _color, _characterSize, _fontSize)
};

}  // namespace engine

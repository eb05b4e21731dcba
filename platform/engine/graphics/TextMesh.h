#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// A text placed in the scene rather than on a canvas: labels on cards and boards that move with
// their objects. characterSize scales the font's glyphs into world units; a font size of 0
// takes the font's own size. The renderer draws it; here it is state only.
class TextMesh : public Component {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    float characterSize() const { return _characterSize; }
    void SetCharacterSize(float value) { _characterSize = value; }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int value) { _fontSize = value; }

    Component* CloneInto(GameObject& copy) const override;

private:
    std::string _text;
    Color _color = Color::white();
    float _characterSize = 1.0f;
    int _fontSize = 0;
};

}  // namespace engine

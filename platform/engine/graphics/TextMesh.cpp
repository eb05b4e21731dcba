#include "engine/graphics/TextMesh.h"

#include "engine/core/GameObject.h"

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

Component* TextMesh::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<TextMesh>();
    clone->_text = _text;
    clone->_color = _color;
    clone->_characterSize = _characterSize;
    clone->_fontSize = _fontSize;
    return clone;
}

}  // namespace engine

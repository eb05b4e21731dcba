#include "engine/graphics/TextMesh.h"

#include "engine/core/GameObject.h"

namespace engine {

Component* TextMesh::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<TextMesh>();
    clone->_text = _text;
    clone->_color = _color;
    clone->_characterSize = _characterSize;
    clone->_fontSize = _fontSize;
    return clone;
}

}  // namespace engine

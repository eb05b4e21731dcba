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

}  // namespace engine

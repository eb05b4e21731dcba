/*
 * Applies a blob's shape and colour to its renderer.
 */
#include "app/lesson/practice/JamShape.h"

#include "engine/vector/VectorGraphicCache.h"

namespace TB::QL::Lesson::Practise {

void JamShape::InitJam(int type, const engine::Color& color) {
    shapeType = type;
    auto* renderer = jamRender.get();
    if (!renderer) return;
    // With two pictures, type 2 fails the range test: the renderer keeps its present picture but
    // still takes the colour.
    if (type >= 0 && static_cast<std::size_t>(type) < jamShapes.size() && !jamShapes[static_cast<std::size_t>(type)].empty())
        renderer->SetVectorGraphics(engine::vector::VectorGraphicCache::Find(jamShapes[static_cast<std::size_t>(type)].path));
    renderer->SetColor(color);
}

}  // namespace TB::QL::Lesson::Practise

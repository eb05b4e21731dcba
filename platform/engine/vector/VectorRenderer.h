#pragma once

#include <memory>

#include "engine/graphics/Renderer.h"
#include "engine/math/Color.h"
#include "engine/vector/VectorGraphic.h"

namespace engine::vector {

// Draws a vector picture in the scene at its object, tinted by `color` (and by its material),
// in its sorting layer and order. Setting the picture sets the renderer's bounds. The renderer
// draws its edges anti-aliased. Main thread only.
class VectorRenderer : public Renderer {
public:
    const std::shared_ptr<const VectorGraphic>& vectorGraphics() const { return _graphic; }
    void SetVectorGraphics(std::shared_ptr<const VectorGraphic> graphic);
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    Component* CloneInto(GameObject& copy) const override;

private:
    std::shared_ptr<const VectorGraphic> _graphic;
    Color _color = Color::white();
};

}  // namespace engine::vector

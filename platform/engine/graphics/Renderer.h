#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/DrawingOrder.h"
#include "engine/math/Bounds.h"

namespace engine {

// What draws an object: its drawing order (sorting layer, then order in layer: higher is drawn
// later, in front) and the box it covers. Headless it holds state only; a renderer draws by it
// later. Main thread only.
class Renderer : public Component, public DrawingOrder {
public:
    Renderer();
    ~Renderer() override;
    // Every renderer that exists, in the order they were made (what a frame draws from).
    static const std::vector<Renderer*>& all();

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // The box the drawn shape covers in the object's own space; whoever gives the renderer its
    // shape (a sprite, a mesh, a particle effect) sets it.
    const Bounds& localBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }
    // The same box in world space: the axis-aligned box around its eight corners moved there.
    Bounds bounds() const;

protected:
    // For the copies of derived types.
    void CopyRendererTo(Renderer& copy) const;

private:
    bool _enabled = true;
    Bounds _localBounds;
};

}  // namespace engine

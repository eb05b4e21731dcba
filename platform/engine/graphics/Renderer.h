#pragma once

#include <cstdint>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/DrawingOrder.h"
#include "engine/graphics/Material.h"
#include "engine/math/Bounds.h"

namespace engine {

// How a renderer meets the sprite masks of its sorting range (see SpriteMask): drawn whatever
// they cover, only inside them, or only outside them.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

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

    // The material it draws with, shared with other renderers (none: the default look).
    const std::shared_ptr<Material>& sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Its own material: on first use (or after a shared one was set) a copy of the shared
    // material named "<name> (Instance)", made its shared material too, so changes to it reach
    // this renderer alone. Never none.
    Material* material();
    // Sets a material of its own from a template: a copy, whatever the template later does.
    void SetMaterial(const Material& material);

    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

    // What kind of drawing the renderer is, as the drawing code numbers them, worked out once
    // and kept here: a type's cast costs a frame dearly when it is made for every renderer.
    // 0 until set; a renderer's type never changes.
    std::uint8_t drawKind() const { return _drawKind; }
    void SetDrawKind(std::uint8_t kind) const { _drawKind = kind; }

protected:
    // For the copies of derived types.
    void CopyRendererTo(Renderer& copy) const;

private:
    bool _enabled = true;
    Bounds _localBounds;
    std::shared_ptr<Material> _sharedMaterial;
    bool _ownsMaterial = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    mutable std::uint8_t _drawKind = 0;
};

}  // namespace engine

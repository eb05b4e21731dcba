/*
 * Measures a sprite from its texture and pixel density, and clones the renderer with that result.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string resourceName) {
    _sprite = std::move(resourceName);
    Measure();
}

void SpriteRenderer::SetPixelsPerUnit(float value) {
    // Written as a negation so that NaN is refused too.
    if (!(value > 0.0f)) return;
    _pixelsPerUnit = value;
    Measure();
}

// A 200x100 texture at 100 pixels per unit gives a size of 2x1 and a flat box around the origin;
// without a texture both are zero.
void SpriteRenderer::Measure() {
    const auto texture = TextureCache::Find(_sprite);
    _size = texture ? Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height())) / _pixelsPerUnit
                    : Vector2::zero();
    SetLocalBounds(Bounds(Vector3::zero(), Vector3(_size.x, _size.y, 0.0f)));
}

Component* SpriteRenderer::CloneInto(GameObject& copy) const {
    auto* clone = copy.AddComponent<SpriteRenderer>();
    CopyRendererTo(*clone);
    clone->_sprite = _sprite;
    clone->_color = _color;
    clone->_flipX = _flipX;
    clone->_flipY = _flipY;
    clone->_pixelsPerUnit = _pixelsPerUnit;
    // The measured size is copied along with the bounds, so the clone needs no texture lookup.
    clone->_size = _size;
    return clone;
}

}  // namespace engine

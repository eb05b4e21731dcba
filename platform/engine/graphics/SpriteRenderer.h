#pragma once

#include <string>

#include "engine/graphics/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// Draws a picture (a texture by resource name, see TextureCache) in the scene, centred on its
// object, `pixelsPerUnit` of its pixels to a world unit, tinted by `color`. Setting the sprite
// sets the renderer's bounds from the picture's size. Main thread only.
class SpriteRenderer : public Renderer {
public:
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string resourceName);
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool value) { _flipX = value; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool value) { _flipY = value; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Non-positive values are ignored.
    void SetPixelsPerUnit(float value);
    // The picture's size in world units (zero while it is unknown).
    Vector2 size() const { return _size; }

    Component* CloneInto(GameObject& copy) const override;

private:
    void Measure();

    std::string _sprite;
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
    float _pixelsPerUnit = 100.0f;
    Vector2 _size;
};

}  // namespace engine

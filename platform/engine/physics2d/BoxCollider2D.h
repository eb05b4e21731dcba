#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A rectangle centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(Shapes& shapes) const override;

private:
    Vector2 _size{1.0f, 1.0f};
    ENGINE_DERIVED_FIELDS(Collider2D, _size)
};

}  // namespace engine

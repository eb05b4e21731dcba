#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle around the offset; its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(Shapes& shapes) const override;

private:
    float _radius = 0.5f;
    ENGINE_DERIVED_FIELDS(Collider2D, _radius)
};

}  // namespace engine

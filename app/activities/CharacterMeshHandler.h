#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TB::QL::SVGCharacter {

// Places glyph coordinates (x to the right, y up, the box centre at (512, 388)) under a
// character's display root at a drawing scale, so that the box centre lands on the root's
// origin and a stroke's outline and centre line coincide.
class CharacterMeshHandler {
public:
    static constexpr float BoxCentreX = 512.0f;
    static constexpr float BoxCentreY = 388.0f;

    explicit CharacterMeshHandler(float scale) : _scale(scale) {}

    float scale() const { return _scale; }
    // Rewrites the vertices of a freshly filled outline in place. The path filler negates y, so
    // (x, y, z) as filled goes to ((x − 512)·s, (−388 − y)·s, z·s).
    void Handle(std::vector<engine::Vector3>& vertices) const;
    // A centre-line point (x, y) goes to ((x − 512)·s, (y − 388)·s, 0).
    engine::Vector3 Handle(const engine::Vector2& point) const;

private:
    float _scale;
};

}  // namespace TB::QL::SVGCharacter

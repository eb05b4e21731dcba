#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Color.h"
#include "engine/splines/MeshGenerator.h"
#include "engine/splines/SplineComputer.h"

namespace TB::QL::SVGCharacter {

// One stroke's centre line of a character being written: the spline the child traces and the
// mesh drawn along its traced part, paired with the stroke's mask. It stays hidden until its
// stroke is started. Main thread only.
class CharacterWritingStroke : public engine::Behaviour {
public:
    engine::Ref<engine::splines::SplineComputer> spline;
    engine::Ref<engine::splines::MeshGenerator> meshGenerator;

    // Pairs the median with its stroke's mask and the character's colour, and hides it.
    void Initialize(engine::Renderer* strokeMask, const engine::Color& characterColor);

    engine::Renderer* StrokeMask() const { return _strokeMask.get(); }
    const engine::Color& CharacterColor() const { return _characterColor; }

    ENGINE_FIELDS(spline, meshGenerator)

private:
    engine::Ref<engine::Renderer> _strokeMask;
    engine::Color _characterColor = engine::Color::black();
};

}  // namespace TB::QL::SVGCharacter

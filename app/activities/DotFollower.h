#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorRenderer.h"
#include "engine/splines/SplineFollower.h"

namespace engine::splines {
class SplineComputer;
}

namespace TB::QL::SVGCharacter {

// One guide dot: its spline follower runs it from the start percent to the end percent and back
// to the start, fading in over the first 30% of the span and out over the last 30%.
class DotFollower : public engine::Behaviour {
public:
    float _startPercent = 0.0f;
    float _endPercent = 0.0f;
    float _percentGap = 0.0f;
    engine::Ref<engine::splines::SplineFollower> _follower;
    engine::Ref<engine::vector::VectorRenderer> _renderer;
    float _opaqueNormalizedMin = 0.3f;
    float _opaqueNormalizedMax = 0.7f;

    // The alpha of a dot at `t` (0..1) of its span.
    static float AlphaAt(float t, float opaqueMin = 0.3f, float opaqueMax = 0.7f);

    void Initialize();
    void Setup(engine::splines::SplineComputer* spline, int index, int dotCount, float startPercent, float endPercent);

    ENGINE_FIELDS(_opaqueNormalizedMin, _opaqueNormalizedMax)

protected:
    void LateUpdate() override;
};

}  // namespace TB::QL::SVGCharacter

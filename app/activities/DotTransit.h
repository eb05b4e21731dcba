#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/splines/SplineComputer.h"

namespace engine {
class GameObject;
}

namespace TB::QL::SVGCharacter {

// Guide dots marching along a path between two points: made once from a template, spread
// evenly over the span, each looping from start to end.
class DotTransit : public engine::Behaviour {
public:
    engine::Ref<engine::splines::SplineComputer> _splineComputer;
    engine::Ref<engine::GameObject> _dotObject;
    int _dotCount = 3;
    float _startPercent = 0.0f;
    float _endPercent = 0.0f;
    bool _hasInit = false;

    // Both in percent 0..100.
    void Setup(float startPercent, float endPercent);

    ENGINE_FIELDS(_splineComputer, _dotObject, _dotCount)
};

}  // namespace TB::QL::SVGCharacter

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::SVGCharacter {

// Put on a hand-made stroke's object to decide its end itself: the stroke is done once its main
// clip end reaches EndValue, instead of a distance before its end effect.
class WriteStrokeConfigs : public engine::Behaviour {
public:
    float EndValue = 0.9f;

    ENGINE_FIELDS(EndValue)
};

}  // namespace TB::QL::SVGCharacter

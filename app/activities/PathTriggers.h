#pragma once

#include <vector>

#include "app/activities/TriggerData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::SVGCharacter {

// Trigger points along a traced path, in path order: passing one switches its objects on and
// off, and a guide-dot transit among the switched-on ones runs from it onwards. Every trigger is
// tested on each call, so one step past several points fires them all.
class PathTriggers : public engine::Behaviour {
public:
    static constexpr double LastTransitEnd = 99.0;

    std::vector<Core::TriggerData> _triggers;

    // `percent` in 0..1: every trigger not yet fired whose value it has reached fires.
    void SetPercent(double percent);
    void Restart();
    // The last trigger's value (0 without triggers).
    double GenEndValue() const;
    // The last trigger's value becomes floor(value * 100); nothing without triggers.
    void SetEndValue(float value);

    ENGINE_FIELDS(_triggers)
};

}  // namespace TB::QL::SVGCharacter

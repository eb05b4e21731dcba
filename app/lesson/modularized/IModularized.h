#pragma once

#include "engine/core/Task.h"

namespace TB::QL::Lesson::Modularized {

// A module of a modularized flow: set up by its flow, loaded together with the flow's other
// modules, cleared when the flow is cleared.
class IModularized {
public:
    virtual ~IModularized() = default;
    virtual engine::Task<void> Load() = 0;
    virtual void Clear() = 0;
};

}  // namespace TB::QL::Lesson::Modularized

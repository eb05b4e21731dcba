#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

namespace TB::QL::Lesson::Modularized {

// A kind of review that runs before a modularized lesson: given the reviewed characters with a
// word each, it loads their content into its activities.
class ReviewBase : public engine::Behaviour {
public:
    virtual void SetConfigs(int chapter, const std::map<int, std::string>& configs) = 0;
    virtual engine::Task<void> Load() = 0;
    virtual void Clear() = 0;
};

}  // namespace TB::QL::Lesson::Modularized

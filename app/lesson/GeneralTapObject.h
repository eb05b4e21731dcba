#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// A tap target of a tap activity: whether tapping it is right, and how many taps it takes.
// The tapping itself comes with the tap activity.
class GeneralTapObject : public engine::Behaviour {
public:
    bool correct = false;
    int tapCount = 1;

private:
    ENGINE_FIELDS(correct, tapCount)
};

}  // namespace TB::QL::Lesson

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// A drawing canvas of a drawing activity; whether drawing on it is right. The drawing comes with
// the drawing activity.
class DrawingArea : public engine::Behaviour {
public:
    bool IsCorrect = false;

private:
    ENGINE_FIELDS(IsCorrect)
};

}  // namespace TB::QL::Lesson

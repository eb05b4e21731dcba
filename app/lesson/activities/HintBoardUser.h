#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// Marks an object whose features may show the hint board.
class HintBoardUser : public engine::Behaviour {
    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// Marks a sector object whose reported characters the lesson never marks learned (a challenge
// or practice ending that replays characters already taught).
class LessonEndSectorFlag : public engine::Behaviour {
    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson

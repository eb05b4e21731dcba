#pragma once

#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

// How a question of the interactive kit ends: when it is solved, or at the first wrong answer.
enum class InteractPlayType { UntilCorrect = 0, Once = 1 };

ENGINE_ENUM_NAMES(InteractPlayType, UntilCorrect, Once)

}  // namespace TB::QL::Lesson

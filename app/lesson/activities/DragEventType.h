#pragma once

#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

// What a hover object tells its activity about its drag.
enum class DragEventType { DragStart = 0, Draging = 1, DragEnd = 2 };
ENGINE_ENUM_NAMES(DragEventType, DragStart, Draging, DragEnd)

}  // namespace TB::QL::Lesson

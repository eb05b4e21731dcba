#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// A marker on content items; it does nothing.
class FlyToMiddleItem : public engine::Behaviour {
    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson

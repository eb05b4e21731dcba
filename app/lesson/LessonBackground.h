#pragma once

#include "app/lesson/LessonBackgroundType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// The root of a loaded lesson background; the loader shows one at a time. Main thread only.
class LessonBackground : public engine::Behaviour {
public:
    LessonBackgroundType Type = LessonBackgroundType::None;

    void Toggle(bool enable);
    // Backgrounds stay for the whole lesson; remote content releases them.
    void Destroy() {}
    // The background's blend, for backgrounds that carry a transition; nothing here.
    void TrySetTransition(float lerp) { (void)lerp; }

    ENGINE_FIELDS(Type)
};

}  // namespace TB::QL::Lesson

#include "app/lesson/LessonBackground.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void LessonBackground::Toggle(bool enable) { gameObject()->SetActive(enable); }

}  // namespace TB::QL::Lesson

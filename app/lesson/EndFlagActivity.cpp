#include "app/lesson/EndFlagActivity.h"

#include "app/lesson/Lesson.h"

namespace TB::QL::Lesson {

void EndFlagActivity::DoStart() {
    CharacterActivity::DoStart();
    Lesson::SetLessonDoneFlag(MyName);
    // Nothing else is awaited here; a flag that never finished would stop its manager.
    DoFinish();
}

}  // namespace TB::QL::Lesson

/*
 * Connects a teaching template to the lesson by pointing its two forwarders at their targets and
 * lending its pages to the board, until Clear takes them back.
 */
#include "app/lesson/modularized/TeachingModule.h"

#include "app/activities/TimelineWrapper.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson::Modularized {

void TeachingModule::Setup(LessonUtilsHolder* holder, Core::TimelineMonoBehaviour* timelineSoundPlayer) {
    _lessonUtilsHolder = holder;
    if (utilsHolder) utilsHolder->SetTarget(holder);
    if (soundPlayer) soundPlayer->SetTarget(timelineSoundPlayer);
    if (holder) holder->InsertTeachingBoardPages(0, teachingBoardPages);
}

void TeachingModule::Clear() {
    if (_lessonUtilsHolder) _lessonUtilsHolder->RemoveTeachingBoardPages(teachingBoardPages);
    // Pages return under this module, so they are destroyed with it; false keeps their local
    // placement.
    for (auto* page : teachingBoardPages)
        if (page) page->transform()->SetParent(transform(), false);
}

}  // namespace TB::QL::Lesson::Modularized

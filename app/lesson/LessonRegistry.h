#pragma once

namespace TB::QL::Lesson {

// What the lessons hand the app when it registers its areas: the sector addresses the shell's
// package rules ask for.
class LessonRegistry {
public:
    static void FillLinks();
};

}  // namespace TB::QL::Lesson

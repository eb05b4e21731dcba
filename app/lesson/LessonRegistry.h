#pragma once

namespace TB::QL::Lesson {

// What the lesson area hands the app when it registers its areas: its component types, by the
// names content files give them, and the sector addresses the shell's package rules ask for.
class LessonRegistry {
public:
    static void RegisterTypes();
    static void FillLinks();
};

}  // namespace TB::QL::Lesson

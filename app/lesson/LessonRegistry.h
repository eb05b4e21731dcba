#pragma once

namespace TB::QL::Lesson {

// The lesson area's component types, by the names content files give them.
class LessonRegistry {
public:
    static void RegisterTypes();
};

}  // namespace TB::QL::Lesson

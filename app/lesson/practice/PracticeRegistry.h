#pragma once

namespace TB::QL::Lesson {

// The content types of practice lessons: the sector, intro and ending, the games and their pieces.
class PracticeRegistry {
public:
    static void RegisterTypes();
};

}  // namespace TB::QL::Lesson

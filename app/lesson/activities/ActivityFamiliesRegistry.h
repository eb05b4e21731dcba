#pragma once

namespace TB::QL::Lesson {

// The content types of the rotate, tap-explanation, hover, drag-write, drag-match and
// sentence-making activities and their parts.
class ActivityFamiliesRegistry {
public:
    static void RegisterTypes();
};

}  // namespace TB::QL::Lesson

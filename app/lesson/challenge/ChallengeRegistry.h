#pragma once

namespace TB::QL::Lesson::Challenge {

// The content types of challenge lessons: the sector, review time, the question board and its
// slots, the scoring and the ending.
class ChallengeRegistry {
public:
    static void RegisterTypes();
};

}  // namespace TB::QL::Lesson::Challenge
